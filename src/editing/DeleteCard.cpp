#include "storage/SetFile.h"
#include "window/CardTextBox.h"
#include "window/Dialogs.h"
#include "window/IntervalTimer.h"
#include "window/SetFileText.h"
#include "window/frmFlash.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

void frmFlash::mnuFlashcard_Click()
{
    const MessageAnswer answer = services_.dialogs->messageBox(
        QStringLiteral("The Flashcard displayed will be permanently removed. Would you like to continue?"),
        MessageButtons::YesNo, MessageIcon::Warning, QStringLiteral("Caution!"));
    if (answer == MessageAnswer::No)
        return;
    // Read only now: the card deleted is the one on display once the question is answered.
    const std::optional<std::string> question = storedQuestionOnDisplay();
    if (!question) {
        reportFailure(QStringLiteral("The flashcard was not deleted: the question on display could not be found "
                                     "among the cards read from the set file %1.")
                          .arg(setFileName()),
                      QStringLiteral("Not Deleted"));
        return;
    }
    if (!DeleteFlashcard(*question)) {
        reportFailure(
            QStringLiteral("The flashcard was not deleted: the set file %1 could not be rewritten.").arg(setFileName()),
            QStringLiteral("Not Deleted"));
        return;
    }
    mnuEditFlashcard->setEnabled(false);
    services_.dialogs->messageBox(QStringLiteral("Flashcard deleted!"), MessageButtons::Ok, MessageIcon::None);
}

// Takes every record with the question on display out of the set file and reads the set
// back, leaving its last card on display. False when the set file could not be rewritten:
// it is then as it was, and so is the window.
bool frmFlash::DeleteFlashcard(const std::string &question)
{
    if (!storage::removeRecords(set_.SetFileName, storage::RecordKey{question, std::nullopt}))
        return false;

    txtSideA->clear();
    txtSideB->clear();
    const storage::ReadBack reread = storage::readSetBack(set_, storage::StopRule::EmptySideA);
    if (reread.records > 0)
        showCardsReadBack(reread.records);
    // An empty record, or a file that cannot be read, ends the reading as when opening a set.
    if (reread.outcome != storage::ReadBack::Outcome::Completed) {
        stopAtEmptyRecordKeepingAdd();
        return true;
    }
    if (reread.records == 0)
        showEmptySet();
    return true;
}

// Each card read shows itself with both sides and its number, so what stays on display is
// the last card read that has a slot, under the number of the last card read.
void frmFlash::showCardsReadBack(int recordCount)
{
    showSetLabels(recordCount);
    Label4->setText(QString::number(recordCount));
    const int lastShown = std::min(recordCount, storage::FlashcardSet::SlotCount);
    showSide(txtSideA, set_.SideA(lastShown));
    showSide(txtSideB, set_.SideB(lastShown));
}

// Cards can still be added to what was read before the empty record.
void frmFlash::stopAtEmptyRecordKeepingAdd()
{
    const bool addWasEnabled = mnuAddFlashcard->isEnabled();
    emptyRecordStop();
    mnuAddFlashcard->setEnabled(addWasEnabled);
}

// The set is still in use, with no card: its labels stay and cards can be added to it.
void frmFlash::showEmptySet()
{
    txtSideA->clear();
    txtSideB->clear();
    mnuFlashcard->setEnabled(false);
    mnuDeleteSet->setEnabled(false);
    mnuPrint->setEnabled(false);
    resetSideButtons();
    Label4->setText(QStringLiteral("0"));
    setSetLabelsVisible(true);
    lblTotalRecords->setText(QString::number(set_.CardNumber));
    cmdJump->setVisible(false);
    txtJump->setVisible(false);
    hideStudyBoxes();
    // Unticked after the card boxes are empty and both side buttons disabled, so a strobe
    // that stops here finds no card to go back to.
    untickStudyBoxes();
    stopTimers();
    // A strobe stopped by the unticking enables printing again; with no card left there is
    // nothing to print.
    mnuPrint->setEnabled(false);
}

void frmFlash::hideStudyBoxes()
{
    Check1->setVisible(false);
    Check2->setVisible(false);
    Check3->setVisible(false);
}
