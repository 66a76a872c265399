#pragma once

#include "storage/FileError.h"
#include "storage/FlashcardSet.h"

#include <optional>

namespace study {

// What an operation on a card or a set came to; the window turns each into its message.
enum class CardOutcome {
    Added,                // the card is at the end of the set file
    Edited,               // the edited card is at the end, its old record is out, in one step
    Unchanged,            // an edit that changed nothing: nothing was written
    Removed,              // the card on display is out of the set file
    Duplicate,            // the set already holds that question
    DuplicateCheckFailed, // the set file could not be read to look for the question
    EmptySide,            // a side is empty
    WriteFailed,          // the set file could not be written; it is as it was
    NotFound,             // no record of the set file holds the card on display any more
    NoCardShown,          // no card is on display to edit or delete
    CardNotLoaded,        // the card on display lies past the slots: its text is not in memory
};

struct CardResult {
    CardOutcome outcome;
    // Why the set file could not be read or written, where it could not. With Added, Edited or
    // Removed: NotFlushed, the change is made but may not outlive a power cut.
    std::optional<storage::FileError> error;
    // Added or edited, but behind an empty question that ends the reading of the set before it.
    bool hiddenBehindBlankLine = false;
};

enum class OpenOutcome {
    Missing,      // no set file of that name in the working directory
    Opened,       // card 1 is on display
    Empty,        // the file holds no card
    StoppedEarly, // a failed read ended the reading
    // A blank line or a card without a question ended the reading before the end of the file:
    // the cards before it are the set, card 1 on display when there is one.
    StoppedAtBlankLine,
};

enum class CreateOutcome {
    NameRefused,  // the name would reach outside the working directory
    Exists,       // a set of that name is there already (or cannot be looked up)
    CreateFailed, // the empty set file could not be made
    Created,
};

struct CreateResult {
    CreateOutcome outcome;
    // Why the set file could not be made: a folder or special file of that name, a name too
    // long for a file, or what the system said. With Created: NotFlushed, the set is made but
    // may not outlive a power cut.
    std::optional<storage::FileError> error;
};

enum class DeleteSetOutcome {
    Deleted,    // the set file is gone (to the trash where one was given); no set is in use
    NotTrashed, // the trash did not take the set file: it is as it was, the set stays open
    Failed,     // the set file could not be deleted: it is as it was, the set stays open
};

// A reading of the set back after the input or edit screen.
enum class ReloadOutcome {
    FileRecreated, // the set file had gone and is an empty file again
    Stopped,       // a blank record or a failed read: no card to show
    Empty,         // the file holds no card
    LastCard,      // the last card read is on display in the question phase
};

// The set file now, against the view of it that was read last.
enum class SetFileState {
    AsRead,      // the file read last, or the one this program wrote since: the view holds
    Changed,     // another program wrote it, or renamed another file over it
    Gone,        // nothing (or nothing that can be reached) has the name any more
    NotASetFile, // a folder, FIFO, socket or device has the name
};

// A set read again because its file changed.
struct ReadAgainResult {
    enum class Outcome {
        CardKept,   // the card on display is in the set again, perhaps under another number
        FirstCard,  // it is not (or none was on display): card 1 is on display as a question
        Empty,      // the file holds no card
        Unreadable, // the file could not be read: no card is on display
    };
    Outcome outcome = Outcome::Empty;
    storage::CardCount records = 0;
    // A blank line or a card without a question ended the reading before the end.
    bool stoppedAtBlankLine = false;
};

} // namespace study
