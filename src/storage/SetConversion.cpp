#include "storage/SetConversion.h"

#include "storage/AppendPoint.h"
#include "storage/RecordWriter.h"
#include "storage/SetCopy.h"
#include "storage/SetEncoding.h"
#include "storage/SetFile.h"
#include "storage/SetFileLock.h"

#include <fcntl.h>

namespace storage {

namespace fs = std::filesystem;

namespace {

// The conversion under the set's lock; `utf8Already` tells that there was nothing to convert.
ConversionOutcome convertLocked(const fs::path &file, const RecodeToUtf8 &recode, const std::vector<NewRecord> &added,
                                bool &utf8Already)
{
    const SetFileLock set = SetFileLock::lock(file, O_RDONLY);
    if (!set.isLocked())
        return {set.error()};
    // Another copy of the program may have converted it while this one waited for the lock.
    if (isUtf8(detectEncoding(set.descriptor()))) {
        utf8Already = true;
        return {};
    }
    return convertLockedToUtf8(set, recode, added);
}

} // namespace

ConversionOutcome convertLockedToUtf8(const SetFileLock &set, const RecodeToUtf8 &recode,
                                      const std::vector<NewRecord> &added)
{
    SetCopy copy{{}, static_cast<std::uint64_t>(set.status().st_size), {}, &recode};
    // New records go after the last card, where an append would put them: the end of the file
    // finished as an append finishes it (its repair is ASCII, the same in either encoding).
    std::string tail;
    AppendPoint end;
    if (!added.empty()) {
        end = findAppendPoint(set.descriptor());
        if (end.error)
            return {end.error};
        copy.keptUpTo = end.offset;
        tail = end.repair;
        for (const NewRecord &record : added)
            appendStoredRecord(tail, record.sideA, record.sideB);
        copy.added = tail;
    }
    return {replaceWithCopy(set, copy), end.hiddenBehindBlankLine};
}

ConversionOutcome convertToUtf8(const fs::path &file, const RecodeToUtf8 &recode, const std::vector<NewRecord> &added)
{
    if (std::optional<FileError> refusal = writeRefusal(file))
        return {refusal};
    bool utf8Already = false;
    ConversionOutcome outcome = convertLocked(file, recode, added, utf8Already);
    // Appended after the lock is let go: the rewrite takes it again.
    if (utf8Already && !added.empty()) {
        const RewriteOutcome appended = rewriteRecords(file, RecordSelection{}, added);
        outcome = {appended.error, appended.hiddenBehindBlankLine};
    }
    return outcome;
}

} // namespace storage
