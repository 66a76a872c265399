#include "editing/FailureReason.h"
#include "storage/SetFile.h"
#include "window/CardTextBox.h"
#include "window/Dialogs.h"
#include "window/PictureArea.h"
#include "window/SetFileText.h"
#include "window/frmFlash.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString SetFileExtension = QStringLiteral(".dfc");
const QString NotCreatedTitle = QStringLiteral("Not Created");

// Set files are kept by bare name in the working folder: a name that would reach into
// another folder, or name a folder itself, cannot be one.
bool leavesWorkingFolder(const QString &name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".")
           || name == QLatin1String("..");
}

} // namespace

void frmFlash::mnuCreatGame_Click()
{
    const QString name = services_.dialogs->inputBox(QStringLiteral("Give your flashcard set a name and click OK"),
                                                     QStringLiteral("Flashcard Set Name"));
    if (name.isEmpty())
        return;
    if (leavesWorkingFolder(name)) {
        reportFailure(QStringLiteral("A set name cannot contain / or \\ and cannot be . or .. because every set is a "
                                     "file in the working folder. Please choose another name."),
                      NotCreatedTitle);
        return;
    }

    // The name is used as typed; ".dfc" is added even when it is already there.
    const QString fileName = name + SetFileExtension;
    const std::string setFile = fileNameForDisk(fileName);
    // A name that cannot even be looked up is asked about as if it were taken. A name taken by
    // a folder or a special file, or one too long for a file, cannot become a set: creating it
    // is refused below with the reason.
    const storage::Presence presence = storage::lookUp(setFile);
    if (presence == storage::Presence::Present || presence == storage::Presence::Unknown) {
        if (askToAddToExistingSet())
            startInputScreenFor(setFile);
        return;
    }
    // Cards typed into a set that has no file would have nowhere to go.
    const storage::FileOutcome created = storage::createEmpty(setFile);
    if (!created.done()) {
        reportFailure(
            withReason(QStringLiteral("The set file %1 could not be created.").arg(fileName), created.error, fileName),
            NotCreatedTitle);
        return;
    }
    startInputScreenFor(setFile);
}

bool frmFlash::askToAddToExistingSet()
{
    return services_.dialogs->messageBox(
               QStringLiteral("That file already exists. Would you like to add more flashcards to it?"),
               MessageButtons::YesNo, MessageIcon::Question, QStringLiteral("Please Reply"))
           == MessageAnswer::Yes;
}

void frmFlash::startInputScreenFor(const std::string &setFile)
{
    set_.SetFileName = setFile;
    enterInputScreen();
}

void frmFlash::enterInputScreen()
{
    cmdEditSave->setVisible(false);
    lblEditFlashcard->setVisible(false);
    // The card boxes are empty before the strobe boxes are unticked, so a strobe that stops
    // here finds no card on display.
    txtSideA->clear();
    txtSideB->clear();
    hideStudyControls();
    showEntryPanel();
    lblCreateFlashcards->setVisible(true);
    txtAddSideA->setVisible(true);
    txtAddSideB->setVisible(true);
    cmdExitSave->setVisible(true);
    cmdSave->setVisible(true);
    setFileCommandsEnabled(false);
    txtAddSideA->setFocus();
}

// Unticking runs the boxes' own handlers: that is what stops a running strobe and turns
// shuffle off when the input or edit screen comes up.
void frmFlash::hideStudyControls()
{
    Check1->setChecked(false);
    Check1->setVisible(false);
    Check2->setChecked(false);
    Check2->setVisible(false);
    Check3->setChecked(false);
    Check3->setVisible(false);
    cmdJump->setVisible(false);
    txtJump->clear();
    txtJump->setVisible(false);
}

void frmFlash::showEntryPanel()
{
    picCreateForm->setVisible(true);
    lblAddSideA->setVisible(true);
    lblAddSideB->setVisible(true);
}

void frmFlash::setFileCommandsEnabled(bool enabled)
{
    mnuCreatGame->setEnabled(enabled);
    mnuOpenGame->setEnabled(enabled);
}

void frmFlash::reportFailure(const QString &prompt, const QString &title)
{
    services_.dialogs->messageBox(prompt, MessageButtons::Ok, MessageIcon::Error, title);
}
