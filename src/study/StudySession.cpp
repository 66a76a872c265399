#include "study/StudySession.h"

#include "storage/SetFile.h"
#include "study/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace study {

namespace {

storage::CardCount floorToCardNumber(double value)
{
    // 2^63 is the first whole number a 64-bit count cannot hold.
    constexpr double Limit = 0x1p63;
    const double whole = std::floor(value);
    if (whole >= Limit)
        return std::numeric_limits<storage::CardCount>::max();
    if (whole < -Limit)
        return std::numeric_limits<storage::CardCount>::min();
    return static_cast<storage::CardCount>(whole);
}

} // namespace

StudySession::StudySession(RandomSource &random)
    : random_(random)
{
}

void StudySession::putCardAway()
{
    history_.clear();
    display_ = {};
    cardShown_ = false;
    set_.CardNumber = 0;
}

void StudySession::clearDisplay()
{
    history_.clear();
    display_ = {};
    cardShown_ = false;
}

void StudySession::dropCard()
{
    clearDisplay();
    phase_ = Phase::None;
}

OpenOutcome StudySession::open(const std::string &fileName)
{
    set_.SetFileName = fileName;
    phase_ = Phase::None;
    history_.clear();
    writtenStamp_ = {};
    if (!storage::exists(set_.SetFileName))
        return OpenOutcome::Missing;
    lastReadBack_ = storage::loadSet(set_);
    if (lastReadBack_.outcome != storage::ReadBack::Outcome::Completed && lastReadBack_.error)
        return OpenOutcome::StoppedEarly;
    if (lastReadBack_.outcome != storage::ReadBack::Outcome::Completed) {
        if (lastReadBack_.records > 0)
            showQuestion(1);
        return OpenOutcome::StoppedAtBlankLine;
    }
    if (lastReadBack_.records == 0)
        return OpenOutcome::Empty;
    showQuestion(1);
    return OpenOutcome::Opened;
}

void StudySession::showQuestion(storage::CardCount number, History history)
{
    // A long session keeps its last steps; the oldest go first.
    constexpr std::size_t Remembered = 100000;
    const storage::CardCount leaving = set_.CardNumber;
    if (history == History::Record && cardShown_ && leaving >= 1 && leaving <= set_.TotalCards) {
        if (history_.size() >= Remembered)
            history_.erase(history_.begin(), history_.begin() + Remembered / 10);
        history_.push_back(leaving);
    }
    set_.CardNumber = number;
    if (storage::SharedSide side = set_.sharedSideA(number))
        display_.setSideA(std::move(side));
    display_.setSideB(nullptr);
    cardShown_ = true;
    phase_ = Phase::Question;
}

void StudySession::nextQuestion()
{
    const storage::CardCount current = set_.CardNumber;
    // After the last card comes the first, in random order too.
    if (current >= set_.TotalCards || current < 1)
        showQuestion(1);
    else
        showQuestion(shuffled_ ? randomCard() : current + 1);
}

storage::CardCount StudySession::sequenceNext() const
{
    const storage::CardCount next = set_.CardNumber + 1;
    return next > set_.TotalCards || next < 1 ? 1 : next;
}

// Any card but the one on display, so that no card comes twice in a row: the draw picks among
// the others, and those from the one on display on move up by one.
storage::CardCount StudySession::randomCard()
{
    const storage::CardCount total = set_.TotalCards;
    const storage::CardCount current = set_.CardNumber;
    if (total <= 1)
        return 1;
    const bool onDisplay = cardShown_ && current >= 1 && current <= total;
    const storage::CardCount choices = onDisplay ? total - 1 : total;
    const double draw = random_.next();
    const auto drawn =
        std::min(choices - 1, static_cast<storage::CardCount>(std::floor(draw * static_cast<double>(choices))));
    storage::CardCount card = drawn + 1;
    if (onDisplay && card >= current)
        ++card;
    return card;
}

bool StudySession::previousQuestion()
{
    while (!history_.empty()) {
        const storage::CardCount before = history_.back();
        history_.pop_back();
        if (before >= 1 && before <= set_.TotalCards) {
            showQuestion(before, History::Skip);
            return true;
        }
    }
    return false;
}

void StudySession::revealAnswer()
{
    if (storage::SharedSide side = set_.sharedSideB(set_.CardNumber))
        display_.setSideB(std::move(side));
    phase_ = Phase::Answer;
}

JumpResult StudySession::jump(std::optional<double> number)
{
    JumpResult result;
    storage::CardCount target = set_.CardNumber;
    if (number)
        target = floorToCardNumber(*number);
    else
        result.notANumber = true;
    if (target > set_.TotalCards || target < 1) {
        // The card on display stays, and so does its number.
        result.outOfRange = true;
        return result;
    }
    showQuestion(target);
    return result;
}

void StudySession::strobeFirstQuestion()
{
    showQuestion(sequenceNext());
}

void StudySession::strobeAdvance()
{
    // Shuffled order draws any card but the one on display; there is no wrap to apply.
    showQuestion(shuffled_ ? randomCard() : sequenceNext());
}

void StudySession::takePhaseFromDisplay()
{
    if (display_.sideA().empty())
        phase_ = Phase::None;
    else
        phase_ = display_.sideB().empty() ? Phase::Question : Phase::Answer;
}

} // namespace study
