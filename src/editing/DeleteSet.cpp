#include "storage/SetFile.h"
#include "window/CardTextBox.h"
#include "window/Dialogs.h"
#include "window/SetFileText.h"
#include "window/frmFlash.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void frmFlash::mnuDeleteSet_Click()
{
    mnuEditFlashcard->setEnabled(false);
    const std::string setFile = set_.SetFileName;
    const MessageAnswer answer = services_.dialogs->messageBox(
        QStringLiteral("Caution! Do You Want To Delete %1 Flashcard Set?").arg(setFileName()), MessageButtons::YesNo,
        MessageIcon::Warning, QStringLiteral("Caution!"));
    if (answer == MessageAnswer::No)
        return;

    // Deleted before anything is emptied, so a file that stays keeps its set open. A file
    // that is already gone leaves nothing to keep open.
    if (removeSetFile(setFile) == storage::DeleteOutcome::Failed) {
        reportFailure(QStringLiteral("The set file %1 could not be deleted, so the set stays open.").arg(setFileName()),
                      QStringLiteral("Not Deleted"));
        return;
    }
    Label4->clear();
    lblCurrent->clear();
    lblFileName->clear();
    services_.dialogs->messageBox(QStringLiteral("Flashcard Set Deleted."), MessageButtons::Ok, MessageIcon::None);
    set_.CardNumber = 0;
    emptyWindowOfDeletedSet();
    set_.clearSlots();
    txtSideB->setEnabled(true);
    set_.SetFileName.clear();
}

void frmFlash::emptyWindowOfDeletedSet()
{
    cmdNextSideA->setEnabled(false);
    cmdNextSideB->setEnabled(false);
    hideStudyBoxes();
    txtSideA->clear();
    txtSideB->clear();
    txtSideB->setEnabled(false);
    stopTimers();
    // The boxes' handlers run with the timers stopped and no card on display; whatever they
    // enable again is disabled below.
    untickStudyBoxes();
    txtJump->clear();
    cmdNextSideA->setEnabled(false);
    cmdNextSideB->setEnabled(false);
    cmdJump->setEnabled(false);
    // The set labels and commands end as after a reading that stopped at an empty record.
    emptyRecordStop();
}

// A set deleted by mistake can still be taken back out of the desktop's trash; where there
// is none, the file is deleted. Either way it leaves the working directory.
storage::DeleteOutcome frmFlash::removeSetFile(const std::string &setFile)
{
    const storage::Presence presence = storage::lookUp(setFile);
    if (presence == storage::Presence::Absent)
        return storage::DeleteOutcome::AlreadyGone;
    // A folder or a special file that took the set's name is not the set: it stays.
    if (presence == storage::Presence::NotOrdinaryFile)
        return storage::DeleteOutcome::Failed;
    if (services_.moveToTrash && services_.moveToTrash(fileNameFromDisk(setFile)) && !storage::exists(setFile))
        return storage::DeleteOutcome::Deleted;
    return storage::deleteFile(setFile);
}
