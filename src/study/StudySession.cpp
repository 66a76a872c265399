#include "study/StudySession.h"

#include "storage/SetFile.h"
#include "study/RandomSource.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace study {

namespace {

int floorToCardNumber(double value)
{
    const double whole = std::floor(value);
    if (whole >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(whole);
}

} // namespace

StudySession::StudySession(RandomSource &random)
    : random_(random)
{
}

void StudySession::putCardAway()
{
    display_ = {};
    cardShown_ = false;
    set_.CardNumber = 0;
}

void StudySession::clearDisplay()
{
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
    if (!storage::exists(set_.SetFileName))
        return OpenOutcome::Missing;
    lastReadBack_ = storage::loadSet(set_);
    if (lastReadBack_.outcome != storage::ReadBack::Outcome::Completed)
        return OpenOutcome::StoppedEarly;
    if (lastReadBack_.records == 0)
        return OpenOutcome::Empty;
    showQuestion(1);
    return OpenOutcome::Opened;
}

void StudySession::showQuestion(int number)
{
    set_.CardNumber = number;
    if (const std::optional<std::string> side = set_.SideA(number))
        display_.sideA = *side;
    display_.sideB.clear();
    cardShown_ = true;
    phase_ = Phase::Question;
}

void StudySession::nextQuestion()
{
    const int current = set_.CardNumber;
    // After the last card comes the first, in random order too.
    if (current >= set_.TotalCards || current < 1)
        showQuestion(1);
    else
        showQuestion(shuffled_ ? randomCard() : current + 1);
}

int StudySession::sequenceNext() const
{
    const int next = set_.CardNumber + 1;
    return next > set_.TotalCards || next < 1 ? 1 : next;
}

int StudySession::randomCard()
{
    const double draw = random_.next();
    return std::min(set_.TotalCards, static_cast<int>(std::floor(draw * set_.TotalCards)) + 1);
}

void StudySession::revealAnswer()
{
    if (const std::optional<std::string> side = set_.SideB(set_.CardNumber))
        display_.sideB = *side;
    phase_ = Phase::Answer;
}

JumpResult StudySession::jump(std::optional<double> number)
{
    JumpResult result;
    const int shownCard = set_.CardNumber;
    int target = shownCard;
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
    // Shuffled order draws any card, the one on display included; there is no wrap to apply.
    showQuestion(shuffled_ ? randomCard() : sequenceNext());
}

void StudySession::takePhaseFromDisplay()
{
    if (display_.sideA.empty())
        phase_ = Phase::None;
    else
        phase_ = display_.sideB.empty() ? Phase::Question : Phase::Answer;
}

} // namespace study
