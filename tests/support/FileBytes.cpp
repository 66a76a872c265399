/*
 * Writes and reads whole files in binary mode, builds records as quoted pairs, and lists a
 * folder's names. Binary mode keeps the CR LF ends of the records as they are.
 */
#include "support/FileBytes.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

void writeBytes(const std::filesystem::path &file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Failing to open also leaves the stream in a failed state, so this one check covers both
    // steps.
    if (!out)
        throw std::runtime_error("cannot write fixture " + file.string());
}

std::string readBytes(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as the empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string records(std::initializer_list<std::pair<std::string_view, std::string_view>> cards)
{
    std::string bytes;
    for (const auto &[sideA, sideB] : cards) {
        // The sides are copied unchanged: A1 and B1 give "A1","B1" and CR LF, 11 bytes.
        bytes += '"';
        bytes += sideA;
        bytes += "\",\"";
        bytes += sideB;
        bytes += "\"\r\n";
    }
    return bytes;
}

std::string numberedRecords(int count)
{
    std::string bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "\"A" + std::to_string(i) + "\",\"B" + std::to_string(i) + "\"\r\n";
    return bytes;
}

std::vector<std::string> namesIn(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The directory iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
}
