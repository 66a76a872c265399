#include "window/CardTextBox.h"
#include "window/SetFileText.h"
#include "window/frmFlash.h"

#include <QAction>
#include <QLabel>

#include <algorithm>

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

void frmFlash::showSetLabels(int recordCount)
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

namespace {
// What a card box shows of a stored side: only that much is converted for the window.
CardTextBox::ShownSide shownSideOf(std::string_view stored)
{
    const auto whole = static_cast<std::size_t>(CardTextBox::WholeSideLimit);
    std::size_t shown = stored.size() <= whole ? stored.size() : static_cast<std::size_t>(CardTextBox::PartShown);
    // A line break is not cut in two.
    if (shown < stored.size() && shown > 0 && stored[shown - 1] == '\r' && stored[shown] == '\n')
        --shown;
    return {textFromSetFile(stored.substr(0, shown)), static_cast<qsizetype>(stored.size())};
}
} // namespace

void frmFlash::showSide(CardTextBox *box, std::optional<std::string_view> side)
{
    if (side)
        box->showSide(shownSideOf(*side));
}

// The question on display, as stored: the text of the question box, unless it shows only the
// beginning of a long question. That is then the question of the card on display, as long as
// the box shows the beginning of exactly that side; otherwise nothing.
std::optional<std::string> frmFlash::storedQuestionOnDisplay() const
{
    if (txtSideA->showsWholeSide())
        return textForSetFile(txtSideA->cardText());
    const std::optional<std::string_view> question = set_.SideA(set_.CardNumber);
    if (question && txtSideA->showsPartOf(shownSideOf(*question)))
        return std::string(*question);
    return std::nullopt;
}
