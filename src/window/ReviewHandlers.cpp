#include "presentation/CardTextLook.h"
#include "widgets/CardTextBox.h"
#include "widgets/ControlLook.h"
#include "widgets/PictureArea.h"
#include "window/GradeBar.h"
#include "window/LearningSettings.h"
#include "window/MainWindow.h"
#include "window/ReviewCommands.h"
#include "window/StudyMenu.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

// Grading the card on display and the Study menu. A user who never grades studies as before:
// the grade bar only appears beside an answer, and Review Due Cards only chooses which card
// comes next.

namespace {

// Below the side buttons' column there is no room; the corner under the card's left edge is
// free on every screen of the study window, as a column of four, so that the longer names of
// other languages fit beside the set's labels.
QRect gradeBarPlace()
{
    return {4, 178, 112, 100};
}

// Above the card's right edge, free on the study screen: how many cards of a review are left.
QRect reviewLeftPlace()
{
    return {48, 4, 349, 19};
}

} // namespace

void MainWindow::createLearning()
{
    gradeBar = new GradeBar(clientArea);
    gradeBar->setGeometry(gradeBarPlace());
    gradeBar->setVisible(false);
    connect(gradeBar, &GradeBar::graded, this, &MainWindow::onGrade);
    reviewLeftLabel = new QLabel(clientArea);
    reviewLeftLabel->setObjectName(QStringLiteral("lblReviewLeft"));
    reviewLeftLabel->setGeometry(reviewLeftPlace());
    reviewLeftLabel->setTextFormat(Qt::PlainText);
    reviewLeftLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // As the set labels below the card: white on the window's blue.
    reviewLeftLabel->setFont(sansSerifFace(8.25, true));
    setForeColor(reviewLeftLabel, Qt::white);
    reviewLeftLabel->setVisible(false);

    studyMenu = new StudyMenu(this);
    menuBar()->insertMenu(textLook_->sizeMenu()->menuAction(), studyMenu);
    learningSettings_ = new LearningSettings(studyMenu, *services_.dialogs, *services_.settings, this);
    reviewCommands_ = std::make_unique<ReviewCommands>(*services_.dialogs, *learningSettings_, services_.now,
                                                       services_.reviewCacheFolder, this);
    connect(learningSettings_, &LearningSettings::retentionChanged, this, [this] { reviewCommands_->reschedule(); });
    connect(studyMenu->reviewDueItem(), &QAction::triggered, this, &MainWindow::onReviewDue);
    connect(studyMenu->missedCardsItem(), &QAction::triggered, this, &MainWindow::onMissedCards);
    connect(studyMenu->progressItem(), &QAction::triggered, this, &MainWindow::onProgress);
}

void MainWindow::showCardsLeft()
{
    const std::optional<std::size_t> left = reviewCommands_->cardsLeft();
    const bool shown = left && state_.screen == Screen::Study && state_.setCommands == SetCommands::All;
    if (shown)
        reviewLeftLabel->setText(ReviewCommands::cardsLeftText(*left));
    reviewLeftLabel->setVisible(shown);
}

bool MainWindow::gradeBarShown() const
{
    return state_.screen == Screen::Study && state_.setCommands == SetCommands::All && session_.cardShown()
           && session_.phase() == study::Phase::Answer && reviewCommands_->gradingOn();
}

void MainWindow::onGrade(study::Grade grade)
{
    if (!gradeBarShown())
        return;
    if (const storage::SharedSide question = session_.set().sharedSideA(session_.cardNumber()))
        reviewCommands_->grade(*question, session_.encoding(), grade);
    // The strobe steps on by itself; otherwise a grade goes on as Side A does, to the next
    // card of the review when one runs.
    if (strobe_->running()) {
        showScreenState();
        return;
    }
    if (reviewCommands_->reviewing()) {
        if (const std::optional<storage::CardCount> next = reviewCommands_->nextReviewCard()) {
            showReviewCard(next);
            return;
        }
    }
    if (state_.screen == Screen::Study)
        onNextQuestion();
}

void MainWindow::showReviewCard(std::optional<storage::CardCount> number)
{
    if (!number)
        return;
    session_.jump(static_cast<double>(*number));
    showQuestion();
    state_.editOffered = false;
    showScreenState();
    leadReaderTo(questionBox);
}

void MainWindow::onReviewDue()
{
    showReviewCard(reviewCommands_->reviewDue(session_.set()));
}

void MainWindow::onMissedCards()
{
    showReviewCard(reviewCommands_->reviewMissed(session_.set()));
}

void MainWindow::onProgress()
{
    reviewCommands_->showProgress(session_.set(), setFileName());
}
