#include "exchange/SetExport.h"

#include "exchange/CardImport.h"
#include "exchange/HtmlText.h"
#include "storage/SetFile.h"
#include "storage/SetLocation.h"
#include "storage/SetReading.h"
#include "storage/TempFile.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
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

std::optional<ExportFormat> exportFormatNamedBy(const fs::path &file)
{
    std::string extension = file.extension().string();
    std::ranges::transform(extension, extension.begin(),
                           [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    if (extension == ".csv")
        return ExportFormat::Csv;
    if (extension == ".txt" || extension == ".tsv")
        return ExportFormat::Tsv;
    return std::nullopt;
}

ExportFormat exportFormatFor(const fs::path &file)
{
    return exportFormatNamedBy(file).value_or(ExportFormat::Tsv);
}

ExportResult exportSet(const fs::path &set, const fs::path &file, ExportFormat format)
{
    ExportResult result;
    const storage::Presence presence = storage::lookUp(set);
    if (presence != storage::Presence::Present) {
        const storage::FileError refusal = presence == storage::Presence::Absent
                                               ? storage::FileError{storage::Failure::Missing, {}}
                                               : storage::failureOf(presence).value_or(storage::FileError{});
        result.error = ExchangeError::withFileError(ExchangeProblem::SetRefused, set.string(), refusal);
        return result;
    }
    std::error_code same;
    if (fs::equivalent(set, file, same)) {
        result.error = ExchangeError(ExchangeProblem::ExportOverTheSet);
        return result;
    }
    std::vector<storage::Record> cards;
    storage::SetEncoding encoding = storage::SetEncoding::Windows1252;
    const storage::ReadOutcome outcome = storage::readRecords(
        set,
        [&](const storage::Record &record) {
            if (storage::stopsAt(storage::StopRule::EmptySideA, record))
                return false;
            cards.push_back(record);
            return true;
        },
        encoding);
    if (outcome == storage::ReadOutcome::Unreadable) {
        result.error = ExchangeError(ExchangeProblem::SetUnreadable, set.string());
        return result;
    }
    const std::string text =
        exportText(cards, storage::isUtf8(encoding) ? SetEncoding::Utf8 : SetEncoding::Windows1252, format);

    // The file is written beside its place and renamed over it, so it is never half-written;
    // a link at its name is followed only as a set's link would be.
    const storage::SetLocation location = storage::SetLocation::forChange(file);
    if (!location.isOpen()) {
        result.error = ExchangeError::withFileError(ExchangeProblem::NotExported, file.string(), *location.error());
        return result;
    }
    storage::TempFile temp = storage::TempFile::createBeside(location);
    std::optional<storage::FileError> error = temp.isOpen() ? temp.write(text) : temp.error();
    if (!error) {
        struct stat status {};
        const int existing = ::openat(location.folder(), location.name().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (existing >= 0 && ::fstat(existing, &status) == 0 && S_ISREG(status.st_mode)) {
            // An export written over an earlier one keeps who may read it.
            error = temp.takeMetadataOf(existing, status);
        } else {
            // A new file: what the process gives every file it makes.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            if (::fchmodat(location.folder(), temp.name().c_str(), 0666 & ~mask, 0) != 0)
                error = storage::FileError{storage::Failure::Io, {}};
        }
        if (existing >= 0)
            ::close(existing);
    }
    if (!error)
        error = temp.flushToDisk();
    if (!error)
        error = temp.replace(location);
    if (error) {
        result.error = ExchangeError::withFileError(ExchangeProblem::NotExported, file.string(), *error);
        return result;
    }
    result.cards = cards.size();
    return result;
}

} // namespace exchange
