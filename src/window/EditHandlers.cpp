#include "platform/Dialogs.h"
#include "platform/SetFileText.h"
#include "widgets/CardTextBox.h"
#include "window/FailureReason.h"
#include "window/MainWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

// The edit screen: the card on display changed and written back as the set's last card.

void MainWindow::onEditCard()
{
    // The entry boxes would have to hold the whole side, and a side cut to fit them would be
    // saved cut: such a card is not edited at all.
    if (!session_.refusalForShownCard() && !entryBoxesHoldWhole(session_.display())) {
        services_.dialogs->messageBox(
            QStringLiteral("This flashcard is too long to edit: a side of more than %1 characters cannot be shown "
                           "whole in the edit boxes. The flashcard stays as it is.")
                .arg(QLocale().toString(CardTextBox::WholeSideLimit)),
            MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Too Long To Edit"));
        return;
    }
    if (refusedForShownCard(session_.beginEdit()))
        return;
    sideAEntry->setPlainText(textFromSetFile(session_.editedCard().sideA()));
    sideBEntry->setPlainText(textFromSetFile(session_.editedCard().sideB()));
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
    const study::CardResult result = session_.saveEdit(sides->first, sides->second);
    switch (result.outcome) {
    case study::CardOutcome::EmptySide:
        services_.dialogs->messageBox(QStringLiteral("Both Side A and Side B must contain content. Click the exit "
                                                     "button to leave without making changes."),
                                      MessageButtons::Ok, MessageIcon::Error, QStringLiteral("Important"));
        return;
    case study::CardOutcome::Duplicate:
    case study::CardOutcome::DuplicateCheckFailed:
        reportWriteFailure(result, QString());
        return;
    case study::CardOutcome::WriteFailed:
        // Nothing was written: the edit screen stays with what was typed.
        reportWriteFailure(result, QStringLiteral("Your changes were not saved: they could not be written to the set "
                                                  "file %1, which still holds the flashcard as it was.")
                                       .arg(setFileName()));
        return;
    case study::CardOutcome::Edited:
    case study::CardOutcome::OldVersionKept:
        clearEntryBoxes();
        reportEdit(result);
        break;
    default:
        break;
    }
    showSetAfterEdit();
}

// The edited card is in the file; what became of its old version is told as it is.
void MainWindow::reportEdit(const study::CardResult &result)
{
    if (result.outcome == study::CardOutcome::OldVersionKept && result.error) {
        services_.dialogs->messageBox(
            withReason(QStringLiteral("Your edited flashcard was saved, but its old version could not be removed: the "
                                      "set file %1 now holds both versions.")
                           .arg(setFileName()),
                       result.error, setFileName()),
            MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Old Version Kept"));
    } else if (result.outcome == study::CardOutcome::OldVersionKept) {
        // No record held the old version any more: another program changed the file.
        services_.dialogs->messageBox(
            QStringLiteral("Your edited flashcard was saved, but its old version was no longer in the set file %1: "
                           "another program changed the file.")
                .arg(setFileName()),
            MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Old Version Not Found"));
    } else if (result.hiddenBehindBlankLine) {
        services_.dialogs->messageBox(
            QStringLiteral("Your flashcard was edited, but the set file %1 holds a blank line or a card without a "
                           "question before it, so the edited card will not be shown when the set is opened.")
                .arg(setFileName()),
            MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Flashcard Hidden"));
    } else {
        services_.dialogs->messageBox(QStringLiteral("Your Flashcard Was Edited Successfully In Flashard Set ")
                                          + setFileName(),
                                      MessageButtons::Ok, MessageIcon::None);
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

void MainWindow::onExitEditScreen()
{
    leaveInputScreen(session_.reloadAfterEdit());
}

bool MainWindow::refusedForShownCard(const std::optional<study::CardOutcome> &refusal)
{
    if (refusal == study::CardOutcome::NoCardShown) {
        services_.dialogs->messageBox(QStringLiteral("No flashcard is on display: there is nothing to change or "
                                                     "delete."),
                                      MessageButtons::Ok, MessageIcon::Information, QStringLiteral("No Flashcard"));
        return true;
    }
    if (refusal == study::CardOutcome::CardNotLoaded) {
        services_.dialogs->messageBox(
            QStringLiteral("Flashcard %1 cannot be changed or deleted: only the first 1000 flashcards of a set can be "
                           "shown, and the card boxes still show flashcard 1000. Nothing was changed.")
                .arg(session_.cardNumber()),
            MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Flashcard Not Loaded"));
        return true;
    }
    return false;
}

bool MainWindow::entryBoxesHoldWhole(const study::CardDisplay &card)
{
    return characterCount(card.sideA()) <= CardTextBox::WholeSideLimit
           && characterCount(card.sideB()) <= CardTextBox::WholeSideLimit;
}
