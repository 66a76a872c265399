/*
 * Compares the set file's present stamp with those remembered from reading and writing it, and
 * reads the set again while trying to keep the user on the same card. fileState() changes nothing;
 * readAgain() replaces the cards in set_, so it notes the card on display first. It then looks for
 * that card by both its sides, or past the slots by number alone, and falls back to the first
 * card.
 */
#include "storage/FileStamp.h"
#include "study/StudySession.h"

#include <algorithm>

// Following the set file: noticing that another program changed it, and reading it again
// without losing the user's place.

namespace study {

SetFileState StudySession::fileState() const
{
    const storage::FileStamp now = storage::stampOf(set_.SetFileName);
    switch (now.kind) {
    case storage::FileStamp::Kind::Missing:
    case storage::FileStamp::Kind::Unreachable:
        return SetFileState::Gone;
    case storage::FileStamp::Kind::NotASetFile:
        return SetFileState::NotASetFile;
    case storage::FileStamp::Kind::SetFile:
        break;
    }
    if (now == set_.ReadStamp || now == writtenStamp_)
        return SetFileState::AsRead;
    return SetFileState::Changed;
}

ReadAgainResult StudySession::readAgain()
{
    const bool hadCard = cardShown_;
    const storage::CardCount oldNumber = set_.CardNumber;
    const storage::CardCount oldSlots = std::min(set_.TotalCards, storage::FlashcardSet::SlotCount);
    const bool inSlots = hadCard && oldNumber >= 1 && oldNumber <= oldSlots;
    // Held, so the reading below cannot reuse their storage.
    const storage::SharedSide oldSideA = inSlots ? set_.sharedSideA(oldNumber) : nullptr;
    const storage::SharedSide oldSideB = inSlots ? set_.sharedSideB(oldNumber) : nullptr;

    // The remembered steps are card numbers in the old order, which may now name other cards.
    history_.clear();
    lastReadBack_ = storage::readSetBack(set_, storage::StopRule::EmptySideA);
    ReadAgainResult result;
    result.records = lastReadBack_.records;
    // Stopping at a blank line is not a failure here: the cards read before it are still searched
    // and shown.
    result.stoppedAtBlankLine = lastReadBack_.outcome == storage::ReadBack::Outcome::Stopped;
    if (lastReadBack_.outcome == storage::ReadBack::Outcome::Unreadable) {
        dropCard();
        set_.CardNumber = 0;
        result.outcome = ReadAgainResult::Outcome::Unreadable;
        return result;
    }
    if (result.records == 0) {
        dropCard();
        set_.CardNumber = 0;
        result.outcome = ReadAgainResult::Outcome::Empty;
        return result;
    }

    const storage::CardCount slots = std::min(result.records, storage::FlashcardSet::SlotCount);
    const auto holdsOldCard = [&](storage::CardCount number) {
        return set_.SideA(number) == std::string_view(*oldSideA) && set_.SideB(number) == std::string_view(*oldSideB);
    };
    storage::CardCount found = 0;
    if (oldSideA) {
        // The old place is tried first, so among identical cards the user's own number wins. If
        // two cards were inserted ahead of card 5, number 5 no longer matches and the scan finds
        // it at 7.
        if (oldNumber <= slots && holdsOldCard(oldNumber))
            found = oldNumber;
        for (storage::CardCount number = 1; found == 0 && number <= slots; ++number)
            if (holdsOldCard(number))
                found = number;
    } else if (hadCard && oldNumber > storage::FlashcardSet::SlotCount && oldNumber <= result.records) {
        // Past the slots the text is not known: the place is all there is to keep.
        found = oldNumber;
    }
    if (found == 0) {
        // Shows the question side even if an answer was on display.
        showQuestion(1, History::Skip);
        result.outcome = ReadAgainResult::Outcome::FirstCard;
        return result;
    }
    set_.CardNumber = found;
    if (oldSideA) {
        display_.setSideA(set_.sharedSideA(found));
        // phase_ is left as it was, so an answer already revealed stays revealed.
        if (phase_ == Phase::Answer)
            display_.setSideB(set_.sharedSideB(found));
    }
    result.outcome = ReadAgainResult::Outcome::CardKept;
    return result;
}

} // namespace study
