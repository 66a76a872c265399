#include "storage/AppendRecords.h"

#include "storage/SetConversion.h"
#include "storage/SetFile.h"
#include "storage/SetRewrite.h"

#include <string>

namespace fs = std::filesystem;

namespace storage {

namespace {

std::vector<NewRecord> asNewRecords(const std::vector<Record> &records)
{
    std::vector<NewRecord> added;
    added.reserve(records.size());
    for (const Record &record : records)
        added.push_back({record.sideA.text, record.sideB.text});
    return added;
}

// A set made by an import: an empty file made where no file was (never through a link),
// given its start (a byte order mark) by the same safe rewrite as a conversion, then the
// records. A failure on the way takes the new file away again, so the set is still missing.
AppendRecordsOutcome makeNewSet(const fs::path &file, const std::vector<Record> &records, std::string_view start)
{
    // A step whose change is made but whose folder was not flushed is no failure: the next step
    // goes on, and the outcome reports the set as made but not confirmed on disk.
    std::optional<FileError> unconfirmed;
    const auto failed = [&unconfirmed](const std::optional<FileError> &error) {
        if (madeButNotFlushed(error)) {
            unconfirmed = error;
            return false;
        }
        return error.has_value();
    };
    if (FileOutcome created = createEmpty(file); failed(created.error))
        return {created.error};
    std::optional<FileError> error;
    if (!start.empty()) {
        const ConversionOutcome started = convertToUtf8(file, [](std::string_view side) { return std::string(side); });
        if (failed(started.error))
            error = started.error;
    }
    if (!error) {
        const RewriteOutcome written = rewriteRecords(file, RecordSelection{}, asNewRecords(records));
        if (failed(written.error))
            error = written.error;
    }
    if (error) {
        deleteFile(file);
        return {error};
    }
    return {unconfirmed};
}

} // namespace

AppendRecordsOutcome appendRecords(const fs::path &file, const std::vector<Record> &records,
                                   std::string_view startOfNewSet)
{
    const Presence presence = lookUp(file);
    if (presence == Presence::Absent)
        return makeNewSet(file, records, startOfNewSet);
    if (std::optional<FileError> failure = failureOf(presence))
        return {failure};
    if (records.empty())
        return {};
    // One rewrite: the set as it was, finished as an append finishes it, and every new record
    // after it, renamed over the set at once.
    const RewriteOutcome written = rewriteRecords(file, RecordSelection{}, asNewRecords(records));
    return {written.error, written.hiddenBehindBlankLine};
}

AppendRecordsOutcome appendRecordsConvertingToUtf8(const fs::path &file, const std::vector<Record> &records,
                                                   const RecodeToUtf8 &recode)
{
    const ConversionOutcome converted = convertToUtf8(file, recode, asNewRecords(records));
    return {converted.error, converted.hiddenBehindBlankLine};
}

} // namespace storage
