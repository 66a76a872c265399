#include "platform/Dialogs.h"
#include "platform/OpenFileDialog.h"
#include "platform/SetFileText.h"
#include "platform/WorkingFolder.h"
#include "widgets/CardTextBox.h"
#include "widgets/ControlLook.h"
#include "window/CardExchange.h"
#include "window/MainWindow.h"
#include "window/ReviewCommands.h"

#include <QCheckBox>
#include <QDir>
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
QString bareFileName(const QString &path)
{
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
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
    openDialog->request.filter = QStringLiteral("Flashcard Set (*.dfc)|*.dfc|");
    openDialog->request.flags = LongFileNamesFlag;
    openDialog->request.maxFileNameLength = LongestFileName;
    openDialog->showOpen();
    if (openDialog->fileName.isEmpty())
        return;
    openSetAt(openDialog->fileName, OpenedFrom::Dialog);
}

void MainWindow::openSetFromPath(const QString &path)
{
    putCardAwayBeforeOpening();
    openSetAt(path, OpenedFrom::CommandLine);
}

void MainWindow::putCardAwayBeforeOpening()
{
    session_.putCardAway();
    showCardArea();
    // Unticking runs the boxes' handlers: a running strobe ends here, shuffle goes off.
    untickStudyBoxes();
    jumpEntry->clear();
    state_.editOffered = false;
    showScreenState();
}

void MainWindow::openSetAt(const QString &path, OpenedFrom from)
{
    // A list of cards in another format is imported, never read (and later rewritten) as a set.
    if (cardExchange->importInsteadOfOpening(path))
        return;
    // A set picked in another folder opens from there, and that folder is where the sets are
    // from now on. A folder that cannot be entered holds no set that could be opened.
    if (!workingFolder::enterFolderOf(path)) {
        refuseMissingSet();
        return;
    }
    const study::OpenOutcome outcome = session_.open(fileNameForDisk(bareFileName(path)));
    if (outcome == study::OpenOutcome::Missing)
        reviewCommands_->setClosed();
    else
        reviewCommands_->setOpened(session_.setFileName());
    const storage::ReadBack &readBack = session_.lastReadBack();
    // A set named when starting is either there to open or not: one that cannot be read is
    // not there for the user either.
    if (from == OpenedFrom::CommandLine && outcome == study::OpenOutcome::StoppedEarly && readBack.error) {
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
        askToAddToEmptySet();
        break;
    case study::OpenOutcome::Opened:
        showFirstCard();
        showScreenState();
        leadReaderTo(questionBox);
        return;
    }
    showScreenState();
}

void MainWindow::refuseMissingSet()
{
    services_.dialogs->messageBox(QStringLiteral("File does not exist or is located in another directory."),
                                  MessageButtons::Ok, MessageIcon::None);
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
    const MessageAnswer answer = services_.dialogs->messageBox(
        QStringLiteral("There are no flashcards in this file. Would you like to add to it?"), MessageButtons::YesNo,
        MessageIcon::Question, QStringLiteral("Please Reply"));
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
    showCardNumber(session_.cardNumber(), QStringLiteral("Flashcard Number "));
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
        services_.dialogs->messageBox(QStringLiteral("You must enter a flashcard number"), MessageButtons::Ok,
                                      MessageIcon::Information, QStringLiteral("Information"));
        jumpEntry->clear();
    }
    if (result.outOfRange) {
        services_.dialogs->messageBox(QStringLiteral("Flashcard number out of range"), MessageButtons::Ok,
                                      MessageIcon::Warning, QStringLiteral("Out of Range"));
        jumpEntry->clear();
        return;
    }
    showQuestion();
    showScreenState();
    leadReaderTo(questionBox);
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

void MainWindow::onShuffleToggled(bool shuffled)
{
    session_.setShuffled(shuffled);
    setBackColor(shuffleBox, shuffled ? Colour::Green : Colour::Red);
    shuffleBox->setText(shuffled ? QStringLiteral("&Shuffle On") : QStringLiteral("&Shuffle Off"));
}

QString MainWindow::setOnDisplayPath() const
{
    if (state_.setCommands == SetCommands::None || session_.setFileName().empty())
        return {};
    return QDir(workingFolder::current()).filePath(fileNameFromDisk(session_.setFileName()));
}
