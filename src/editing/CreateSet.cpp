#include "window/frmFlash.h"

#include "window/CardTextBox.h"
#include "window/PictureArea.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void frmFlash::mnuCreatGame_Click()
{
}

void frmFlash::enterInputScreen()
{
    cmdEditSave->setVisible(false);
    lblEditFlashcard->setVisible(false);
    // The card boxes are empty before the strobe boxes are unticked, so a strobe that stops
    // here finds no card on display.
    txtSideA->clear();
    txtSideB->clear();
    Check1->setChecked(false);
    Check1->setVisible(false);
    Check2->setChecked(false);
    Check2->setVisible(false);
    Check3->setChecked(false);
    Check3->setVisible(false);
    cmdJump->setVisible(false);
    txtJump->clear();
    txtJump->setVisible(false);
    picCreateForm->setVisible(true);
    lblAddSideA->setVisible(true);
    lblAddSideB->setVisible(true);
    lblCreateFlashcards->setVisible(true);
    txtAddSideA->setVisible(true);
    txtAddSideB->setVisible(true);
    cmdExitSave->setVisible(true);
    cmdSave->setVisible(true);
    mnuCreatGame->setEnabled(false);
    mnuOpenGame->setEnabled(false);
    txtAddSideA->setFocus();
}
