#include "exchange/SetExport.h"

#include "exchange/CardImport.h"
#include "exchange/HtmlText.h"
#include "storage/SetFile.h"
#include "storage/SetReading.h"
#include "storage/WholeFile.h"

#include <algorithm>
#include <cctype>
#include <iterator>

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
    const std::optional<storage::FileError> error = storage::writeWholeFile(file, text);
    if (storage::madeButNotFlushed(error))
        result.notConfirmedOnDisk = error;
    else if (error) {
        result.error = ExchangeError::withFileError(ExchangeProblem::NotExported, file.string(), *error);
        return result;
    }
    result.cards = cards.size();
    return result;
}

} // namespace exchange
