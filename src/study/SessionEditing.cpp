#include "storage/SetFile.h"
#include "study/QuestionMatch.h"
#include "study/StudySession.h"

#include <algorithm>

// Adding, editing and deleting cards, and reading the set back after the input and edit screens.

namespace study {

std::optional<bool> StudySession::holdsQuestion(const std::string &sideA) const
{
    const storage::ReadOutcome scan = storage::readRecords(
        set_.SetFileName, [&sideA](const storage::Record &record) { return !sameQuestion(record.sideA.text, sideA); });
    if (scan == storage::ReadOutcome::Stopped)
        return true;
    // A missing file holds no question yet (writing the card creates it); a file that is there
    // but cannot be read could hold this question already.
    if (scan == storage::ReadOutcome::Unreadable && storage::lookUp(set_.SetFileName) != storage::Presence::Absent)
        return std::nullopt;
    return false;
}

// Why the set file could not be read: a folder or special file took its name, or the name is
// too long for a file; nothing where the system gave no reason worth telling.
std::optional<storage::FileError> StudySession::unreadableReason() const
{
    return storage::failureOf(storage::lookUp(set_.SetFileName));
}

CardResult StudySession::addCard(const std::string &sideA, const std::string &sideB)
{
    if (sideA.empty() || sideB.empty())
        return {CardOutcome::EmptySide, std::nullopt};
    const std::optional<bool> taken = holdsQuestion(sideA);
    if (!taken)
        return {CardOutcome::DuplicateCheckFailed, unreadableReason()};
    if (*taken)
        return {CardOutcome::Duplicate, std::nullopt};
    const storage::AppendOutcome appended = storage::appendRecord(set_.SetFileName, sideA, sideB);
    if (!appended.written())
        return {CardOutcome::WriteFailed, appended.error};
    return {CardOutcome::Added, std::nullopt, appended.hiddenBehindBlankLine};
}

std::optional<CardOutcome> StudySession::refusalForShownCard() const
{
    if (!cardShown_)
        return CardOutcome::NoCardShown;
    // Past the slots the boxes still show the last card that has one: its text is not this
    // card's, so it is no key for anything.
    if (set_.CardNumber < 1 || set_.CardNumber > std::min(set_.TotalCards, storage::FlashcardSet::SlotCount))
        return CardOutcome::CardNotLoaded;
    return std::nullopt;
}

std::optional<CardOutcome> StudySession::beginEdit()
{
    if (const std::optional<CardOutcome> refusal = refusalForShownCard())
        return refusal;
    editedCard_ = display_;
    return std::nullopt;
}

CardResult StudySession::saveEdit(const std::string &sideA, const std::string &sideB)
{
    // A question changed only in case would find the card's own record.
    const bool questionChanged = !sameQuestion(sideA, editedCard_.sideA());
    if (!sideA.empty() && !sideB.empty() && questionChanged) {
        const std::optional<bool> taken = holdsQuestion(sideA);
        if (!taken)
            return {CardOutcome::DuplicateCheckFailed, unreadableReason()};
        if (*taken)
            return {CardOutcome::Duplicate, std::nullopt};
    }
    if (sideA.empty() || sideB.empty())
        return {CardOutcome::EmptySide, std::nullopt};
    if (sideA == editedCard_.sideA() && sideB == editedCard_.sideB())
        return {CardOutcome::Unchanged, std::nullopt};
    const storage::AppendOutcome appended = storage::appendRecord(set_.SetFileName, sideA, sideB);
    if (!appended.written())
        return {CardOutcome::WriteFailed, appended.error};
    // Both old sides single the old record out: another card may share its question or its
    // answer, and the new record differs from it in at least one side.
    const storage::RecordKey oldRecord{editedCard_.sideA(), editedCard_.sideB()};
    const storage::RemoveOutcome removed = storage::removeRecords(set_.SetFileName, oldRecord);
    if (!removed.removedAny())
        return {CardOutcome::OldVersionKept, removed.error, appended.hiddenBehindBlankLine};
    return {CardOutcome::Edited, std::nullopt, appended.hiddenBehindBlankLine};
}

void StudySession::showSetAfterEdit()
{
    history_.clear();
    lastReadBack_ = storage::readSetBack(set_, storage::StopRule::Never);
    const storage::CardCount count = lastReadBack_.records;
    set_.TotalCards = count;
    if (storage::SharedSide side = set_.sharedSideA(count))
        display_.setSideA(std::move(side));
    if (storage::SharedSide side = set_.sharedSideB(count))
        display_.setSideB(std::move(side));
    cardShown_ = count > 0;
}

CardResult StudySession::deleteShownCard()
{
    if (const std::optional<CardOutcome> refusal = refusalForShownCard())
        return {*refusal, std::nullopt};
    const storage::RecordKey shownQuestion{display_.sideA(), std::nullopt};
    const storage::RemoveOutcome removed = storage::removeRecords(set_.SetFileName, shownQuestion);
    if (removed.notFound())
        return {CardOutcome::NotFound, std::nullopt};
    if (!removed.removedAny())
        return {CardOutcome::WriteFailed, removed.error};

    clearDisplay();
    lastReadBack_ = storage::readSetBack(set_, storage::StopRule::EmptySideA);
    const storage::CardCount count = lastReadBack_.records;
    if (count > 0) {
        // Each card read shows itself: what stays is the last card read that has a slot.
        const storage::CardCount lastShown = std::min(count, storage::FlashcardSet::SlotCount);
        display_.setSideA(set_.sharedSideA(lastShown));
        display_.setSideB(set_.sharedSideB(lastShown));
        cardShown_ = true;
    } else {
        phase_ = Phase::None;
    }
    return {CardOutcome::Removed, std::nullopt};
}

// A set whose file went missing comes back as an empty file, so its name still opens. True
// when it was missing.
bool StudySession::recreateMissingSetFile()
{
    if (storage::exists(set_.SetFileName))
        return false;
    storage::createEmpty(set_.SetFileName);
    return true;
}

ReloadOutcome StudySession::reloadAfterInput()
{
    clearDisplay();
    lastReadBack_ = {};
    phase_ = Phase::None;
    if (recreateMissingSetFile())
        return ReloadOutcome::FileRecreated;
    lastReadBack_ = storage::readSetBack(set_, storage::StopRule::BlankRecord);
    if (lastReadBack_.outcome != storage::ReadBack::Outcome::Completed)
        return ReloadOutcome::Stopped;
    if (lastReadBack_.records == 0) {
        set_.CardNumber = 1;
        return ReloadOutcome::Empty;
    }
    showLastCardQuestion();
    return ReloadOutcome::LastCard;
}

ReloadOutcome StudySession::reloadAfterEdit()
{
    return reloadAfterInput();
}

void StudySession::showLastCardQuestion()
{
    if (storage::SharedSide side = set_.sharedSideA(set_.CardNumber))
        display_.setSideA(std::move(side));
    display_.setSideB(nullptr);
    cardShown_ = true;
    phase_ = Phase::Question;
}

} // namespace study
