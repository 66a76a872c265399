#include "storage/SetConversion.h"
#include "storage/SetFile.h"
#include "storage/SetRewrite.h"
#include "study/QuestionMatcher.h"
#include "study/StudySession.h"

#include <algorithm>
#include <memory>

// Adding, editing and deleting cards, and reading the set back after the input and edit screens.

namespace study {

namespace {

// The rule for the same question, for the storage to apply under the set's lock.
storage::QuestionRefusal sameQuestionAs(const std::string &question, storage::SetEncoding encoding)
{
    // The matcher is shared by the copies the storage may make of the rule.
    auto matcher = std::make_shared<const QuestionMatcher>(question, encoding);
    return [matcher](std::string_view stored) { return matcher->matches(stored); };
}

} // namespace

CardResult StudySession::addCard(const std::string &sideA, const std::string &sideB)
{
    if (sideA.empty() || sideB.empty())
        return {CardOutcome::EmptySide, std::nullopt};
    // The question is looked for and the card written under one lock: two copies of the
    // program adding the same question at once cannot both be told it was added.
    const storage::AppendOutcome appended =
        storage::appendRecord(set_.SetFileName, sideA, sideB, sameQuestionAs(sideA, set_.Encoding));
    if (appended.refused)
        return {CardOutcome::Duplicate, std::nullopt};
    if (appended.unreadable)
        return {CardOutcome::DuplicateCheckFailed, appended.error};
    if (!appended.written())
        return {CardOutcome::WriteFailed, appended.error};
    // This program's own change: no reason to read the set again when the file is noticed.
    writtenStamp_ = storage::stampOf(set_.SetFileName);
    // Added, and with NotFlushed added but not known to be on the disk.
    return {CardOutcome::Added, appended.error, appended.hiddenBehindBlankLine};
}

storage::FileOutcome StudySession::convertToUtf8(const storage::RecodeToUtf8 &recode)
{
    const storage::ConversionOutcome converted = storage::convertToUtf8(set_.SetFileName, recode);
    // Renamed into place but the folder not flushed: the set is converted all the same, and
    // what is held of it must say so.
    if (!converted.done() && !storage::madeButNotFlushed(converted.error))
        return {converted.error};
    set_.Encoding = storage::detectEncoding(set_.SetFileName);
    writtenStamp_ = storage::stampOf(set_.SetFileName);
    // The sides held for the card on display and the card being edited are the keys of its
    // record, which now stands in the new encoding.
    const auto recoded = [&recode](const std::string &side) {
        return std::make_shared<const std::string>(recode(side));
    };
    display_.setSideA(recoded(display_.sideA()));
    display_.setSideB(recoded(display_.sideB()));
    editedCard_.setSideA(recoded(editedCard_.sideA()));
    editedCard_.setSideB(recoded(editedCard_.sideB()));
    return {converted.error};
}

bool StudySession::setHasNoEncodingYet() const
{
    return storage::hasNoEncodingYet(set_.SetFileName);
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
    editedNumber_ = set_.CardNumber;
    return std::nullopt;
}

CardResult StudySession::saveEdit(const std::string &sideA, const std::string &sideB)
{
    if (sideA.empty() || sideB.empty())
        return {CardOutcome::EmptySide, std::nullopt};
    if (sideA == editedCard_.sideA() && sideB == editedCard_.sideB())
        return {CardOutcome::Unchanged, std::nullopt};
    // A question changed only in case would find the card's own record.
    storage::QuestionRefusal refuse;
    if (!QuestionMatcher(sideA, set_.Encoding).matches(editedCard_.sideA()))
        refuse = sameQuestionAs(sideA, set_.Encoding);
    // One rewrite takes the old record out and puts the new one at the end, so the set is
    // never without the card nor with both versions of it. The old record is the one the
    // card was read from, found by its place and both its sides: a card that shares its
    // question or its answer stays.
    const storage::RecordSelection oldRecord{storage::RecordKey{editedCard_.sideA(), editedCard_.sideB()},
                                             static_cast<std::uint64_t>(editedNumber_)};
    const storage::RewriteOutcome rewritten =
        storage::rewriteRecords(set_.SetFileName, oldRecord, {{sideA, sideB}}, refuse);
    if (rewritten.refused)
        return {CardOutcome::Duplicate, std::nullopt};
    if (rewritten.unreadable && refuse)
        return {CardOutcome::DuplicateCheckFailed, rewritten.error};
    if (rewritten.error && !storage::madeButNotFlushed(rewritten.error))
        return {CardOutcome::WriteFailed, rewritten.error};
    if (!rewritten.changed)
        return {CardOutcome::NotFound, std::nullopt};
    // An error here means the edit is made but the folder was not flushed: told, not hidden.
    return {CardOutcome::Edited, rewritten.error, rewritten.hiddenBehindBlankLine};
}

void StudySession::showSetAfterEdit()
{
    history_.clear();
    lastReadBack_ = storage::readSetBack(set_, storage::StopRule::Never);
    const storage::CardCount count = lastReadBack_.records;
    set_.TotalCards = count;
    // Each card read shows itself, as after a deletion: past the slots that is the last card
    // that has one, never the card as it was before the edit.
    const storage::CardCount lastShown = std::min(count, storage::FlashcardSet::SlotCount);
    display_.setSideA(set_.sharedSideA(lastShown));
    display_.setSideB(set_.sharedSideB(lastShown));
    cardShown_ = count > 0;
}

CardResult StudySession::deleteShownCard()
{
    if (const std::optional<CardOutcome> refusal = refusalForShownCard())
        return {*refusal, std::nullopt};
    // The card on display goes, and no other: the record it was read from, found by its
    // place and both its stored sides. A card that only shares its question is another card.
    const storage::CardCount shown = set_.CardNumber;
    const storage::RecordSelection shownCard{
        storage::RecordKey{std::string(set_.SideA(shown).value_or("")), std::string(set_.SideB(shown).value_or(""))},
        static_cast<std::uint64_t>(shown)};
    const storage::RewriteOutcome removed = storage::rewriteRecords(set_.SetFileName, shownCard, {});
    if (removed.error && !storage::madeButNotFlushed(removed.error))
        return {CardOutcome::WriteFailed, removed.error};
    if (!removed.changed)
        return {CardOutcome::NotFound, std::nullopt};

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
    return {CardOutcome::Removed, removed.error};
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
