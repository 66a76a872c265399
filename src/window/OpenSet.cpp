#include "storage/SetFile.h"
#include "window/CardTextBox.h"
#include "window/ControlLook.h"
#include "window/Dialogs.h"
#include "window/OpenFileDialog.h"
#include "window/SetFileText.h"
#include "window/frmFlash.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Set files are addressed by bare name in the working directory: whatever folder the
// dialog was in, only the name after the last folder separator counts.
QString bareFileName(const QString &path)
{
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

constexpr int LongFileNamesFlag = 0x200000;
constexpr int LongestFileName = 3000;

} // namespace

void frmFlash::mnuOpenGame_Click()
{
    txtSideA->clear();
    txtSideB->clear();
    set_.CardNumber = 0;
    // Unticking runs the boxes' handlers: a running strobe ends here, shuffle goes off.
    untickStudyBoxes();
    txtJump->clear();
    mnuEditFlashcard->setEnabled(false);

    cdlCommon->request.initialFolder = services_.applicationFolder;
    cdlCommon->request.filter = QStringLiteral("Flashcard Set (*.dfc)|*.dfc|");
    cdlCommon->request.flags = LongFileNamesFlag;
    cdlCommon->request.maxFileNameLength = LongestFileName;
    cdlCommon->showOpen();
    if (cdlCommon->fileName.isEmpty())
        return;

    set_.SetFileName = fileNameForDisk(bareFileName(cdlCommon->fileName));
    if (!storage::exists(set_.SetFileName)) {
        refuseMissingSet();
        return;
    }

    const storage::ReadBack loaded = LoadSet();
    if (loaded.outcome != storage::ReadBack::Outcome::Completed)
        return;
    if (loaded.records > 0)
        showFirstCard();
    else
        askToAddToEmptySet();
}

void frmFlash::untickStudyBoxes()
{
    Check1->setChecked(false);
    Check2->setChecked(false);
    Check3->setChecked(false);
}

void frmFlash::refuseMissingSet()
{
    services_.dialogs->messageBox(QStringLiteral("File does not exist or is located in another directory."),
                                  MessageButtons::Ok, MessageIcon::None);
    showNoSetScreen();
    update();
}

void frmFlash::showNoSetScreen()
{
    hideSetDisplay();
    cmdNextSideA->setEnabled(false);
    cmdNextSideB->setEnabled(false);
    // The resets before the dialog have already unticked the boxes and emptied the jump entry.
    hideStudyControls();
    Label4->setText(QStringLiteral("0"));
}

void frmFlash::showFirstCard()
{
    showSideButtonsAfterReading();
    showStudyControls();
    cmdJump->setEnabled(true);
    set_.CardNumber = 1;
    showSide(txtSideA, set_.SideA(1));
    Label4->setText(QString::number(set_.CardNumber));
    lblTotal->setVisible(true);
    lblTotalRecords->setVisible(true);
    update();
}

// The question phase as a set has just been read: the Side B button light green, not green,
// until the first step of the user recolours it.
void frmFlash::showSideButtonsAfterReading()
{
    cmdNextSideA->setEnabled(false);
    setBackColor(cmdNextSideA, Colour::Red);
    cmdNextSideB->setEnabled(true);
    setBackColor(cmdNextSideB, Colour::LightGreen);
}

void frmFlash::showStudyControls()
{
    Check1->setVisible(true);
    Check2->setVisible(true);
    Check3->setVisible(true);
    cmdJump->setVisible(true);
    txtJump->setVisible(true);
}

void frmFlash::askToAddToEmptySet()
{
    const MessageAnswer answer = services_.dialogs->messageBox(
        QStringLiteral("There are no flashcards in this file. Would you like to add to it?"), MessageButtons::YesNo,
        MessageIcon::Question, QStringLiteral("Please Reply"));
    if (answer == MessageAnswer::No) {
        txtSideA->clear();
        txtSideB->clear();
        showNoSetScreen();
        return;
    }
    enterInputScreen();
    setSetCommandsEnabled(false);
    cmdEditExit->setVisible(false);
}
