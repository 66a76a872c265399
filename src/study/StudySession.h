#pragma once

#include "storage/FlashcardSet.h"
#include "storage/SetConversion.h"
#include "storage/SetReading.h"
#include "study/CardDisplay.h"
#include "study/CardOutcome.h"
#include "study/Phase.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace study {

class RandomSource;

struct JumpResult {
    bool notANumber = false; // the entry was no number: the card on display is shown again
    bool outOfRange = false; // no card of that number: nothing changes
};

// The set in use, the card on display and every operation on them. Each operation changes the
// set file first where cards change, then reads the set back from it, and returns what it came
// to. Keys for editing and deleting are the stored bytes of the card on display, never what a
// box makes of them.
class StudySession {
public:
    explicit StudySession(RandomSource &random);

    const storage::FlashcardSet &set() const { return set_; }
    const std::string &setFileName() const { return set_.SetFileName; }
    storage::CardCount cardNumber() const { return set_.CardNumber; }
    Phase phase() const { return phase_; }
    // What the card boxes show; a slot outside the set leaves a box as it was.
    const CardDisplay &display() const { return display_; }
    // True while a card is on display; its sides are display().
    bool cardShown() const { return cardShown_; }
    // The sides of the card as the edit screen opened on it.
    const CardDisplay &editedCard() const { return editedCard_; }

    void setShuffled(bool shuffled) { shuffled_ = shuffled; }
    bool shuffled() const { return shuffled_; }

    // Opening a set.
    // Takes the card off display before a set is chosen: number 0, empty boxes; the phase stays.
    void putCardAway();
    OpenOutcome open(const std::string &fileName);

    // Stepping through the cards.
    void nextQuestion(); // the Side A button: the next card, or a random one when shuffled
    void revealAnswer(); // the Side B button and the strobe's reveal
    JumpResult jump(std::optional<double> number);
    void strobeFirstQuestion(); // a strobe starts on the next card in order, shuffled or not
    void strobeAdvance();       // the strobe's advance: a random card when shuffled, no wrap
    // Back to the question of the card shown before this one in the session, shuffled or not;
    // false when there is none (the first card since the set was read).
    bool previousQuestion();
    bool hasPreviousCard() const { return !history_.empty(); }
    // After a strobe: the phase is what the card area shows.
    void takePhaseFromDisplay();

    // Creating and deleting sets. A set's file is its name as typed with ".dfc" added.
    static std::string fileNameFor(const std::string &name) { return name + ".dfc"; }
    static CreateResult createSet(const std::string &name);
    // The set the input screen adds to; no card is on display meanwhile.
    void startInput(const std::string &fileName);
    void clearDisplay();
    // No card on display and no step to take.
    void dropCard();
    // Moves the set file to the trash, or with no trash given deletes it for good; then no set
    // is in use.
    DeleteSetOutcome deleteSet(const std::function<bool(const std::string &)> &moveToTrash);

    // Adding, editing and deleting cards. Sides are given in their stored form.
    CardResult addCard(const std::string &sideA, const std::string &sideB);
    // Rewrites the set in use, a Windows-1252 set, as UTF-8 (storage::convertToUtf8); the card
    // on display and the card being edited are recoded with it. NotFlushed: converted, but
    // not known to be on the disk.
    storage::FileOutcome convertToUtf8(const storage::RecodeToUtf8 &recode);
    storage::SetEncoding encoding() const { return set_.Encoding; }
    // The set file holds no byte: its first card chooses its encoding, without a question.
    bool setHasNoEncodingYet() const;
    // Why the card on display cannot be edited or deleted, or nothing when it can.
    std::optional<CardOutcome> refusalForShownCard() const;
    std::optional<CardOutcome> beginEdit();
    CardResult saveEdit(const std::string &sideA, const std::string &sideB);
    // Every record read back; the last one, the edited card after a change, is on display.
    void showSetAfterEdit();
    // Takes the record of the card on display out of the set file, then reads the set back:
    // the last card read is on display with both sides.
    CardResult deleteShownCard();
    // The last reading of the set back from its file, after a deletion or a screen left.
    const storage::ReadBack &lastReadBack() const { return lastReadBack_; }

    // Following the set file (SessionFollowing.cpp). Whether the file is still the one the set
    // was read from, or one this program wrote since (an added card, a conversion).
    SetFileState fileState() const;
    // Reads the set again as when opening it. The card on display stays on display, found by
    // both its stored sides (at its own number first), in the phase it was in; the cards shown
    // before are forgotten, as their numbers may now be other cards'.
    ReadAgainResult readAgain();

    // Leaving the input or edit screen: the set is read back up to a blank record.
    ReloadOutcome reloadAfterInput();
    ReloadOutcome reloadAfterEdit();

private:
    storage::CardCount sequenceNext() const;
    storage::CardCount randomCard();
    enum class History { Record, Skip };
    void showQuestion(storage::CardCount number, History history = History::Record);
    bool recreateMissingSetFile();
    void showLastCardQuestion();

    storage::FlashcardSet set_;
    RandomSource &random_;
    Phase phase_ = Phase::None;
    CardDisplay display_;
    bool cardShown_ = false;
    bool shuffled_ = false;
    CardDisplay editedCard_;
    storage::CardCount editedNumber_ = 0; // the number of the card the edit screen opened on
    storage::ReadBack lastReadBack_;
    // The set file as this program last wrote it without reading it back (an added card, the
    // conversion to UTF-8), or when the input screen opened on it.
    storage::FileStamp writtenStamp_;
    // The cards shown before the one on display, since the set was last read; numbers only
    // hold while the set is not read again.
    std::vector<storage::CardCount> history_;
};

} // namespace study
