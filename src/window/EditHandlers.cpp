#include "platform/Dialogs.h"
#include "platform/SetFileText.h"
#include "widgets/CardTextBox.h"
#include "window/FailureReason.h"
#include "window/MainWindow.h"
#include "window/ReviewCommands.h"
#include "window/SetFollower.h"

#include <QLabel>
#include <QLineEdit>

// The edit screen: the card on display changed and written back as the set's last card.

void MainWindow::onEditCard()
{
    // The card on display must be the one the file holds.
    if (setFollower_->viewIsStale())
        return;
    // The entry boxes would have to hold the whole side, and a side cut to fit them would be
    // saved cut: such a card is not edited at all.
    if (!session_.refusalForShownCard() && !entryBoxesHoldWhole(session_.display(), session_.encoding())) {
        services_.dialogs->messageBox(
            tr("This flashcard is too long to edit: a side of more than %Ln characters cannot be shown "
               "whole in the edit boxes. The flashcard stays as it is.",
               nullptr, static_cast<int>(CardTextBox::WholeSideLimit)),
            MessageButtons::Ok, MessageIcon::Information, tr("Too Long To Edit"));
        return;
    }
    if (refusedForShownCard(session_.beginEdit()))
        return;
    sideAEntry->setPlainText(editOldSideA());
    sideBEntry->setPlainText(editOldSideB());
    untickStudyBoxes();
    jumpEntry->clear();
    state_.screen = Screen::Edit;
    state_.studyBoxesShown = false;
    state_.jumpShown = false;
    state_.editOffered = false;
    state_.setCommands = SetCommands::None;
    showScreenState();
    sideAEntry->setFocus();
}

void MainWindow::onSaveEdit()
{
    const std::optional<std::pair<std::string, std::string>> sides = storableSides();
    if (!sides)
        return;
    const std::string oldQuestion = session_.editedCard().sideA();
    const study::CardResult result = session_.saveEdit(sides->first, sides->second);
    switch (result.outcome) {
    case study::CardOutcome::EmptySide:
        services_.dialogs->messageBox(tr("Both Side A and Side B must contain content. Click the exit "
                                         "button to leave without making changes."),
                                      MessageButtons::Ok, MessageIcon::Error, tr("Important"));
        return;
    case study::CardOutcome::Duplicate:
    case study::CardOutcome::DuplicateCheckFailed:
        reportWriteFailure(result, QString());
        return;
    case study::CardOutcome::WriteFailed:
        // Nothing was written: the edit screen stays with what was typed.
        reportWriteFailure(result, tr("Your changes were not saved: they could not be written to the set "
                                      "file %1, which still holds the flashcard as it was.")
                                       .arg(setFileName()));
        return;
    case study::CardOutcome::NotFound:
        // Nothing was written: the card as it was shown is no longer in the file.
        report(tr("Your changes were not saved: the set file %1 no longer holds the flashcard as it was "
                  "shown. It was changed by another program.")
                   .arg(setFileName()),
               tr("Not Saved"));
        return;
    case study::CardOutcome::Edited:
        reviewCommands_->cardEdited(oldQuestion, sides->first, session_.encoding());
        clearEntryBoxes();
        reportEdit(result);
        break;
    default:
        break;
    }
    showSetAfterEdit();
}

// The edited card is in the file, in the old one's place.
void MainWindow::reportEdit(const study::CardResult &result)
{
    if (result.outcome == study::CardOutcome::Edited && result.error) {
        // Edited, but not known to be on the disk: that is no plain success.
        services_.dialogs->messageBox(withReason(tr("Your flashcard was edited."), result.error, setFileName()),
                                      MessageButtons::Ok, MessageIcon::Warning, notFlushedTitle());
    } else if (result.hiddenBehindBlankLine) {
        services_.dialogs->messageBox(
            tr("Your flashcard was edited, but the set file %1 holds a blank line or a card without a "
               "question before it, so the edited card will not be shown when the set is opened.")
                .arg(setFileName()),
            MessageButtons::Ok, MessageIcon::Warning, tr("Flashcard Hidden"));
    } else {
        services_.dialogs->messageBox(
            tr("Your Flashcard Was Edited Successfully In Flashard Set %1").arg(setFileName()), MessageButtons::Ok,
            MessageIcon::None);
    }
}

// Every record is read back, and the last one, the edited card after a change, is shown with
// both sides.
void MainWindow::showSetAfterEdit()
{
    session_.showSetAfterEdit();
    const storage::CardCount count = session_.lastReadBack().records;
    state_.screen = Screen::Study;
    setSetLabelsShown(true);
    showSetCaptions(count);
    state_.setCommands = SetCommands::All;
    showCardNumber(count);
    showCardArea();
    clearEntryBoxes();
    showScreenState();
}

// The boxes held the card being edited, which is not typed text to keep for the input screen.
void MainWindow::onExitEditScreen()
{
    const study::ReloadOutcome outcome = session_.reloadAfterEdit();
    clearEntryBoxes();
    leaveInputScreen(outcome);
}

bool MainWindow::refusedForShownCard(const std::optional<study::CardOutcome> &refusal)
{
    if (refusal == study::CardOutcome::NoCardShown) {
        services_.dialogs->messageBox(tr("No flashcard is on display: there is nothing to change or "
                                         "delete."),
                                      MessageButtons::Ok, MessageIcon::Information, tr("No Flashcard"));
        return true;
    }
    if (refusal == study::CardOutcome::CardNotLoaded) {
        services_.dialogs->messageBox(
            tr("Flashcard %1 cannot be changed or deleted: only the first 1000 flashcards of a set can be "
               "shown, and the card boxes still show flashcard 1000. Nothing was changed.")
                .arg(session_.cardNumber()),
            MessageButtons::Ok, MessageIcon::Information, tr("Flashcard Not Loaded"));
        return true;
    }
    return false;
}

bool MainWindow::entryBoxesHoldWhole(const study::CardDisplay &card, storage::SetEncoding encoding)
{
    return textLengthOf(card.sideA(), encoding) <= CardTextBox::WholeSideLimit
           && textLengthOf(card.sideB(), encoding) <= CardTextBox::WholeSideLimit;
}
