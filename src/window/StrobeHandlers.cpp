#include "presentation/CardTextLook.h"
#include "widgets/CardTextBox.h"
#include "widgets/ControlLook.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

// The window's side of the strobe: the schedule decides when, the session what is shown.

QCheckBox *MainWindow::strobeBox(StrobeSchedule::Mode mode) const
{
    return mode == StrobeSchedule::Mode::Fast ? fastStrobeBox : slowStrobeBox;
}

QCheckBox *MainWindow::otherStrobeBox(StrobeSchedule::Mode mode) const
{
    return mode == StrobeSchedule::Mode::Fast ? slowStrobeBox : fastStrobeBox;
}

void MainWindow::onStrobeBoxToggled(StrobeSchedule::Mode mode)
{
    // A click while a strobe runs, or with no step to take, only ever stops.
    if (strobe_->running() || session_.phase() == study::Phase::None)
        stopStrobe(mode);
    else
        startStrobe(mode);
}

void MainWindow::startStrobe(StrobeSchedule::Mode mode)
{
    const bool fast = mode == StrobeSchedule::Mode::Fast;
    strobe_->start(mode);
    jumpEntry->clear();
    QCheckBox *box = strobeBox(mode);
    setBackColor(box, Colour::Green);
    box->setText(fast ? tr("Fas&t Strobe On") : tr("S&low Strobe On"));
    setWindowTitle(tr("Corvanta Flashcards Auto Strobe Mode On"));
    setBackColor(answerBox, Colour::Grey);
    setForeColor(answerBox, Colour::White);
    setStrobeFrameShown(true);
    if (fast)
        fastStrobeNotice->setVisible(true);
    state_.editOffered = false;
    // Switching on always takes the next card in order, shuffle or not.
    session_.strobeFirstQuestion();
    showCardNumber(session_.cardNumber(), tr("Flash Card Number %1"));
    showCardArea();
    colourSideButtons(SideButtonLook::Question);
    showScreenState();
}

void MainWindow::stopStrobe(StrobeSchedule::Mode mode)
{
    const bool fast = mode == StrobeSchedule::Mode::Fast;
    // The periods stay: the next strobe's first pacer tick comes after the one last set.
    strobe_->stop();
    // The card area tells the phase the strobe stopped in; with no question shown there is no
    // card to go on from. Edit Flashcard stays off until the user reveals an answer.
    session_.takePhaseFromDisplay();
    colourForPhase();
    revealAnswerButton->setText(tr("Flashcard Side &B"));
    if (fast)
        fastStrobeNotice->setVisible(false);
    QCheckBox *box = strobeBox(mode);
    setBackColor(box, Colour::Red);
    box->setText(fast ? tr("Fas&t Strobe Off") : tr("S&low Strobe Off"));
    // A click with no card shown ticks the box but starts nothing. Left ticked, the box would
    // be out of step with the strobe.
    {
        const QSignalBlocker quietBox(box);
        box->setChecked(false);
    }
    setWindowTitle(tr("Corvanta Flashcards"));
    setBackColor(answerBox, Colour::White);
    setForeColor(answerBox, answerColourFromMenu());
    setStrobeFrameShown(false);
    showScreenState();
}

void MainWindow::onStrobeReveal()
{
    cardNumberLabel->setToolTip(tr("Flash Card Number %1").arg(session_.cardNumber()));
    session_.revealAnswer();
    showCardArea();
    fastStrobeNotice->setVisible(false);
}

void MainWindow::onStrobeAdvance()
{
    session_.strobeAdvance();
    showQuestion();
}

// The grey strips that frame the answer box while a strobe runs.
void MainWindow::setStrobeFrameShown(bool shown)
{
    for (QLabel *strip : {strobeStripLeft, strobeStripRight, strobeStripBottom}) {
        if (shown)
            setBackColor(strip, Colour::Grey);
    }
}

// The colour marked in the Font Color menu; dark grey, the question's colour, when none is.
QColor MainWindow::answerColourFromMenu() const
{
    return textLook_->markedColour().value_or(Colour::DarkGrey);
}
