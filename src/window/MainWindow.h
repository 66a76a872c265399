#pragma once

#include "platform/Services.h"
#include "study/CardOutcome.h"
#include "study/Fsrs.h"
#include "study/StudySession.h"
#include "window/ScreenState.h"
#include "window/StrobeSchedule.h"

#include <QMainWindow>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CardExchange;
class CardTextBox;
class CardTextLook;
class ConflictCopyMerger;
class ElidingLabel;
class FileWatch;
class FocusFrame;
class GradeBar;
class LearningSettings;
class LineShape;
class OpenFileDialog;
class PrintCommands;
class ReviewCommands;
struct CardLook;
class PictureArea;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStyle;
class RecentSets;
class RoundedShape;
class SetFollower;
class StudyMenu;
class Settings;
class ShuffleChoice;
class StepKeyFilter;
class TypedTextGuard;
struct RealServices;

// The one window (object name frmFlash). It builds the controls, turns each action into a call
// of the study session, and shows the outcome as a message box and as control state. The set,
// the card on display and the rules live in the session; the screen state and showScreenState()
// decide what every control shows.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The window with the real boxes, timers and printer.
    MainWindow();
    // The window with the given services (tests).
    explicit MainWindow(Services services);
    ~MainWindow() override;

    // Opens the set file at the path, as if it had been picked in the open dialog: its folder
    // becomes the working folder. A path that leads to no readable set file is refused as
    // not found, and the window shows no set.
    void openSetFromPath(const QString &path);
    // The same for a path as bytes on disk, such as a command line argument as it was given.
    void openSetFromPathOnDisk(const std::string &path);

    const storage::FlashcardSet &flashcardSet() const { return session_.set(); }
    // The sides of the card as the edit screen opened on it, as the boxes showed them.
    QString editOldSideA() const;
    QString editOldSideB() const;
    // The number of the card on display, 0 with none.
    storage::CardCount cardReached() const;
    // The full path of the set in use, or nothing while there is none.
    QString setPath() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Building the window (MainWindowLayout.cpp).
    void createWindow();
    void createCardArea();
    void createStudyControls();
    void createStatusLabels();
    void createCardText();
    void createEntryPanel();
    void createMenus();
    void createServicesControls();
    void connectActions();
    void setKeyboardOrder();
    void createKeys();
    QPushButton *makeColourButton(const char *name, const QString &caption, const QRect &geometry);
    QCheckBox *makeStudyBox(const char *name, const QString &caption, const QRect &geometry, const QString &tooltip);

    // The screen state and the card area (ScreenDisplay.cpp).
    void showScreenState();
    QPushButton *nextStepButton() const;
    void enableStudyControls();
    void showStudyControls(bool covered);
    void showEntryControls();
    void showCardArea();
    void showCardNumber(storage::CardCount number);
    // The tooltip names the number as %1.
    void showCardNumber(storage::CardCount number, const QString &tooltip);
    void showSetCaptions(storage::CardCount recordCount);
    void blankSetCaptions();
    void setSetLabelsShown(bool shown);
    enum class SideButtonLook { Reset, QuestionAfterReading, Question, Answer };
    void colourSideButtons(SideButtonLook look);
    void colourForPhase();
    void untickStudyBoxes();
    QString setFileName() const;
    void report(const QString &prompt, const QString &title);

    // Screen readers (ScreenReader.cpp).
    void describeForScreenReaders();
    void setCardNumberText(const QString &number);
    void leadReaderTo(CardTextBox *changedBox);

    // Opening a set and stepping through it (StudyHandlers.cpp).
    void onOpenSet();
    void onOpenRecentSet(const QString &path, qint64 card);
    void putCardAwayBeforeOpening();
    enum class OpenedFrom { Dialog, CommandLine, RecentSets };
    void openSetAt(const std::string &path, OpenedFrom from, qint64 atCard = 1);
    void refuseMissingSet();
    void showCardsBeforeBlankLine(storage::CardCount cardsRead);
    void showNoSetScreen();
    // The set on display as a path, for the import and export; empty when none is open.
    QString setOnDisplayPath() const;
    void showFirstCard();
    void askToAddToEmptySet();
    void onNextQuestion();
    void onRevealAnswer();
    void onJump();
    void onNextStepKey();
    void onPreviousCardKey();
    void onShuffleToggled(bool shuffled);
    void showQuestion();
    void showQuestionAsStudyStep();

    // The strobe (StrobeHandlers.cpp).
    void onStrobeBoxToggled(StrobeSchedule::Mode mode);
    void startStrobe(StrobeSchedule::Mode mode);
    void stopStrobe(StrobeSchedule::Mode mode);
    void onStrobeReveal();
    void onStrobeAdvance();
    void setStrobeFrameShown(bool shown);
    QColor answerColourFromMenu() const;
    QCheckBox *strobeBox(StrobeSchedule::Mode mode) const;
    QCheckBox *otherStrobeBox(StrobeSchedule::Mode mode) const;

    // Creating a set and adding cards (InputHandlers.cpp).
    void onCreateSet();
    void onAddCard();
    void enterInputScreen(const std::string &setFile);
    void onSaveCard();
    void onExitInputScreen();
    void askToLeaveWithoutData();
    void leaveInputScreen(study::ReloadOutcome outcome);
    void closeEntryScreen();
    void showLastCardQuestion();
    // The typed side in its stored form; nothing, after saying so, when the code page cannot
    // store some of its characters.
    std::optional<std::pair<std::string, std::string>> storableSides();
    void clearEntryBoxes();
    bool entryBoxesHoldText() const;
    // Whether closing now would lose a card typed on the input or edit screen.
    bool typedTextAtRisk() const;
    void reportWriteFailure(const study::CardResult &result, const QString &prompt);
    void warnOfHiddenCard();
    void reportEdit(const study::CardResult &result);

    // Editing and deleting cards and sets (EditHandlers.cpp, DeleteHandlers.cpp).
    void onEditCard();
    // Whether both sides fit the entry boxes whole (a longer side is shown only in part).
    static bool entryBoxesHoldWhole(const study::CardDisplay &card, storage::SetEncoding encoding);
    void onSaveEdit();
    void onExitEditScreen();
    void showSetAfterEdit();
    void onDeleteCard();
    void showCardsReadBack();
    void showEmptySet();
    void onDeleteSet();
    bool confirmDeletingForGood(const QString &setName);
    void emptyWindowOfDeletedSet();
    // Says why the card on display cannot be edited or deleted; true when it was refused.
    bool refusedForShownCard(const std::optional<study::CardOutcome> &refusal);

    // Grades and the Study menu (ReviewHandlers.cpp); the rules are in ReviewCommands.
    void createLearning();
    void onGrade(study::Grade grade);
    void onReviewDue();
    void onMissedCards();
    void onProgress();
    void showReviewCard(std::optional<storage::CardCount> number);
    bool gradeBarShown() const;
    void showCardsLeft();
    // Following the set file (FollowHandlers.cpp).
    study::ReadAgainResult showSetReadAgain();
    void leaveGoneSet();

    // Presentation (presentation/).
    void onPrint();
    void onPrintSet();
    CardLook cardLook() const;

    // Services.
    std::unique_ptr<RealServices> realServices_;
    Services services_;
    // The settings of this run only, when none were given.
    std::unique_ptr<Settings> ownSettings_;
    // The system's file watch, when none was given.
    std::unique_ptr<FileWatch> ownFileWatch_;

    study::StudySession session_;
    ScreenState state_;
    StrobeSchedule *strobe_ = nullptr;

    QStyle *colourStyle_ = nullptr;
    PictureArea *clientArea = nullptr;

    // Card area.
    RoundedShape *cardFace = nullptr;
    RoundedShape *cardShadow = nullptr;
    CardTextBox *questionBox = nullptr;
    CardTextBox *answerBox = nullptr;
    QLabel *foldLine = nullptr;
    QLabel *strobeStripLeft = nullptr;
    QLabel *strobeStripRight = nullptr;
    QLabel *strobeStripBottom = nullptr;

    // Study controls.
    QPushButton *nextQuestionButton = nullptr;
    QPushButton *revealAnswerButton = nullptr;
    QPushButton *jumpButton = nullptr;
    QLineEdit *jumpEntry = nullptr;
    QCheckBox *slowStrobeBox = nullptr;
    QCheckBox *fastStrobeBox = nullptr;
    QCheckBox *shuffleBox = nullptr;

    // Status labels.
    QLabel *cardCaptionLabel = nullptr;
    QLabel *cardNumberLabel = nullptr;
    QLabel *setCaptionLabel = nullptr;
    ElidingLabel *setNameLabel = nullptr;
    QLabel *totalCaptionLabel = nullptr;
    QLabel *cardCountLabel = nullptr;
    QLabel *foldingInstructions = nullptr;
    QLabel *fastStrobeNotice = nullptr;
    // Says that the set was read again from its file, or that the file is gone.
    QLabel *setFileNotice = nullptr;

    // The input and edit panel, and the edit screen's exit button above it.
    PictureArea *entryPanel = nullptr;
    QLabel *inputTitle = nullptr;
    QLabel *editTitle = nullptr;
    QLabel *sideACaption = nullptr;
    CardTextBox *sideAEntry = nullptr;
    LineShape *entryDivider = nullptr;
    QLabel *sideBCaption = nullptr;
    CardTextBox *sideBEntry = nullptr;
    QPushButton *exitInputButton = nullptr;
    QPushButton *saveCardButton = nullptr;
    QPushButton *saveEditButton = nullptr;
    QPushButton *exitEditButton = nullptr;

    OpenFileDialog *openDialog = nullptr;
    std::unique_ptr<PrintCommands> printCommands_;
    std::unique_ptr<ReviewCommands> reviewCommands_;
    GradeBar *gradeBar = nullptr;
    QLabel *reviewLeftLabel = nullptr;
    CardExchange *cardExchange = nullptr;
    FocusFrame *focusFrame_ = nullptr;
    StepKeyFilter *stepKeys_ = nullptr;
    TypedTextGuard *typedTextGuard_ = nullptr;
    SetFollower *setFollower_ = nullptr;
    ConflictCopyMerger *conflictCopies_ = nullptr;

    // Menus.
    QMenu *fileMenu = nullptr;
    QAction *createSetAction = nullptr;
    QAction *openSetAction = nullptr;
    QAction *printAction = nullptr;
    QAction *printSetAction = nullptr;
    QAction *importAction = nullptr;
    QAction *exportAction = nullptr;
    QAction *exitAction = nullptr;
    QMenu *editMenu = nullptr;
    QAction *editCardAction = nullptr;
    QAction *addCardAction = nullptr;
    QAction *deleteCardAction = nullptr;
    QAction *deleteSetAction = nullptr;
    StudyMenu *studyMenu = nullptr;
    LearningSettings *learningSettings_ = nullptr;
    CardTextLook *textLook_ = nullptr;
    RecentSets *recentSets_ = nullptr;
    ShuffleChoice *shuffleChoice_ = nullptr;
};
