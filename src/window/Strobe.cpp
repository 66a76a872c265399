#include "window/CardTextBox.h"
#include "window/ControlLook.h"
#include "window/IntervalTimer.h"
#include "window/frmFlash.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <utility>

// The strobe keeps no state of its own: the running mode is the tick in its box, and a running
// strobe is told by both side buttons being disabled. Timer3 paces, Timer1 reveals the answer,
// Timer2 moves on to the next card.

namespace {

constexpr int SlowPeriod = 10000;
constexpr int FastPeriod = 2000;

} // namespace

// What tells one mode from the other: its box, the box of the mode that must wait, the
// captions, and whether it shows the notice while the fast pace sets in.
struct frmFlash::StrobeMode {
    QCheckBox *box;
    QCheckBox *other;
    QString onCaption;
    QString offCaption;
    bool fast;
};

void frmFlash::Check1_Click()
{
    strobeBox_Click({Check1, Check3, QStringLiteral("S&low Strobe On"), QStringLiteral("S&low Strobe Off"), false});
}

void frmFlash::Check3_Click()
{
    strobeBox_Click({Check3, Check1, QStringLiteral("F&ast Strobe On"), QStringLiteral("F&ast Strobe Off"), true});
}

void frmFlash::strobeBox_Click(const StrobeMode &mode)
{
    // Both side buttons are disabled while a strobe runs, and when no card is shown: in
    // either case a click on a box only ever stops.
    if (!cmdNextSideA->isEnabled() && !cmdNextSideB->isEnabled())
        stopStrobe(mode);
    else
        startStrobe(mode);
}

void frmFlash::startStrobe(const StrobeMode &mode)
{
    cmdNextSideA->setEnabled(false);
    cmdNextSideB->setEnabled(false);
    Timer3->setEnabled(true);
    cmdJump->setEnabled(false);
    txtJump->clear();
    txtJump->setEnabled(false);
    mode.other->setEnabled(false);
    setBackColor(mode.box, Colour::Green);
    mode.box->setText(mode.onCaption);
    setWindowTitle(QStringLiteral("Corvanta Flashcards Auto Strobe Mode On"));
    setBackColor(txtSideB, Colour::Grey);
    setForeColor(txtSideB, Colour::White);
    setStrobeFrameShown(true);
    mnuPrint->setEnabled(false);
    mnuEditFlashcard->setEnabled(false);
    if (mode.fast)
        lblASpeed->setVisible(true);
    // Switching on always takes the next card in order, shuffle or not.
    set_.CardNumber = nextCardInSequence();
    showStrobeQuestion(set_.CardNumber, QStringLiteral("Flash Card Number "));
}

void frmFlash::stopStrobe(const StrobeMode &mode)
{
    restoreSideButtons();
    // Edit Flashcard stays off until the user reveals an answer with the Side B button.
    cmdJump->setEnabled(true);
    mnuPrint->setEnabled(true);
    txtJump->setEnabled(true);
    cmdNextSideB->setText(QStringLiteral("Fl&ashcard Side B"));
    // The periods stay: the next strobe's first pacer tick comes after the one last set.
    stopTimers();
    if (mode.fast)
        lblASpeed->setVisible(false);
    setBackColor(mode.box, Colour::Red);
    mode.box->setText(mode.offCaption);
    // A click with no card shown ticks the box but starts nothing. Left ticked, the box would
    // be out of step with the strobe: the click that unticks it would start a strobe whose
    // timers find no ticked box and never move on to the next card.
    {
        const QSignalBlocker quietBox(mode.box);
        mode.box->setChecked(false);
    }
    mode.other->setEnabled(true);
    setWindowTitle(QStringLiteral("Corvanta Flashcards"));
    setBackColor(txtSideB, Colour::White);
    setForeColor(txtSideB, answerColourFromMenu());
    setStrobeFrameShown(false);
}

storage::CardCount frmFlash::nextCardInSequence() const
{
    const storage::CardCount next = set_.CardNumber + 1;
    return next > set_.TotalCards || next < 1 ? 1 : next;
}

void frmFlash::showStrobeQuestion(storage::CardCount cardNumber, const QString &tooltipPrefix)
{
    showCardNumber(cardNumber, tooltipPrefix);
    showSide(txtSideA, set_.SideA(cardNumber));
    txtSideB->clear();
    setBackColor(cmdNextSideA, Colour::Red);
    cmdNextSideA->setEnabled(false);
    setBackColor(cmdNextSideB, Colour::Green);
}

// The card area tells the phase the strobe stopped in; with no question shown there is no
// card to go on from, so both buttons stay disabled.
void frmFlash::restoreSideButtons()
{
    if (txtSideA->cardText().isEmpty())
        return;
    const bool answerShown = !txtSideB->cardText().isEmpty();
    cmdNextSideA->setEnabled(answerShown);
    cmdNextSideB->setEnabled(!answerShown);
    setBackColor(cmdNextSideA, answerShown ? Colour::Green : Colour::Red);
    setBackColor(cmdNextSideB, answerShown ? Colour::Red : Colour::Green);
}

// The grey strips that frame the answer box while a strobe runs.
void frmFlash::setStrobeFrameShown(bool shown)
{
    for (QLabel *strip : {lblleftgreen, lblrightGreen, lblbottom}) {
        if (shown)
            setBackColor(strip, Colour::Grey);
        strip->setVisible(shown);
    }
}

// The colour marked in the Font Color menu; dark grey, the question's colour, when none is.
QColor frmFlash::answerColourFromMenu() const
{
    QColor colour = Colour::DarkGrey;
    for (const auto &[item, itemColour] : fontColourItems()) {
        if (item->isChecked())
            colour = itemColour;
    }
    return colour;
}

void frmFlash::Timer3_Timer()
{
    // The pacer arms the reveal whenever it is idle; the periods follow the ticked mode, so a
    // strobe switched on after another one starts at the pace that one left.
    if (Check1->isChecked())
        setStrobePeriods(SlowPeriod);
    Timer1->setEnabled(true);
    if (Check3->isChecked())
        setStrobePeriods(FastPeriod);
}

void frmFlash::setStrobePeriods(int milliseconds)
{
    Timer3->setInterval(milliseconds);
    Timer1->setInterval(milliseconds);
    Timer2->setInterval(milliseconds);
}

void frmFlash::Timer1_Timer()
{
    Label4->setToolTip(QStringLiteral("Flash Card Number ") + QString::number(set_.CardNumber));
    showSide(txtSideB, set_.SideB(set_.CardNumber));
    lblASpeed->setVisible(false);
    if (Check1->isChecked())
        armAdvance(SlowPeriod);
    if (Check3->isChecked())
        armAdvance(FastPeriod);
}

void frmFlash::Timer2_Timer()
{
    // Shuffled order draws any card, the one on display included; there is no wrap to apply.
    set_.CardNumber = Check2->isChecked() ? randomCardNumber() : nextCardInSequence();
    showStrobeQuestion(set_.CardNumber, QStringLiteral("Flashcard Number "));
    if (Check1->isChecked())
        armReveal(SlowPeriod);
    if (Check3->isChecked())
        armReveal(FastPeriod);
}

// The answer is shown: the advance comes one period later.
void frmFlash::armAdvance(int milliseconds)
{
    Timer1->setEnabled(false);
    Timer2->setInterval(milliseconds);
    Timer2->setEnabled(true);
}

// The next question is shown: the reveal comes one period later.
void frmFlash::armReveal(int milliseconds)
{
    Timer1->setEnabled(true);
    Timer1->setInterval(milliseconds);
    Timer2->setEnabled(false);
}
