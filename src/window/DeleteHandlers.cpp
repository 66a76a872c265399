#include "platform/Dialogs.h"
#include "platform/SetFileText.h"
#include "widgets/ElidingLabel.h"
#include "window/FailureReason.h"
#include "window/MainWindow.h"
#include "window/RecentSets.h"
#include "window/ReviewCommands.h"
#include "window/SetFollower.h"

#include <QLabel>
#include <QLineEdit>

#include <functional>

// Deleting the card on display, and deleting the whole set.

void MainWindow::onDeleteCard()
{
    // The card the user is asked about is the one the file holds, and still is when the
    // answer comes.
    if (setFollower_->viewIsStale() || refusedForShownCard(session_.refusalForShownCard()))
        return;
    const MessageAnswer answer = services_.dialogs->messageBox(
        tr("The Flashcard displayed will be permanently removed. Would you like to continue?"),
        MessageButtons::YesNoDefaultNo, MessageIcon::Warning, tr("Caution!"));
    if (answer == MessageAnswer::No || setFollower_->viewIsStale())
        return;
    const std::string deletedQuestion = session_.display().sideA();
    const study::CardResult result = session_.deleteShownCard();
    if (result.outcome == study::CardOutcome::Removed)
        reviewCommands_->cardDeleted(deletedQuestion, session_.encoding());
    if (result.outcome == study::CardOutcome::WriteFailed) {
        report(
            withReason(tr("The flashcard was not deleted: the set file %1 could not be rewritten.").arg(setFileName()),
                       result.error, setFileName()),
            tr("Not Deleted"));
        return;
    }
    // A card no record holds any more was not deleted either: the set file changed meanwhile.
    if (result.outcome == study::CardOutcome::NotFound) {
        report(tr("The flashcard was not deleted: the set file %1 no longer holds the flashcard as it "
                  "was shown. It was changed by another program.")
                   .arg(setFileName()),
               tr("Not Deleted"));
        return;
    }
    if (refusedForShownCard(result.outcome))
        return;

    showCardArea();
    const storage::ReadBack &reread = session_.lastReadBack();
    if (reread.records > 0)
        showCardsReadBack();
    // An empty record, or a file that cannot be read, ends the reading as when opening a set;
    // cards can still be added to what was read before it.
    if (reread.outcome != storage::ReadBack::Outcome::Completed) {
        blankSetCaptions();
        state_.setCommands = SetCommands::AddOnly;
    } else if (reread.records == 0) {
        showEmptySet();
    }
    state_.editOffered = false;
    showScreenState();
    // Deleted, but not known to be on the disk: that is no plain success.
    if (result.error) {
        services_.dialogs->messageBox(withReason(tr("The flashcard was deleted."), result.error, setFileName()),
                                      MessageButtons::Ok, MessageIcon::Warning, notFlushedTitle());
        return;
    }
    services_.dialogs->messageBox(tr("Flashcard deleted!"), MessageButtons::Ok, MessageIcon::None);
}

// Each card read shows itself with both sides and its number, so what stays on display is the
// last card read that has a slot, under the number of the last card read.
void MainWindow::showCardsReadBack()
{
    const storage::CardCount count = session_.lastReadBack().records;
    setSetLabelsShown(true);
    showSetCaptions(count);
    state_.setCommands = SetCommands::All;
    showCardNumber(count);
}

// The set is still in use, with no card: its labels stay and cards can be added to it.
void MainWindow::showEmptySet()
{
    state_.setCommands = SetCommands::AddOnly;
    state_.studyBoxesShown = false;
    state_.jumpShown = false;
    colourSideButtons(SideButtonLook::Reset);
    showCardNumber(0);
    setSetLabelsShown(true);
    cardCountLabel->setText(QString::number(session_.cardNumber()));
    // Unticked with no card on display, so a strobe that stops here finds no card to go back to.
    untickStudyBoxes();
    strobe_->stop();
}

void MainWindow::onDeleteSet()
{
    state_.editOffered = false;
    showScreenState();
    const MessageAnswer answer =
        services_.dialogs->messageBox(tr("Caution! Do You Want To Delete %1 Flashcard Set?").arg(setFileName()),
                                      MessageButtons::YesNoDefaultNo, MessageIcon::Warning, tr("Caution!"));
    if (answer == MessageAnswer::No)
        return;

    const QString deletedName = setFileName();
    const std::string deletedFile = session_.setFileName();
    const QString deletedPath = setPath();
    std::function<bool(const std::string &)> moveToTrash;
    if (services_.moveToTrash)
        moveToTrash = [this](const std::string &file) { return services_.moveToTrash(fileNameFromDisk(file)); };
    // Deleted before anything is emptied, so a file that stays keeps its set open.
    study::DeleteSetOutcome outcome = session_.deleteSet(moveToTrash);
    bool deletedForGood = !moveToTrash;
    if (outcome == study::DeleteSetOutcome::NotTrashed) {
        if (!confirmDeletingForGood(deletedName))
            return;
        deletedForGood = true;
        outcome = session_.deleteSet(nullptr);
    }
    if (outcome == study::DeleteSetOutcome::Failed) {
        report(tr("The set file %1 could not be deleted, so the set stays open.").arg(deletedName), tr("Not Deleted"));
        return;
    }
    // The review log goes where the set went: to the trash, or for good.
    reviewCommands_->setDeleted(deletedFile, outcome == study::DeleteSetOutcome::Deleted && !deletedForGood
                                                 ? moveToTrash
                                                 : std::function<bool(const std::string &)>());
    recentSets_->forget(deletedPath);
    setCardNumberText(QString());
    setCaptionLabel->clear();
    setNameLabel->setWholeText(QString());
    services_.dialogs->messageBox(tr("Flashcard Set Deleted."), MessageButtons::Ok, MessageIcon::None);
    emptyWindowOfDeletedSet();
}

// A set that the trash did not take (there is none, or the set lies on another device) could
// not be restored once deleted: the user decides.
bool MainWindow::confirmDeletingForGood(const QString &setName)
{
    return services_.dialogs->messageBox(
               tr("The set file %1 cannot be moved to the trash. Do you want to delete it for good?").arg(setName),
               MessageButtons::YesNoDefaultNo, MessageIcon::Warning, tr("Caution!"))
           == MessageAnswer::Yes;
}

void MainWindow::emptyWindowOfDeletedSet()
{
    state_.screen = Screen::NoSet;
    state_.studyBoxesShown = false;
    showCardArea();
    strobe_->stop();
    // The boxes' handlers run with no card on display: they stop a strobe and start nothing.
    untickStudyBoxes();
    jumpEntry->clear();
    // The set labels and commands end as after a reading that stopped at an empty record.
    blankSetCaptions();
    state_.setCommands = SetCommands::None;
    showScreenState();
}
