#include "storage/SetReading.h"

#include "storage/ReadingCheck.h"
#include "storage/RecordReader.h"
#include "storage/SetEncoding.h"

#include <limits>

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

namespace {

bool holdsNothing(const RecordShape &record)
{
    return record.sideAEmpty && record.sideBEmpty;
}

// Blank lines at the very end of a file (a text editor's last line end, a spreadsheet's empty
// rows) end no set: they hold nothing and nothing follows them. True when the record the rule
// stopped at and every record after it hold nothing.
bool onlyBlankRecordsFrom(const RecordShape &stop, RecordReader &reader)
{
    if (!holdsNothing(stop))
        return false;
    while (!reader.atEnd())
        if (!holdsNothing(reader.skimRecord()))
            return false;
    return !reader.failed();
}

} // namespace

ReadBack readSetBack(FlashcardSet &set, StopRule rule)
{
    using Outcome = ReadBack::Outcome;
    set.clearSlots();
    set.CardNumber = 0;
    // Taken before the file is opened: a change made while it is read makes the stamp old, so
    // the view is read again rather than trusted.
    set.ReadStamp = stampOf(set.SetFileName);
    // A file picked by mistake (a disk image, a video) is refused at once, before a byte of it
    // is read: neither read into memory as one card of binary bytes nor read through for its
    // encoding.
    if (std::optional<FileError> refusal = refusalBeforeReading(set.SetFileName)) {
        set.Encoding = SetEncoding::Windows1252;
        return {Outcome::Unreadable, 0, refusal};
    }
    std::optional<FileError> error;
    // The encoding is found in the same reading of the file as the records.
    EncodingDetection detection;
    RecordReader reader(set.SetFileName);
    reader.detectEncodingOnTheWay(detection);
    const Outcome outcome = [&] {
        if (!reader.isOpen()) {
            error = reader.openError();
            return Outcome::Unreadable;
        }
        while (!reader.atEnd()) {
            // The first thousand records are read straight into their slots, whose storage is
            // reused from the reading before.
            if (set.CardNumber < FlashcardSet::SlotCount) {
                const FlashcardSet::SlotTexts slot = set.slotTexts(set.CardNumber + 1);
                const bool sideAHasValue = reader.readField(*slot.sideA);
                const std::optional<std::size_t> sideALineBreaks = reader.lineBreaksOfLastField();
                reader.readField(*slot.sideB);
                set.noteLineBreaks(set.CardNumber + 1, sideALineBreaks, reader.lineBreaksOfLastField());
                const RecordShape shape{sideAHasValue, slot.sideA->empty(), slot.sideB->empty()};
                if (stopsAt(rule, shape)) {
                    slot.sideA->clear();
                    slot.sideB->clear();
                    return onlyBlankRecordsFrom(shape, reader) ? Outcome::Completed : Outcome::Stopped;
                }
                set.TotalCards = ++set.CardNumber;
                continue;
            }
            // Past the slots nobody keeps the texts: those records are only counted, and
            // skimmed for the stop rule without copying a byte. Plain records, side A not empty,
            // stop no rule: they are counted a block at a time.
            const auto countable = static_cast<std::size_t>(std::numeric_limits<CardCount>::max() - set.CardNumber);
            if (const std::size_t passed = reader.skimPlainRecords(countable); passed > 0) {
                set.CardNumber += static_cast<CardCount>(passed);
                set.TotalCards = set.CardNumber;
                continue;
            }
            if (const RecordShape shape = reader.skimRecord(); stopsAt(rule, shape))
                return onlyBlankRecordsFrom(shape, reader) ? Outcome::Completed : Outcome::Stopped;
            set.TotalCards = ++set.CardNumber;
        }
        if (reader.failed()) {
            error = FileError{Failure::Io, {}};
            return Outcome::Unreadable;
        }
        return Outcome::Completed;
    }();
    reader.readRestForEncoding();
    set.Encoding = detection.encoding();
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
