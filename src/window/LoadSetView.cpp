#include "window/CardTextBox.h"
#include "window/SetFileText.h"
#include "window/frmFlash.h"

#include <QAction>
#include <QLabel>

storage::ReadBack frmFlash::LoadSet()
{
    const storage::ReadBack result = storage::loadSet(set_);
    // Every record read sets the same labels and items: done once, for the last count.
    if (result.records > 0)
        showSetLabels(result.records);
    if (result.outcome != storage::ReadBack::Outcome::Completed)
        emptyRecordStop();
    return result;
}

void frmFlash::showSetLabels(storage::CardCount recordCount)
{
    setSetLabelsVisible(true);
    showSetCaptions(recordCount);
}

void frmFlash::emptyRecordStop()
{
    lblCurrent->clear();
    lblFileName->clear();
    lblTotal->setVisible(false);
    Label4->clear();
    lblTotalRecords->clear();
    setSetCommandsEnabled(false);
}

void frmFlash::setSetCommandsEnabled(bool enabled)
{
    mnuFlashcard->setEnabled(enabled);
    mnuAddFlashcard->setEnabled(enabled);
    mnuDeleteSet->setEnabled(enabled);
    mnuPrint->setEnabled(enabled);
}

QString frmFlash::setFileName() const
{
    return fileNameFromDisk(set_.SetFileName);
}

void frmFlash::showSide(CardTextBox *box, const std::optional<std::string> &side)
{
    if (side)
        box->setPlainText(textFromSetFile(*side));
}
