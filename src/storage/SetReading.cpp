#include "storage/SetReading.h"

#include "storage/SetFile.h"

#include <utility>

namespace storage {

bool stopsAt(StopRule rule, const Record &record)
{
    switch (rule) {
    case StopRule::EmptySideA:
        return record.sideA.text.empty();
    case StopRule::BlankRecord:
        return !record.sideA.hasValue || (record.sideA.text.empty() && record.sideB.text.empty());
    case StopRule::Never:
        return false;
    }
    return false;
}

ReadBack readSetBack(FlashcardSet &set, StopRule rule)
{
    set.clearSlots();
    set.CardNumber = 0;
    const ReadOutcome outcome = readRecords(set.SetFileName, [&](const Record &record) {
        if (stopsAt(rule, record))
            return false;
        ++set.CardNumber;
        set.store(set.CardNumber, record.sideA.text, record.sideB.text);
        set.TotalCards = set.CardNumber;
        return true;
    });

    ReadBack result;
    result.records = set.CardNumber;
    switch (outcome) {
    case ReadOutcome::Completed:
        result.outcome = ReadBack::Outcome::Completed;
        break;
    case ReadOutcome::Stopped:
        result.outcome = ReadBack::Outcome::Stopped;
        break;
    case ReadOutcome::Unreadable:
        result.outcome = ReadBack::Outcome::Unreadable;
        break;
    }
    return result;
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
