#include "storage/SetFile.h"
#include "window/CardTextBox.h"
#include "window/Dialogs.h"
#include "window/SetFileText.h"
#include "window/frmFlash.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

void frmFlash::mnuEditFlashcard_Click()
{
    // The entry boxes would have to hold the whole side, and a side cut to fit them would be
    // saved cut: such a card is not edited at all.
    if (!txtSideA->showsWholeSide() || !txtSideB->showsWholeSide()) {
        const QLocale locale;
        services_.dialogs->messageBox(
            QStringLiteral("This flashcard is too long to edit: a side of more than %1 characters cannot be shown "
                           "whole in the edit boxes. The flashcard stays as it is.")
                .arg(locale.toString(CardTextBox::WholeSideLimit)),
            MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Too Long To Edit"));
        return;
    }
    EditOldSideA = txtSideA->cardText();
    EditOldSideB = txtSideB->cardText();
    txtAddSideA->setPlainText(EditOldSideA);
    txtAddSideB->setPlainText(EditOldSideB);
    hideStudyControls();
    showEntryPanel();
    lblCreateFlashcards->setVisible(false);
    txtAddSideA->setVisible(true);
    txtAddSideA->setFocus();
    txtAddSideB->setVisible(true);
    cmdEditSave->setVisible(true);
    cmdEditExit->setVisible(true);
    lblEditFlashcard->setVisible(true);
    disableCardCommands();
    setFileCommandsEnabled(false);
}

void frmFlash::cmdEditSave_Click()
{
    const QString sideA = txtAddSideA->cardText();
    const QString sideB = txtAddSideB->cardText();
    if (!sidesAreStorable(sideA, sideB))
        return;
    // Upper-cased window text, as the duplicate scan compares: a question changed only in
    // case would find the card's own record.
    const bool questionChanged = sideA.toUpper() != EditOldSideA.toUpper();
    if (!sideA.isEmpty() && !sideB.isEmpty() && questionChanged && !questionIsNew(sideA))
        return;
    if (sideA.isEmpty() || sideB.isEmpty()) {
        services_.dialogs->messageBox(QStringLiteral("Both Side A and Side B must contain content. Click the exit "
                                                     "button to leave without making changes."),
                                      MessageButtons::Ok, MessageIcon::Error, QStringLiteral("Important"));
        return;
    }
    if (!writeEditedCard(storedSide(sideA), storedSide(sideB)))
        return;
    showSetAfterEdit();
}

// The edited card goes to the end of the file and its old record comes out. Which sides
// changed is decided on the stored forms, so a double quote typed where the card holds two
// apostrophes is no change. False when nothing could be written: the edit screen stays.
bool frmFlash::writeEditedCard(const std::string &sideA, const std::string &sideB)
{
    const std::string oldSideA = textForSetFile(EditOldSideA);
    const std::string oldSideB = textForSetFile(EditOldSideB);
    if (sideA == oldSideA && sideB == oldSideB)
        return true;

    if (!storage::appendRecord(set_.SetFileName, sideA, sideB)) {
        reportFailure(QStringLiteral("Your changes were not saved: they could not be written to the set file %1, "
                                     "which still holds the flashcard as it was.")
                          .arg(setFileName()),
                      QStringLiteral("Not Saved"));
        return false;
    }
    clearEntryBoxes();

    // With side A unchanged the new record carries it too, and other cards may share the old
    // answer: only both old sides single out the old record then.
    const storage::RecordKey oldRecord =
        sideA == oldSideA ? storage::RecordKey{oldSideA, oldSideB} : storage::RecordKey{oldSideA, std::nullopt};
    if (storage::removeRecords(set_.SetFileName, oldRecord)) {
        services_.dialogs->messageBox(QStringLiteral("Your Flashcard Was Edited Successfully In Flashard Set ")
                                          + setFileName(),
                                      MessageButtons::Ok, MessageIcon::None);
    } else {
        services_.dialogs->messageBox(
            QStringLiteral("Your edited flashcard was saved, but its old version could not be removed: the set file "
                           "%1 now holds both versions.")
                .arg(setFileName()),
            MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Old Version Kept"));
    }
    return true;
}

// Every record is read back, and the last one, the edited card after a change, is shown
// with both sides.
void frmFlash::showSetAfterEdit()
{
    const storage::ReadBack reread = storage::readSetBack(set_, storage::StopRule::Never);
    const int count = reread.records;
    set_.TotalCards = count;
    hideEditPanel();
    lblEditFlashcard->setVisible(false);
    cmdEditSave->setVisible(false);
    showSetLabels(count);
    Label4->setText(QString::number(count));
    showSide(txtSideA, set_.SideA(count));
    showSide(txtSideB, set_.SideB(count));
    clearEntryBoxes();
}

void frmFlash::cmdEditExit_Click()
{
    if (recreateMissingSetFile()) {
        closeEditScreen();
        return;
    }

    const storage::ReadBack reread = storage::readSetBack(set_, storage::StopRule::BlankRecord);
    // Every card read sets the same labels, so setting them once for the count is the same.
    if (reread.records > 0)
        showSetLabels(reread.records);
    // A blank record, or a file that cannot be read, leaves no card to show.
    if (reread.outcome != storage::ReadBack::Outcome::Completed) {
        closeEditScreen();
        return;
    }
    if (reread.records == 0)
        set_.CardNumber = 1;
    txtSideB->clear();
    showLastCardQuestionPhase();
    hideEditPanel();
    clearEntryBoxes();
}

void frmFlash::closeEditScreen()
{
    cmdEditExit->setVisible(false);
    closeInputScreen();
}

void frmFlash::hideEditPanel()
{
    cmdEditExit->setVisible(false);
    hideInputPanel();
}
