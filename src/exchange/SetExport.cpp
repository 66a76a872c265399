#include "exchange/SetExport.h"

#include "exchange/CardImport.h"
#include "exchange/HtmlText.h"
#include "storage/SetFile.h"
#include "storage/SetReading.h"
#include "storage/TempFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace exchange {

namespace fs = std::filesystem;

namespace {

std::string csvField(const std::string &text)
{
    const bool plain =
        text.find_first_of(",\"\r\n") == std::string::npos
        && (text.empty() || (text.front() != ' ' && text.front() != '\t' && text.back() != ' ' && text.back() != '\t'));
    if (plain)
        return text;
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    field += '"';
    return field;
}

std::string asUtf8(const std::string &side, SetEncoding encoding)
{
    return encoding == SetEncoding::Utf8 ? side : windows1252ToUtf8(side);
}

std::string readWhole(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

std::string exportText(const std::vector<storage::Record> &cards, SetEncoding encoding, ExportFormat format)
{
    std::string text;
    if (format == ExportFormat::Tsv) {
        text = "#separator:tab\n#html:true\n";
        for (const storage::Record &card : cards) {
            text += textToHtml(asUtf8(card.sideA.text, encoding));
            text += '\t';
            text += textToHtml(asUtf8(card.sideB.text, encoding));
            text += '\n';
        }
        return text;
    }
    text = Utf8ByteOrderMark;
    for (const storage::Record &card : cards) {
        text += csvField(asUtf8(card.sideA.text, encoding));
        text += ',';
        text += csvField(asUtf8(card.sideB.text, encoding));
        text += "\r\n";
    }
    return text;
}

ExportFormat exportFormatFor(const fs::path &file)
{
    std::string extension = file.extension().string();
    std::ranges::transform(extension, extension.begin(),
                           [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return extension == ".csv" ? ExportFormat::Csv : ExportFormat::Tsv;
}

ExportResult exportSet(const fs::path &set, const fs::path &file, ExportFormat format)
{
    ExportResult result;
    const storage::Presence presence = storage::lookUp(set);
    if (presence != storage::Presence::Present) {
        result.error =
            presence == storage::Presence::Absent
                ? "The set file " + set.string() + " does not exist."
                : describeFileError(storage::failureOf(presence).value_or(storage::FileError{}), set.string());
        return result;
    }
    std::error_code same;
    if (fs::equivalent(set, file, same)) {
        result.error = "The export would overwrite the set itself.";
        return result;
    }
    std::vector<storage::Record> cards;
    const storage::ReadOutcome outcome = storage::readRecords(set, [&](const storage::Record &record) {
        if (storage::stopsAt(storage::StopRule::EmptySideA, record))
            return false;
        cards.push_back(record);
        return true;
    });
    if (outcome == storage::ReadOutcome::Unreadable) {
        result.error = "The set file " + set.string() + " could not be read.";
        return result;
    }
    const std::string text = exportText(cards, setEncodingOf(readWhole(set)), format);

    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    storage::TempFile temp = storage::TempFile::createIn(folder);
    std::optional<storage::FileError> error = temp.isOpen() ? temp.write(text) : temp.error();
    if (!error) {
        struct stat status {};
        if (::stat(file.c_str(), &status) != 0) {
            // A new file: what the process gives every file it makes.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            status.st_uid = ::geteuid();
            status.st_gid = ::getegid();
            status.st_mode = S_IFREG | (0666 & ~mask);
        }
        error = temp.takePermissionsOf(status);
    }
    if (!error)
        error = temp.flushToDisk();
    if (!error)
        error = temp.replace(file);
    if (error) {
        result.error = "The set was not exported. " + describeFileError(*error, file.string());
        return result;
    }
    result.cards = cards.size();
    return result;
}

} // namespace exchange
