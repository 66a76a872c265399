#pragma once

#include "storage/FileError.h"
#include "storage/FlashcardSet.h"
#include "storage/Record.h"

#include <optional>

namespace storage {

// Where a reading of the set file into the FlashcardSet stops before the end of the file.
enum class StopRule {
    EmptySideA,  // opening a set, deleting a card: a record whose side A is the empty text
    BlankRecord, // leaving the input or edit screen: side A with no value, or both sides empty
    Never,       // saving an edit: every record is read
};

bool stopsAt(StopRule rule, const RecordShape &record);
bool stopsAt(StopRule rule, const Record &record);

struct ReadBack {
    enum class Outcome {
        Completed,  // the end of the file was reached; blank lines at its very end end nothing
        Stopped,    // the stop rule ended the reading at a record with more after it
        Unreadable, // the file could not be opened or read
    };
    Outcome outcome = Outcome::Completed;
    CardCount records = 0; // records read and counted, beyond the 1000 slots too
    // Why the file could not be read, when it could not.
    std::optional<FileError> error;
};

// The one reading loop: empties the 1000 slots, sets CardNumber to 0, then for every record
// before the stop counts CardNumber up, stores the sides in that slot and sets TotalCards to
// the count. What each caller does with CardNumber and TotalCards afterwards is its own.
ReadBack readSetBack(FlashcardSet &set, StopRule rule);

// Opening a set: the reading above with the empty-record stop; a file that cannot be read
// stops there too, before any card. When completed, CardNumber goes back to 0.
ReadBack loadSet(FlashcardSet &set);

} // namespace storage
