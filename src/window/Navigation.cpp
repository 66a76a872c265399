/*
 * Steps the user through the open set: question side, answer side, next question, or a jump to a
 * typed number. The current card is held in set_.CardNumber, which is settled before the display
 * helpers show it. Going to a question ends in showQuestionPhase, which leaves Side B as the
 * enabled one of the two side buttons; cmdNextSideB_Click swaps them back, so they alternate.
 * Editing is enabled with the answer and disabled again on the way to a question.
 */
#include "window/CardTextBox.h"
#include "window/ControlLook.h"
#include "window/Dialogs.h"
#include "window/RandomSource.h"
#include "window/frmFlash.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The user's own way of writing numbers first, then the plain C form.
std::optional<double> readNumber(const QString &entry)
{
    const QString text = entry.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    // Qt also reads "inf" and "nan" as numbers. NaN would slip past both limit checks in
    // floorToCardNumber and reach its cast.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

storage::CardCount floorToCardNumber(double value)
{
    // 2^63 is the first whole number a 64-bit count cannot hold.
    constexpr double Limit = 0x1p63;
    const double whole = std::floor(value);
    if (whole >= Limit)
        return std::numeric_limits<storage::CardCount>::max();
    // -2^63 itself fits, so this test is strict where the upper one is not. Casting a double
    // outside the range is undefined behaviour, hence the clamping first.
    if (whole < -Limit)
        return std::numeric_limits<storage::CardCount>::min();
    return static_cast<storage::CardCount>(whole);
}

} // namespace

void frmFlash::cmdNextSideA_Click()
{
    set_.CardNumber = nextQuestionNumber();
    showQuestionPhase(set_.CardNumber);
    showStudyControls();
    mnuEditFlashcard->setEnabled(false);
}

storage::CardCount frmFlash::nextQuestionNumber()
{
    const storage::CardCount current = set_.CardNumber;
    // A number outside the set, such as the 0 left by opening a file, starts again at card 1.
    if (current > set_.TotalCards || current < 1)
        return 1;
    // After the last card comes the first, in random order too.
    if (current == set_.TotalCards)
        return 1;
    if (Check2->isChecked())
        return randomCardNumber();
    return current + 1;
}

// With 10 cards a draw of 0.37 gives 3.7, floored to 3, so card 4. The card on display can be
// drawn again.
storage::CardCount frmFlash::randomCardNumber()
{
    const double draw = services_.random->next();
    const auto drawn = static_cast<storage::CardCount>(std::floor(draw * static_cast<double>(set_.TotalCards)));
    // Keeps a draw of exactly 1.0 at card 10 of 10 instead of 11.
    return std::min(set_.TotalCards, drawn + 1);
}

void frmFlash::cmdNextSideB_Click()
{
    showSide(txtSideB, set_.SideB(set_.CardNumber));
    mnuEditFlashcard->setEnabled(true);
    cmdNextSideA->setEnabled(true);
    cmdNextSideB->setEnabled(false);
    setBackColor(cmdNextSideA, Colour::Green);
    setBackColor(cmdNextSideB, Colour::Red);
    Label4->setText(QString::number(set_.CardNumber));
}

void frmFlash::cmdJump_Click()
{
    mnuEditFlashcard->setEnabled(false);
    // Kept to undo a number outside the set. Unreadable text leaves set_.CardNumber as it was, so
    // if that is in range the current card returns to its question side.
    const storage::CardCount shownCard = set_.CardNumber;
    if (const std::optional<double> number = readNumber(txtJump->text())) {
        // 2.9 jumps to card 2; 0.5 becomes 0 and is refused below.
        set_.CardNumber = floorToCardNumber(*number);
    } else {
        services_.dialogs->messageBox(QStringLiteral("You must enter a flashcard number"), MessageButtons::Ok,
                                      MessageIcon::Information, QStringLiteral("Information"));
        txtJump->clear();
    }

    if (set_.CardNumber > set_.TotalCards || set_.CardNumber < 1) {
        services_.dialogs->messageBox(QStringLiteral("Flashcard number out of range"), MessageButtons::Ok,
                                      MessageIcon::Warning, QStringLiteral("Out of Range"));
        txtJump->clear();
        // The card on display stays, and so does its number.
        set_.CardNumber = shownCard;
        return;
    }
    showQuestionPhase(set_.CardNumber);
}

void frmFlash::showQuestionPhase(storage::CardCount cardNumber)
{
    showSide(txtSideA, set_.SideA(cardNumber));
    txtSideB->clear();
    showCardNumber(cardNumber, QStringLiteral("Flashcard Number "));
    cmdNextSideA->setEnabled(false);
    setBackColor(cmdNextSideA, Colour::Red);
    cmdNextSideB->setEnabled(true);
    setBackColor(cmdNextSideB, Colour::Green);
}

void frmFlash::showCardNumber(storage::CardCount cardNumber, const QString &tooltipPrefix)
{
    Label4->setText(QString::number(cardNumber));
    Label4->setToolTip(tooltipPrefix + QString::number(cardNumber));
}

void frmFlash::Check2_Click()
{
    if (Check2->isChecked()) {
        setBackColor(Check2, Colour::Green);
        Check2->setText(QStringLiteral("&Shuffle On"));
    } else {
        setBackColor(Check2, Colour::Red);
        Check2->setText(QStringLiteral("&Shuffle Off"));
    }
}
