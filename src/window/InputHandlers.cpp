#include "platform/Dialogs.h"
#include "platform/SetFileText.h"
#include "storage/RecordWriter.h"
#include "widgets/CardTextBox.h"
#include "window/FailureReason.h"
#include "window/MainWindow.h"
#include "window/RecentSets.h"
#include "window/ReviewCommands.h"
#include "window/SetFollower.h"
#include "window/Utf8Conversion.h"

#include <QLabel>
#include <QLineEdit>

// Creating a set, and the input screen that adds cards to a set.

namespace {

// Titles shared by several boxes; translated when asked for, once the language is known.
QString addFlashcardsTitle()
{
    return MainWindow::tr("Add Flashcards");
}

QString notSavedTitle()
{
    return MainWindow::tr("Not Saved");
}

QString notCreatedTitle()
{
    return MainWindow::tr("Not Created");
}

std::string storedSide(const QString &typed, storage::SetEncoding encoding)
{
    return storage::substituteQuotes(textForSetFile(typed, encoding));
}

} // namespace

void MainWindow::onCreateSet()
{
    const QString name = services_.dialogs->inputBox(tr("Give your flashcard set a name and click OK"),
                                                     tr("Flashcard Set Name"), QString());
    if (name.isEmpty())
        return;
    const std::string nameOnDisk = fileNameForDisk(name);
    const std::string setFile = study::StudySession::fileNameFor(nameOnDisk);
    const study::CreateResult created = study::StudySession::createSet(nameOnDisk);
    switch (created.outcome) {
    case study::CreateOutcome::NameRefused:
        report(tr("A set name cannot contain / or \\ and cannot be . or .. because every set is a file in "
                  "the working folder. Please choose another name."),
               notCreatedTitle());
        return;
    case study::CreateOutcome::Exists:
        if (services_.dialogs->messageBox(tr("That file already exists. Would you like to add more flashcards to it?"),
                                          MessageButtons::YesNo, MessageIcon::Question, tr("Please Reply"))
            == MessageAnswer::Yes)
            enterInputScreen(setFile);
        return;
    case study::CreateOutcome::CreateFailed:
        report(withReason(tr("The set file %1 could not be created.").arg(fileNameFromDisk(setFile)), created.error,
                          fileNameFromDisk(setFile)),
               notCreatedTitle());
        return;
    case study::CreateOutcome::Created:
        // Made, but not known to be on the disk: the user hears of it before typing cards in.
        if (created.error)
            services_.dialogs->messageBox(withReason(tr("The set file %1 was created.").arg(fileNameFromDisk(setFile)),
                                                     created.error, fileNameFromDisk(setFile)),
                                          MessageButtons::Ok, MessageIcon::Warning, notFlushedTitle());
        enterInputScreen(setFile);
        return;
    }
}

void MainWindow::onAddCard()
{
    // Cards are added to the set the file holds, which the user sees first.
    if (setFollower_->viewIsStale())
        return;
    enterInputScreen(session_.setFileName());
    state_.setCommands = SetCommands::None;
    showScreenState();
}

void MainWindow::enterInputScreen(const std::string &setFile)
{
    // Another set (a new one, or one named to add to) is the set in use from here: it joins
    // Recent Sets as an opened set does, and the set left is remembered where it was left.
    const bool anotherSet = setFile != session_.setFileName();
    if (anotherSet)
        recentSets_->leftAt(setPath(), cardReached());
    // The card boxes are empty before the strobe boxes are unticked, so a strobe that stops
    // here finds no card on display. The entry boxes keep what was typed and not saved on the
    // last visit: leaving the screen never throws a half-typed card away.
    session_.startInput(setFile);
    if (anotherSet) {
        reviewCommands_->setClosed();
        recentSets_->opened(setPath(), 1);
    }
    showCardArea();
    untickStudyBoxes();
    jumpEntry->clear();
    state_.screen = Screen::Input;
    state_.studyBoxesShown = false;
    state_.jumpShown = false;
    state_.editOffered = false;
    showScreenState();
    sideAEntry->setFocus();
}

void MainWindow::onSaveCard()
{
    if (sideAEntry->cardText().isEmpty() || sideBEntry->cardText().isEmpty()) {
        askToLeaveWithoutData();
        return;
    }
    const std::optional<std::pair<std::string, std::string>> sides = storableSides();
    if (!sides)
        return;
    const study::CardResult result = session_.addCard(sides->first, sides->second);
    switch (result.outcome) {
    case study::CardOutcome::Added:
        clearEntryBoxes();
        if (result.error)
            // Added, but not known to be on the disk: that is no plain success.
            services_.dialogs->messageBox(withReason(tr("Your flashcard was added."), result.error, setFileName()),
                                          MessageButtons::Ok, MessageIcon::Warning, notFlushedTitle());
        else if (result.hiddenBehindBlankLine)
            warnOfHiddenCard();
        else
            services_.dialogs->messageBox(
                tr("Your Flashcard Was Entered Successfully Into Flash Set %1").arg(setFileName()), MessageButtons::Ok,
                MessageIcon::None);
        sideAEntry->setFocus();
        break;
    case study::CardOutcome::WriteFailed:
        // The typed card stays in the boxes, so nothing is lost by trying again.
        reportWriteFailure(result, tr("Your flashcard was not saved: it could not be written to the set "
                                      "file %1.")
                                       .arg(setFileName()));
        break;
    default:
        reportWriteFailure(result, QString());
        break;
    }
}

// The card is in the file, but whoever reads the set stops at an empty question before it.
void MainWindow::warnOfHiddenCard()
{
    services_.dialogs->messageBox(
        tr("Your flashcard was written to the set file %1, but it will not be shown: a blank line or a card "
           "without a question earlier in the file ends the set there.")
            .arg(setFileName()),
        MessageButtons::Ok, MessageIcon::Warning, tr("Flashcard Hidden"));
}

// The messages shared by saving a new card and saving an edit.
void MainWindow::reportWriteFailure(const study::CardResult &result, const QString &prompt)
{
    switch (result.outcome) {
    case study::CardOutcome::Duplicate:
        services_.dialogs->messageBox(tr("Duplicate question. Please type a different question."), MessageButtons::Ok,
                                      MessageIcon::Information, tr("Information"));
        break;
    case study::CardOutcome::DuplicateCheckFailed:
        report(withReason(tr("Your flashcard was not saved: the set file %1 could not be read to look for "
                             "the same question.")
                              .arg(setFileName()),
                          result.error, setFileName()),
               notSavedTitle());
        break;
    case study::CardOutcome::WriteFailed:
        report(withReason(prompt, result.error, setFileName()), notSavedTitle());
        break;
    default:
        break;
    }
}

// Checked before anything is read or written: the code page would turn such characters into
// something else on disk without a word. A set that cannot hold them becomes UTF-8 first, if
// the user says so.
std::optional<std::pair<std::string, std::string>> MainWindow::storableSides()
{
    const QString sideA = sideAEntry->cardText();
    const QString sideB = sideBEntry->cardText();
    const QString unstorable = unstorableCharacters(sideA + sideB, session_.encoding());
    if (!unstorable.isEmpty() && !Utf8Conversion(*services_.dialogs, session_).offer(unstorable, setFileName()))
        return std::nullopt;
    return std::make_pair(storedSide(sideA, session_.encoding()), storedSide(sideB, session_.encoding()));
}

void MainWindow::askToLeaveWithoutData()
{
    // With one side typed, Return keeps the user here to finish the card.
    const MessageAnswer answer =
        services_.dialogs->messageBox(tr("You have not entered any data, would you like to exit?"),
                                      entryBoxesHoldText() ? MessageButtons::YesNoDefaultNo : MessageButtons::YesNo,
                                      MessageIcon::None, addFlashcardsTitle());
    if (answer == MessageAnswer::No)
        return;
    session_.dropCard();
    closeEntryScreen();
    setSetLabelsShown(false);
    state_.setCommands = SetCommands::None;
    showScreenState();
}

// Asked every time, typed text or not; what is typed stays in the boxes for the next visit.
void MainWindow::onExitInputScreen()
{
    if (services_.dialogs->messageBox(tr("Are you sure you want to quit adding flashcards?"), MessageButtons::YesNo,
                                      MessageIcon::None, addFlashcardsTitle())
        == MessageAnswer::No)
        return;
    leaveInputScreen(session_.reloadAfterInput());
}

// What leaving the input or the edit screen shows of the set read back.
void MainWindow::leaveInputScreen(study::ReloadOutcome outcome)
{
    const bool fromEdit = state_.screen == Screen::Edit;
    const storage::CardCount records = session_.lastReadBack().records;
    if (outcome != study::ReloadOutcome::FileRecreated && records > 0) {
        // Leaving the edit screen shows the set labels; leaving the input screen only fills them.
        if (fromEdit)
            setSetLabelsShown(true);
        showSetCaptions(records);
        state_.setCommands = SetCommands::All;
    }
    switch (outcome) {
    case study::ReloadOutcome::FileRecreated:
    case study::ReloadOutcome::Stopped:
        closeEntryScreen();
        break;
    case study::ReloadOutcome::Empty:
        closeEntryScreen();
        setSetLabelsShown(false);
        state_.setCommands = SetCommands::None;
        break;
    case study::ReloadOutcome::LastCard:
        showLastCardQuestion();
        break;
    }
    // A set created or chosen on the way in is the set on display now: grades go to its log.
    if (state_.setCommands == SetCommands::All)
        reviewCommands_->follow(session_.setFileName());
    showScreenState();
}

// Back to the study screen with no card on display.
void MainWindow::closeEntryScreen()
{
    state_.screen = Screen::Study;
    colourSideButtons(SideButtonLook::Reset);
    showCardArea();
    showCardNumber(0);
}

// The last card read, in the question phase, as after opening a set.
void MainWindow::showLastCardQuestion()
{
    state_.screen = Screen::Study;
    colourSideButtons(SideButtonLook::QuestionAfterReading);
    showCardArea();
    showCardNumber(session_.cardNumber());
    setSetLabelsShown(true);
    showSetCaptions(session_.cardNumber());
    state_.setCommands = SetCommands::All;
}

void MainWindow::clearEntryBoxes()
{
    sideAEntry->clear();
    sideBEntry->clear();
}

bool MainWindow::entryBoxesHoldText() const
{
    return !sideAEntry->cardText().isEmpty() || !sideBEntry->cardText().isEmpty();
}
