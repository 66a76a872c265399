#include "platform/Dialogs.h"
#include "platform/OpenFileDialog.h"
#include "platform/PathOnDisk.h"
#include "platform/SetFileText.h"
#include "platform/WorkingFolder.h"
#include "widgets/CardTextBox.h"
#include "widgets/ControlLook.h"
#include "window/CardExchange.h"
#include "window/ConflictCopyMerger.h"
#include "window/FailureReason.h"
#include "window/MainWindow.h"
#include "window/RecentSets.h"
#include "window/ReviewCommands.h"
#include "window/ShuffleChoice.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>
#include <optional>

// Opening a set and stepping through its cards: the question, the answer, the next card.

namespace {

// Set files are addressed by bare name in the working directory: whatever folder the
// dialog was in, only the name after the last folder separator counts.
std::string bareFileName(const std::string &path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

constexpr int LongFileNamesFlag = 0x200000;
constexpr int LongestFileName = 3000;

// The user's own way of writing numbers first, then the plain C form.
std::optional<double> readNumber(const QString &entry)
{
    const QString text = entry.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

void MainWindow::onOpenSet()
{
    putCardAwayBeforeOpening();
    openDialog->request.initialFolder = workingFolder::current();
    openDialog->request.filter = tr("Flashcard Set") + QStringLiteral(" (*.dfc)|*.dfc|");
    openDialog->request.flags = LongFileNamesFlag;
    openDialog->request.maxFileNameLength = LongestFileName;
    openDialog->showOpen();
    if (openDialog->fileName.isEmpty())
        return;
    openSetAt(pathOnDisk::fromChosen(openDialog->fileName), OpenedFrom::Dialog);
}

// A set of File > Recent Sets opens where it was left; Open (the dialog) always at card 1.
void MainWindow::onOpenRecentSet(const QString &path, qint64 card)
{
    putCardAwayBeforeOpening();
    openSetAt(fileNameForDisk(path), OpenedFrom::RecentSets, card);
}

void MainWindow::openSetFromPath(const QString &path)
{
    openSetFromPathOnDisk(pathOnDisk::fromChosen(path));
}

void MainWindow::openSetFromPathOnDisk(const std::string &path)
{
    putCardAwayBeforeOpening();
    openSetAt(path, OpenedFrom::CommandLine);
}

void MainWindow::putCardAwayBeforeOpening()
{
    recentSets_->leftAt(setPath(), cardReached());
    session_.putCardAway();
    showCardArea();
    // Unticking runs the boxes' handlers: a running strobe ends here, shuffle goes off.
    untickStudyBoxes();
    jumpEntry->clear();
    state_.editOffered = false;
    showScreenState();
}

void MainWindow::openSetAt(const std::string &path, OpenedFrom from, qint64 atCard)
{
    // A recent set that is gone, or is no set any more, leaves the list.
    if (from == OpenedFrom::RecentSets)
        recentSets_->forget(QFile::decodeName(QByteArray::fromStdString(path)));
    // A list of cards in another format is imported, never read (and later rewritten) as a set.
    if (cardExchange->importInsteadOfOpening(path))
        return;
    // A set picked in another folder opens from there, and that folder is where the sets are
    // from now on. A folder that cannot be entered holds no set that could be opened.
    if (!workingFolder::enterFolderOf(path)) {
        refuseMissingSet();
        return;
    }
    study::OpenOutcome outcome = session_.open(bareFileName(path));
    // Copies a sync tool left beside the set are offered for merging; a merge changed the file,
    // which is then read again.
    if (outcome != study::OpenOutcome::Missing && outcome != study::OpenOutcome::StoppedEarly
        && conflictCopies_->offerMerge(bareFileName(path)))
        outcome = session_.open(bareFileName(path));
    if (outcome == study::OpenOutcome::Missing)
        reviewCommands_->setClosed();
    else
        reviewCommands_->setOpened(session_.setFileName());
    const storage::ReadBack &readBack = session_.lastReadBack();
    // A file that is no set (binary, or larger than any set) is refused at once, with the reason,
    // wherever it was opened from.
    if (outcome == study::OpenOutcome::StoppedEarly && readBack.error
        && (readBack.error->reason == storage::Failure::TooLarge
            || readBack.error->reason == storage::Failure::NotText)) {
        services_.dialogs->messageBox(failureReason(*readBack.error, fileNameFromDisk(path)), MessageButtons::Ok,
                                      MessageIcon::Warning);
        showNoSetScreen();
        return;
    }
    // A set named when starting is either there to open or not: one that cannot be read is
    // not there for the user either.
    if (from == OpenedFrom::CommandLine && outcome == study::OpenOutcome::StoppedEarly) {
        refuseMissingSet();
        return;
    }
    if (outcome != study::OpenOutcome::Missing && readBack.records > 0) {
        setSetLabelsShown(true);
        showSetCaptions(readBack.records);
        state_.setCommands = SetCommands::All;
    }
    switch (outcome) {
    case study::OpenOutcome::Missing:
        refuseMissingSet();
        break;
    case study::OpenOutcome::StoppedEarly:
        blankSetCaptions();
        state_.setCommands = SetCommands::None;
        break;
    case study::OpenOutcome::Empty:
        recentSets_->opened(setPath(), 1);
        askToAddToEmptySet();
        break;
    case study::OpenOutcome::Opened:
        // The set may have changed since it was left: a card that is gone leaves it at card 1.
        if (atCard > 1 && atCard <= session_.set().TotalCards)
            session_.jump(static_cast<double>(atCard));
        recentSets_->opened(setPath(), session_.cardNumber());
        if (shuffleChoice_->shuffledWanted())
            shuffleBox->setChecked(true);
        showFirstCard();
        showScreenState();
        leadReaderTo(questionBox);
        return;
    case study::OpenOutcome::StoppedAtBlankLine:
        if (readBack.records > 0)
            recentSets_->opened(setPath(), session_.cardNumber());
        showCardsBeforeBlankLine(readBack.records);
        return;
    }
    showScreenState();
}

// The cards before the blank line are the set, as anyone reading the file takes it; the user
// learns why the rest is missing and where to look, rather than meeting an empty window.
void MainWindow::showCardsBeforeBlankLine(storage::CardCount cardsRead)
{
    if (cardsRead > 0) {
        showFirstCard();
        showScreenState();
        leadReaderTo(questionBox);
    } else {
        showNoSetScreen();
    }
    const QString where =
        cardsRead > 0 ? tr("Reading the set file %1 stopped after flashcard %2: the next line is blank or holds a "
                           "flashcard without a question, and a set ends there.")
                            .arg(setFileName())
                            .arg(cardsRead)
                      : tr("Reading the set file %1 stopped before its first flashcard: the file begins with a blank "
                           "line or a flashcard without a question, and a set ends there.")
                            .arg(setFileName());
    services_.dialogs->messageBox(where + QLatin1Char(' ')
                                      + tr("The flashcards after it stay in the file but are not shown; remove the "
                                           "blank line (in a text editor, for example) to see them."),
                                  MessageButtons::Ok, MessageIcon::Warning, tr("Reading Stopped"));
}

void MainWindow::refuseMissingSet()
{
    services_.dialogs->messageBox(tr("File does not exist or is located in another directory."), MessageButtons::Ok,
                                  MessageIcon::None);
    showNoSetScreen();
}

void MainWindow::showNoSetScreen()
{
    reviewCommands_->setClosed();
    state_.screen = Screen::NoSet;
    state_.studyBoxesShown = false;
    state_.jumpShown = false;
    state_.setCommands = SetCommands::None;
    setSetLabelsShown(false);
    showCardNumber(0);
    showScreenState();
}

void MainWindow::showFirstCard()
{
    state_.screen = Screen::Study;
    state_.studyBoxesShown = true;
    state_.jumpShown = true;
    colourSideButtons(SideButtonLook::QuestionAfterReading);
    showCardArea();
    showCardNumber(session_.cardNumber());
}

void MainWindow::askToAddToEmptySet()
{
    const MessageAnswer answer =
        services_.dialogs->messageBox(tr("There are no flashcards in this file. Would you like to add to it?"),
                                      MessageButtons::YesNo, MessageIcon::Question, tr("Please Reply"));
    if (answer == MessageAnswer::No) {
        showNoSetScreen();
        return;
    }
    enterInputScreen(session_.setFileName());
    state_.setCommands = SetCommands::None;
    showScreenState();
}

void MainWindow::onNextQuestion()
{
    session_.nextQuestion();
    showQuestionAsStudyStep();
}

// The question the session moved to, with the study controls as a question shows them.
void MainWindow::showQuestionAsStudyStep()
{
    showQuestion();
    // Before the button that was pressed becomes unusable, so the focus goes straight to the
    // new text and not by way of the next control.
    leadReaderTo(questionBox);
    state_.studyBoxesShown = true;
    state_.jumpShown = true;
    state_.editOffered = false;
    showScreenState();
}

void MainWindow::showQuestion()
{
    showCardArea();
    showCardNumber(session_.cardNumber(), tr("Flashcard Number %1"));
    colourSideButtons(SideButtonLook::Question);
}

void MainWindow::onRevealAnswer()
{
    session_.revealAnswer();
    showCardArea();
    showCardNumber(session_.cardNumber());
    colourSideButtons(SideButtonLook::Answer);
    leadReaderTo(answerBox);
    state_.editOffered = true;
    showScreenState();
}

void MainWindow::onJump()
{
    state_.editOffered = false;
    showScreenState();
    const study::JumpResult result = session_.jump(readNumber(jumpEntry->text()));
    if (result.notANumber) {
        services_.dialogs->messageBox(tr("You must enter a flashcard number"), MessageButtons::Ok,
                                      MessageIcon::Information, tr("Information"));
        jumpEntry->clear();
    }
    if (result.outOfRange) {
        services_.dialogs->messageBox(tr("Flashcard number out of range"), MessageButtons::Ok, MessageIcon::Warning,
                                      tr("Out of Range"));
        jumpEntry->clear();
        return;
    }
    showQuestion();
    showScreenState();
    // Also from the jump box: the number is taken, and the next study key works from the
    // question box, where a screen reader reads the new question.
    questionBox->setFocus(Qt::OtherFocusReason);
}

// Right arrow and Page Down press the green button, whichever step it is. Only the study screen
// has steps: on the input and edit screens the panel covers the buttons.
void MainWindow::onNextStepKey()
{
    if (state_.screen != Screen::Study)
        return;
    if (QPushButton *step = nextStepButton())
        step->click();
}

// Left arrow and Page Up go back to the card shown before, as its question.
void MainWindow::onPreviousCardKey()
{
    if (state_.screen != Screen::Study || strobe_->running() || !session_.previousQuestion())
        return;
    showQuestionAsStudyStep();
}

void MainWindow::onShuffleToggled(bool shuffled)
{
    session_.setShuffled(shuffled);
    setBackColor(shuffleBox, shuffled ? Colour::Green : Colour::Red);
    shuffleBox->setText(shuffled ? tr("&Shuffle On") : tr("&Shuffle Off"));
}

QString MainWindow::setOnDisplayPath() const
{
    if (state_.setCommands == SetCommands::None || session_.setFileName().empty())
        return {};
    return QDir(workingFolder::current()).filePath(fileNameFromDisk(session_.setFileName()));
}
