#include "storage/SetRewrite.h"

#include "storage/AppendPoint.h"
#include "storage/RecordReader.h"
#include "storage/RecordWriter.h"
#include "storage/SetCopy.h"
#include "storage/SetFileLock.h"

#include <fcntl.h>

namespace storage {

namespace fs = std::filesystem;

namespace {

// What one reading of the set under the lock found: which records go, and whether the
// change may be made.
struct Survey {
    std::vector<ByteRange> matches; // every record matching the key, without a place
    std::optional<ByteRange> atPlace;
    std::optional<ByteRange> onlyMatch; // with a place: the first match, while it is the only one
    std::uint64_t matchCount = 0;
    bool refused = false;
    bool hidden = false;
};

class SetSurveyor {
public:
    SetSurveyor(const RecordSelection &selection, const QuestionRefusal &refuse, std::optional<std::uint64_t> addAt)
        : selection_(selection)
        , refuse_(refuse)
        , addAt_(addAt)
    {
    }

    // Reads every record; false when reading failed.
    bool read(RecordReader &reader)
    {
        const auto passes = [this](std::string_view sideA, std::string_view sideB) {
            // Plain records have a question, so they hide nothing; they are counted here.
            if (selection_.key.matches(sideA, sideB) || refuses(sideA))
                return false;
            ++number_;
            return true;
        };
        Record record;
        while (!survey_.refused && !reader.atEnd()) {
            if (!reader.passPlainRecords(passes).empty())
                continue;
            const std::uint64_t begin = reader.offset();
            reader.readRecord(record);
            note(record, {begin, reader.offset()});
        }
        return !reader.failed();
    }

    // The records that go, in file order.
    std::vector<ByteRange> leftOut() const
    {
        if (!selection_.place)
            return survey_.matches;
        if (survey_.atPlace)
            return {*survey_.atPlace};
        if (survey_.matchCount == 1)
            return {*survey_.onlyMatch};
        return {};
    }
    const Survey &survey() const { return survey_; }

private:
    bool refuses(std::string_view sideA) const { return refuse_ && refuse_(sideA); }

    void note(const Record &record, ByteRange range)
    {
        ++number_;
        if (selection_.key.matches(record)) {
            if (!selection_.place) {
                survey_.matches.push_back(range);
                return;
            }
            if (number_ == *selection_.place)
                survey_.atPlace = range;
            if (++survey_.matchCount == 1)
                survey_.onlyMatch = range;
            // A match that is not taken out stays: it has the question the caller chose to
            // take out, so it refuses nothing the caller would refuse of it.
            return;
        }
        if (refuses(record.sideA.text))
            survey_.refused = true;
        if (addAt_ && range.begin < *addAt_ && record.sideA.text.empty())
            survey_.hidden = true;
    }

    const RecordSelection &selection_;
    const QuestionRefusal &refuse_;
    std::optional<std::uint64_t> addAt_;
    std::uint64_t number_ = 0;
    Survey survey_;
};

} // namespace

RewriteOutcome rewriteRecords(const fs::path &file, const RecordSelection &selection,
                              const std::vector<NewRecord> &added, const QuestionRefusal &refuse)
{
    if (std::optional<FileError> refusal = writeRefusal(file))
        return {refusal};
    // A set that is a link to a file elsewhere: the file it points to is rewritten, in its
    // own folder, and the link stays as it is.
    const SetFileLock set = SetFileLock::lock(file, O_RDONLY);
    if (!set.isLocked())
        return {set.error()};
    return rewriteLockedRecords(set, selection, added, refuse);
}

RewriteOutcome rewriteLockedRecords(const SetFileLock &set, const RecordSelection &selection,
                                    const std::vector<NewRecord> &added, const QuestionRefusal &refuse)
{
    RecordReader reader(set.descriptor());
    if (!reader.isOpen())
        return {reader.openError(), true};

    // New records go after the last card, where an append would put them.
    AppendPoint end;
    if (!added.empty()) {
        end = findAppendPoint(set.descriptor());
        if (end.error)
            return {end.error, true};
    }
    SetSurveyor surveyor(selection, refuse, added.empty() ? std::nullopt : std::optional(end.offset));
    if (!surveyor.read(reader))
        return {FileError{Failure::Io, {}}, true};
    RewriteOutcome outcome;
    if (surveyor.survey().refused) {
        outcome.refused = true;
        return outcome;
    }
    const std::vector<ByteRange> leftOut = surveyor.leftOut();
    if ((selection.selectsAny() && leftOut.empty()) || (leftOut.empty() && added.empty()))
        return outcome;

    SetCopy copy{leftOut, static_cast<std::uint64_t>(set.status().st_size), {}};
    std::string tail;
    if (!added.empty()) {
        copy.keptUpTo = end.offset;
        // The repair finishes the last record; when that record goes, the one before it ends
        // with its delimiter and needs none.
        const bool lastRecordGoes = !leftOut.empty() && leftOut.back().end >= end.offset;
        std::size_t tailSize = end.repair.size();
        for (const NewRecord &record : added)
            tailSize += record.sideA.size() + record.sideB.size() + 7;
        tail.reserve(tailSize);
        if (!lastRecordGoes)
            tail = end.repair;
        for (const NewRecord &record : added)
            appendStoredRecord(tail, record.sideA, record.sideB);
        copy.added = tail;
    }
    if (std::optional<FileError> error = replaceWithCopy(set, copy)) {
        outcome.error = error;
        // Renamed into place but the folder not flushed: the change is made, only its
        // survival of a power cut is in doubt, so the caller still learns what was removed.
        if (madeButNotFlushed(error)) {
            outcome.removed = leftOut.size();
            outcome.changed = true;
        }
        return outcome;
    }
    outcome.removed = leftOut.size();
    outcome.hiddenBehindBlankLine = surveyor.survey().hidden;
    outcome.changed = true;
    return outcome;
}

} // namespace storage
