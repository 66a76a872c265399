#include "platform/Dialogs.h"
#include "platform/SetFileText.h"
#include "widgets/CardTextBox.h"
#include "widgets/ControlLook.h"
#include "widgets/ElidingLabel.h"
#include "widgets/PictureArea.h"
#include "widgets/RoundedShape.h"
#include "widgets/StepKeyFilter.h"
#include "window/GradeBar.h"
#include "window/MainWindow.h"
#include "window/SetFollower.h"
#include "window/StudyMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The screen state, the study phase and the strobe decide every control's visible and enabled
// state here, and only here.
void MainWindow::showScreenState()
{
    const bool entering = state_.screen == Screen::Input || state_.screen == Screen::Edit;
    const bool strobing = strobe_->running();
    const bool setOffered = state_.setCommands == SetCommands::All;
    stepKeys_->setActive(state_.screen == Screen::Study);

    for (QLabel *strip : {strobeStripLeft, strobeStripRight, strobeStripBottom})
        strip->setVisible(strobing);

    // The side that comes up takes the focus before the other side goes, so the focus never
    // wanders through controls on their way out (a screen reader would read each of them).
    const QWidget *focused = focusWidget();
    const bool focusOnPanel = focused && (entryPanel->isAncestorOf(focused) || focused == exitEditButton);
    if (entering) {
        showEntryControls();
        if (!focusOnPanel)
            sideAEntry->setFocus(Qt::OtherFocusReason);
        enableStudyControls();
        showStudyControls(true);
    } else {
        enableStudyControls();
        showStudyControls(false);
        if (focusOnPanel)
            questionBox->setFocus(Qt::OtherFocusReason);
        showEntryControls();
    }

    createSetAction->setEnabled(!entering);
    openSetAction->setEnabled(!entering);
    editCardAction->setEnabled(state_.screen == Screen::Study && state_.editOffered && !strobing
                               && session_.cardShown());
    addCardAction->setEnabled(state_.setCommands != SetCommands::None);
    deleteCardAction->setEnabled(setOffered && session_.cardShown());
    deleteSetAction->setEnabled(setOffered);
    printAction->setEnabled(setOffered && !strobing);
    printSetAction->setEnabled(setOffered && !strobing);
    importAction->setEnabled(!entering && !strobing);
    exportAction->setEnabled(setOffered && !strobing);
    studyMenu->offerReviews(setOffered && state_.screen == Screen::Study && !strobing);
    gradeBar->setVisible(gradeBarShown());
    showCardsLeft();

    // The set in use is followed on every screen but the one without a set.
    if (setFollower_)
        setFollower_->follow(state_.screen == Screen::NoSet ? QString() : setPath(), entering);
}

void MainWindow::enableStudyControls()
{
    const bool entering = state_.screen == Screen::Input || state_.screen == Screen::Edit;
    const bool strobing = strobe_->running();
    // The side buttons are the next step; a running strobe takes the steps itself, and the
    // panel of the input and edit screens covers them.
    QPushButton *step = entering ? nullptr : nextStepButton();
    // The analyzer reads the comparison with a null step as a hint that the button itself may
    // be null; both are built with the window and live as long as it does.
    // NOLINTBEGIN(clang-analyzer-core.CallAndMessage)
    nextQuestionButton->setEnabled(step == nextQuestionButton);
    revealAnswerButton->setEnabled(step == revealAnswerButton);
    // NOLINTEND(clang-analyzer-core.CallAndMessage)
    questionBox->setEnabled(!entering);
    answerBox->setEnabled(!entering);
    // A deleted set leaves the jump controls in place but unusable.
    const bool jumpUsable = !strobing && state_.screen != Screen::NoSet;
    jumpButton->setEnabled(jumpUsable);
    jumpEntry->setEnabled(jumpUsable);
    // While one mode runs, the other waits.
    slowStrobeBox->setEnabled(strobe_->mode() != StrobeSchedule::Mode::Fast);
    fastStrobeBox->setEnabled(strobe_->mode() != StrobeSchedule::Mode::Slow);
}

// While the input or edit panel is up it covers the card and the study column. What it
// covers is hidden meanwhile, which the eye cannot tell, so that neither the Tab key nor a
// screen reader finds controls that cannot be seen. Each keeps its text and state.
void MainWindow::showStudyControls(bool covered)
{
    for (QWidget *control :
         std::initializer_list<QWidget *>{cardShadow, cardFace, questionBox, answerBox, nextQuestionButton,
                                          revealAnswerButton, cardCaptionLabel, cardNumberLabel})
        control->setVisible(!covered);
    for (QCheckBox *box : {slowStrobeBox, fastStrobeBox, shuffleBox})
        box->setVisible(!covered && state_.studyBoxesShown);
    jumpButton->setVisible(!covered && state_.jumpShown);
    jumpEntry->setVisible(!covered && state_.jumpShown);
    setCaptionLabel->setVisible(!covered && state_.setNameShown);
    setNameLabel->setVisible(!covered && state_.setNameShown);
    totalCaptionLabel->setVisible(!covered && state_.totalCaptionShown);
    cardCountLabel->setVisible(!covered && state_.cardCountShown);
}

void MainWindow::showEntryControls()
{
    const bool entering = state_.screen == Screen::Input || state_.screen == Screen::Edit;
    for (QWidget *control :
         std::initializer_list<QWidget *>{entryPanel, sideACaption, sideBCaption, sideAEntry, sideBEntry})
        control->setVisible(entering);
    for (QWidget *control : std::initializer_list<QWidget *>{inputTitle, exitInputButton, saveCardButton})
        control->setVisible(state_.screen == Screen::Input);
    for (QWidget *control : std::initializer_list<QWidget *>{editTitle, saveEditButton, exitEditButton})
        control->setVisible(state_.screen == Screen::Edit);
}

namespace {
// What a card box shows of a stored side: only that much is converted for the window. The
// limit and the length count the characters the user sees, a line break as one.
// A long side's line breaks were counted when it was read, while its bytes were in the cache.
CardTextBox::ShownSide shownSideOf(const std::string &stored, const storage::FlashcardSet &set)
{
    const storage::SetEncoding encoding = set.Encoding;
    const qsizetype length = textLengthOf(
        stored, encoding, stored.size() > CardTextBox::WholeSideLimit ? set.countedLineBreaks(stored) : std::nullopt);
    const std::size_t shown = length <= CardTextBox::WholeSideLimit
                                  ? stored.size()
                                  : bytesOfFirstUnits(stored, CardTextBox::PartShown, encoding);
    return {textFromSetFile(stored.substr(0, shown), encoding), length};
}
} // namespace

// The side buttons are the next step: the answer in the question phase, the next question in
// the answer phase. A running strobe takes the steps itself.
QPushButton *MainWindow::nextStepButton() const
{
    if (strobe_->running())
        return nullptr;
    switch (session_.phase()) {
    case study::Phase::Question:
        return revealAnswerButton;
    case study::Phase::Answer:
        return nextQuestionButton;
    case study::Phase::None:
        break;
    }
    return nullptr;
}

// The card boxes show what the session has on display.
void MainWindow::showCardArea()
{
    questionBox->showSide(shownSideOf(session_.display().sideA(), session_.set()));
    answerBox->showSide(shownSideOf(session_.display().sideB(), session_.set()));
}

void MainWindow::showCardNumber(storage::CardCount number)
{
    setCardNumberText(QString::number(number));
}

void MainWindow::showCardNumber(storage::CardCount number, const QString &tooltip)
{
    showCardNumber(number);
    cardNumberLabel->setToolTip(tooltip.arg(number));
}

void MainWindow::showSetCaptions(storage::CardCount recordCount)
{
    cardCountLabel->setText(QString::number(recordCount));
    setNameLabel->setWholeText(setFileName());
    setCaptionLabel->setText(tr("Flashcard Set:"));
}

// A reading that stopped early leaves no set to describe.
void MainWindow::blankSetCaptions()
{
    setCaptionLabel->clear();
    setNameLabel->setWholeText(QString());
    setCardNumberText(QString());
    cardCountLabel->clear();
    state_.totalCaptionShown = false;
}

void MainWindow::setSetLabelsShown(bool shown)
{
    state_.setNameShown = shown;
    state_.totalCaptionShown = shown;
    state_.cardCountShown = shown;
}

void MainWindow::colourSideButtons(SideButtonLook look)
{
    switch (look) {
    // Both unusable, or a set just read: the Side B button light green, not green, until the
    // first step of the user recolours it.
    case SideButtonLook::Reset:
    case SideButtonLook::QuestionAfterReading:
        setBackColor(nextQuestionButton, Colour::Red);
        setBackColor(revealAnswerButton, Colour::LightGreen);
        break;
    case SideButtonLook::Question:
        setBackColor(nextQuestionButton, Colour::Red);
        setBackColor(revealAnswerButton, Colour::Green);
        break;
    case SideButtonLook::Answer:
        setBackColor(nextQuestionButton, Colour::Green);
        setBackColor(revealAnswerButton, Colour::Red);
        break;
    }
}

// The colours of the phase on display; with no phase the buttons keep theirs.
void MainWindow::colourForPhase()
{
    if (session_.phase() == study::Phase::Question)
        colourSideButtons(SideButtonLook::Question);
    else if (session_.phase() == study::Phase::Answer)
        colourSideButtons(SideButtonLook::Answer);
}

// Unticking runs the boxes' own handlers: that is what stops a running strobe and turns
// shuffle off.
void MainWindow::untickStudyBoxes()
{
    slowStrobeBox->setChecked(false);
    shuffleBox->setChecked(false);
    fastStrobeBox->setChecked(false);
}

QString MainWindow::setFileName() const
{
    return fileNameFromDisk(session_.setFileName());
}

void MainWindow::report(const QString &prompt, const QString &title)
{
    services_.dialogs->messageBox(prompt, MessageButtons::Ok, MessageIcon::Error, title);
}
