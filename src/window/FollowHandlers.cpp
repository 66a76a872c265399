#include "widgets/CardTextBox.h"
#include "window/MainWindow.h"
#include "window/RecentSets.h"
#include "window/ReviewCommands.h"

#include <QLineEdit>

// The window's side of following the set file (window/SetFollower): the set read again, and
// the set whose file is gone.

// The card on display stays where the file still holds it, in its phase; a running strobe goes
// on with the cards as they are now, from that card (or from card 1 when it is gone).
study::ReadAgainResult MainWindow::showSetReadAgain()
{
    const bool strobing = strobe_->running();
    const study::ReadAgainResult result = session_.readAgain();
    switch (result.outcome) {
    case study::ReadAgainResult::Outcome::Unreadable:
        // The follower leaves the set.
        return result;
    case study::ReadAgainResult::Outcome::Empty:
        showCardArea();
        state_.editOffered = false;
        showEmptySet();
        showScreenState();
        return result;
    case study::ReadAgainResult::Outcome::FirstCard:
        state_.editOffered = false;
        if (strobing)
            showQuestion();
        else
            showFirstCard();
        break;
    case study::ReadAgainResult::Outcome::CardKept:
        showCardArea();
        showCardNumber(session_.cardNumber());
        break;
    }
    state_.screen = Screen::Study;
    state_.studyBoxesShown = true;
    state_.jumpShown = true;
    state_.setCommands = SetCommands::All;
    // Read again after the input screen of a new set: its log is the one grades go to.
    reviewCommands_->follow(session_.setFileName());
    setSetLabelsShown(true);
    showSetCaptions(result.records);
    showScreenState();
    return result;
}

// As after deleting the set, but the set is remembered where it was left, since it may come
// back.
void MainWindow::leaveGoneSet()
{
    recentSets_->leftAt(setPath(), cardReached());
    session_.dropCard();
    showCardArea();
    strobe_->stop();
    // The boxes' handlers run with no card on display: they stop a strobe and start nothing.
    untickStudyBoxes();
    jumpEntry->clear();
    state_.editOffered = false;
    blankSetCaptions();
    showNoSetScreen();
}
