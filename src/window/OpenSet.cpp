#include "window/frmFlash.h"

#include "storage/SetFile.h"
#include "window/CardTextBox.h"
#include "window/ControlLook.h"
#include "window/Dialogs.h"
#include "window/OpenFileDialog.h"
#include "window/SetFileText.h"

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
    setSetCommandsEnabled(false);
    cmdNextSideA->setEnabled(false);
    cmdNextSideB->setEnabled(false);
    for (QWidget *control : std::initializer_list<QWidget *>{Check1, Check2, Check3, cmdJump, txtJump, lblCurrent,
                                                            lblFileName, lblTotal, lblTotalRecords})
        control->setVisible(false);
    Label4->setText(QStringLiteral("0"));
}

void frmFlash::showFirstCard()
{
    cmdNextSideA->setEnabled(false);
    setBackColor(cmdNextSideA, Colour::Red);
    cmdNextSideB->setEnabled(true);
    setBackColor(cmdNextSideB, Colour::LightGreen);
    Check1->setVisible(true);
    Check2->setVisible(true);
    Check3->setVisible(true);
    cmdJump->setEnabled(true);
    cmdJump->setVisible(true);
    txtJump->setVisible(true);
    set_.CardNumber = 1;
    showSide(txtSideA, set_.SideA(1));
    Label4->setText(QString::number(set_.CardNumber));
    lblTotal->setVisible(true);
    lblTotalRecords->setVisible(true);
    update();
}

void frmFlash::askToAddToEmptySet()
{
    const MessageAnswer answer = services_.dialogs->messageBox(
        QStringLiteral("There are no flashcards in this file. Would you like to add to it?"), MessageButtons::YesNo,
        MessageIcon::Question, QStringLiteral("Please Reply"));
    txtSideA->clear();
    txtSideB->clear();
    untickStudyBoxes();
    txtJump->clear();
    if (answer == MessageAnswer::No) {
        showNoSetScreen();
        return;
    }
    enterInputScreen();
    mnuFlashcard->setEnabled(false);
    mnuAddFlashcard->setEnabled(false);
    mnuDeleteSet->setEnabled(false);
    mnuPrint->setEnabled(false);
    cmdEditExit->setVisible(false);
}
