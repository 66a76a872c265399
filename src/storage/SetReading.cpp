#include "storage/SetReading.h"

#include "storage/RecordReader.h"

namespace storage {

bool stopsAt(StopRule rule, const RecordShape &record)
{
    switch (rule) {
    case StopRule::EmptySideA:
        return record.sideAEmpty;
    case StopRule::BlankRecord:
        return !record.sideAHasValue || (record.sideAEmpty && record.sideBEmpty);
    case StopRule::Never:
        return false;
    }
    return false;
}

bool stopsAt(StopRule rule, const Record &record)
{
    return stopsAt(rule, shapeOf(record));
}

ReadBack readSetBack(FlashcardSet &set, StopRule rule)
{
    using Outcome = ReadBack::Outcome;
    set.clearSlots();
    set.CardNumber = 0;
    std::optional<FileError> error;
    const Outcome outcome = [&] {
        RecordReader reader(set.SetFileName);
        if (!reader.isOpen()) {
            error = reader.openError();
            return Outcome::Unreadable;
        }
        Record record;
        while (!reader.atEnd()) {
            // Past the slots nobody keeps the texts: those records are only counted, and
            // skimmed for the stop rule without copying a byte.
            const bool kept = set.CardNumber < FlashcardSet::SlotCount;
            RecordShape shape;
            if (kept) {
                reader.readRecord(record);
                shape = shapeOf(record);
            } else {
                shape = reader.skimRecord();
            }
            if (stopsAt(rule, shape))
                return Outcome::Stopped;
            ++set.CardNumber;
            if (kept)
                set.store(set.CardNumber, record.sideA.text, record.sideB.text);
            set.TotalCards = set.CardNumber;
        }
        if (reader.failed()) {
            error = FileError{Failure::Io, {}};
            return Outcome::Unreadable;
        }
        return Outcome::Completed;
    }();
    return {outcome, set.CardNumber, error};
}

ReadBack loadSet(FlashcardSet &set)
{
    ReadBack result = readSetBack(set, StopRule::EmptySideA);
    if (result.outcome == ReadBack::Outcome::Unreadable)
        result.outcome = ReadBack::Outcome::Stopped;
    if (result.outcome == ReadBack::Outcome::Completed)
        set.CardNumber = 0;
    return result;
}

} // namespace storage
