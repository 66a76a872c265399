#include "editing/FailureReason.h"
#include "storage/RecordWriter.h"
#include "storage/SetFile.h"
#include "window/CardTextBox.h"
#include "window/ControlLook.h"
#include "window/Dialogs.h"
#include "window/PictureArea.h"
#include "window/SetFileText.h"
#include "window/frmFlash.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace {

const QString AddFlashcardsTitle = QStringLiteral("Add Flashcards");
const QString NotSavedTitle = QStringLiteral("Not Saved");

// One character after the other with a blank between, a surrogate pair kept whole.
QString spacedOut(const QString &characters)
{
    QStringList spaced;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const qsizetype length = characters.at(i).isHighSurrogate() && i + 1 < characters.size() ? 2 : 1;
        spaced << characters.mid(i, length);
        i += length - 1;
    }
    return spaced.join(QLatin1Char(' '));
}

} // namespace

void frmFlash::mnuAddFlashcard_Click()
{
    enterInputScreen();
    disableCardCommands();
}

void frmFlash::cmdSave_Click()
{
    const QString sideA = txtAddSideA->cardText();
    const QString sideB = txtAddSideB->cardText();
    if (sideA.isEmpty() || sideB.isEmpty()) {
        askToLeaveWithoutData();
        return;
    }
    if (!sidesAreStorable(sideA, sideB) || !questionIsNew(sideA))
        return;
    const storage::AppendOutcome saved = storage::appendRecord(set_.SetFileName, storedSide(sideA), storedSide(sideB));
    if (!saved.written()) {
        // The typed card stays in the boxes, so nothing is lost by trying again.
        reportFailure(
            withReason(QStringLiteral("Your flashcard was not saved: it could not be written to the set file %1.")
                           .arg(setFileName()),
                       saved.error, setFileName()),
            NotSavedTitle);
        return;
    }
    clearEntryBoxes();
    if (saved.hiddenBehindBlankLine)
        warnOfHiddenCard();
    else
        services_.dialogs->messageBox(QStringLiteral("Your Flashcard Was Entered Successfully Into Flash Set ")
                                          + setFileName(),
                                      MessageButtons::Ok, MessageIcon::None);
    txtAddSideA->setFocus();
}

// The card is in the file, but whoever reads the set stops at an empty question before it.
void frmFlash::warnOfHiddenCard()
{
    services_.dialogs->messageBox(
        QStringLiteral(
            "Your flashcard was written to the set file %1, but it will not be shown: a blank line or a card "
            "without a question earlier in the file ends the set there.")
            .arg(setFileName()),
        MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Flashcard Hidden"));
}

void frmFlash::askToLeaveWithoutData()
{
    const MessageAnswer answer =
        services_.dialogs->messageBox(QStringLiteral("You have not entered any data, would you like to exit?"),
                                      MessageButtons::YesNo, MessageIcon::None, AddFlashcardsTitle);
    if (answer == MessageAnswer::No)
        return;
    closeInputScreen();
    hideSetDisplay();
}

void frmFlash::cmdExitSave_Click()
{
    const MessageAnswer answer =
        services_.dialogs->messageBox(QStringLiteral("Are you sure you want to quit adding flashcards?"),
                                      MessageButtons::YesNo, MessageIcon::None, AddFlashcardsTitle);
    if (answer == MessageAnswer::No)
        return;
    if (recreateMissingSetFile()) {
        closeInputScreen();
        return;
    }

    const storage::ReadBack reloaded = storage::readSetBack(set_, storage::StopRule::BlankRecord);
    // Every card read sets the same captions, so setting them once for the count is the same.
    if (reloaded.records > 0)
        showSetCaptions(reloaded.records);
    // A blank record, or a file that cannot be read, leaves no card to show.
    if (reloaded.outcome != storage::ReadBack::Outcome::Completed) {
        closeInputScreen();
        return;
    }
    if (reloaded.records == 0) {
        set_.CardNumber = 1;
        closeInputScreen();
        hideSetDisplay();
        return;
    }
    showLastCardQuestionPhase();
    hideInputPanel();
}

// A set whose file went missing comes back as an empty file, so its name still opens. True
// when it was missing.
bool frmFlash::recreateMissingSetFile()
{
    if (storage::exists(set_.SetFileName))
        return false;
    storage::createEmpty(set_.SetFileName);
    return true;
}

// Checked before anything is read or written: the code page would turn such characters
// into something else on disk without a word.
bool frmFlash::sidesAreStorable(const QString &sideA, const QString &sideB)
{
    const QString unstorable = unstorableCharacters(sideA + sideB);
    if (unstorable.isEmpty())
        return true;
    reportFailure(QStringLiteral("Your flashcard was not saved: a set file cannot store these characters: %1")
                      .arg(spacedOut(unstorable)),
                  NotSavedTitle);
    return false;
}

// The question as typed (before the double quotes become apostrophes) against every stored
// question, both as window text upper-cased by QString::toUpper; nothing else is folded.
bool frmFlash::questionIsNew(const QString &sideA)
{
    const QString typed = sideA.toUpper();
    const storage::ReadOutcome scan = storage::readRecords(set_.SetFileName, [&typed](const storage::Record &record) {
        return textFromSetFile(record.sideA.text).toUpper() != typed;
    });
    if (scan == storage::ReadOutcome::Stopped) {
        services_.dialogs->messageBox(QStringLiteral("Duplicate question. Please type a different question."),
                                      MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Information"));
        return false;
    }
    // A missing file holds no question yet (writing the card creates it); a file that is
    // there but cannot be read could hold this question already.
    if (scan == storage::ReadOutcome::Unreadable) {
        const storage::Presence presence = storage::lookUp(set_.SetFileName);
        if (presence == storage::Presence::Absent)
            return true;
        reportFailure(withReason(QStringLiteral("Your flashcard was not saved: the set file %1 could not be read to "
                                                "look for the same question.")
                                     .arg(setFileName()),
                                 lookUpFailure(presence), setFileName()),
                      NotSavedTitle);
        return false;
    }
    return true;
}

std::string frmFlash::storedSide(const QString &typed)
{
    return storage::substituteQuotes(textForSetFile(typed));
}

void frmFlash::disableCardCommands()
{
    mnuEditFlashcard->setEnabled(false);
    setSetCommandsEnabled(false);
}

// What reading each card sets, except that no set label is made visible.
void frmFlash::showSetCaptions(storage::CardCount recordCount)
{
    lblTotalRecords->setText(QString::number(recordCount));
    lblFileName->setText(setFileName());
    lblCurrent->setText(QStringLiteral("Flashcard Set:"));
    setSetCommandsEnabled(true);
}

// The last card read, in the question phase, with the Side B button light green as after
// opening a set.
void frmFlash::showLastCardQuestionPhase()
{
    showSideButtonsAfterReading();
    showSide(txtSideA, set_.SideA(set_.CardNumber));
    Label4->setText(QString::number(set_.CardNumber));
    showSetLabels(set_.CardNumber);
}

void frmFlash::closeInputScreen()
{
    hideInputPanel();
    clearCardDisplay();
}

void frmFlash::hideInputPanel()
{
    picCreateForm->setVisible(false);
    lblAddSideA->setVisible(false);
    lblAddSideB->setVisible(false);
    lblCreateFlashcards->setVisible(false);
    txtAddSideA->setVisible(false);
    txtAddSideB->setVisible(false);
    cmdExitSave->setVisible(false);
    cmdSave->setVisible(false);
    setFileCommandsEnabled(true);
}

void frmFlash::clearCardDisplay()
{
    resetSideButtons();
    txtSideA->clear();
    Label4->setText(QStringLiteral("0"));
}

// Both side buttons unusable, in the colours they have when a set has just been opened.
void frmFlash::resetSideButtons()
{
    cmdNextSideA->setEnabled(false);
    setBackColor(cmdNextSideA, Colour::Red);
    cmdNextSideB->setEnabled(false);
    setBackColor(cmdNextSideB, Colour::LightGreen);
}

void frmFlash::hideSetDisplay()
{
    setSetLabelsVisible(false);
    setSetCommandsEnabled(false);
}

void frmFlash::setSetLabelsVisible(bool visible)
{
    lblFileName->setVisible(visible);
    lblCurrent->setVisible(visible);
    lblTotal->setVisible(visible);
    lblTotalRecords->setVisible(visible);
}

void frmFlash::clearEntryBoxes()
{
    txtAddSideA->clear();
    txtAddSideB->clear();
}
