/*
 * Tells a foreign list of cards from a set file. A known extension settles the matter without
 * opening the file; otherwise the first 16 KiB are read and judged line by line. One line that
 * does not fit ends the judgement with no, so a yes needs every non-blank line looked at to agree,
 * and at least one such line.
 */
#include "exchange/CardListCheck.h"

#include "exchange/TextEncoding.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>

namespace exchange {

namespace {

constexpr std::size_t SampleBytes = std::size_t{16} * 1024;
constexpr int SampleLines = 20;

} // namespace

bool looksLikeCardList(std::string_view start)
{
    // Asked before the mark is stripped: afterwards a full sample would be shorter than
    // SampleBytes, and its cut-off last line would be judged as a whole one.
    const bool sampleFull = start.size() == SampleBytes;
    // A UTF-8 set's mark comes before the quote of its first field.
    if (start.starts_with(Utf8ByteOrderMark))
        start.remove_prefix(Utf8ByteOrderMark.size());
    int lines = 0;
    std::size_t pos = 0;
    while (pos < start.size() && lines < SampleLines) {
        std::size_t end = start.find_first_of("\r\n", pos);
        const bool lastLine = end == std::string_view::npos;
        // A line cut off by the end of the sample says nothing either way.
        if (lastLine && sampleFull)
            break;
        if (lastLine)
            end = start.size();
        const std::string_view line = start.substr(pos, end - pos);
        // After a CR LF this lands on the LF, which makes an empty line that the blank check
        // passes over uncounted.
        pos = end + 1;
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        if (line.front() == '"' || line.find_first_of("\t,") == std::string_view::npos)
            return false;
        ++lines;
    }
    return lines > 0;
}

bool isCardList(const std::filesystem::path &file)
{
    std::string extension = file.extension().string();
    std::ranges::transform(extension, extension.begin(),
                           [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    if (extension == ".csv" || extension == ".tsv" || extension == ".txt")
        return true;
    // A file that cannot be opened leaves gcount at 0, so the sample is empty and the answer is
    // no.
    std::ifstream in(file, std::ios::binary);
    std::string start(SampleBytes, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    return looksLikeCardList(start);
}

} // namespace exchange
