#pragma once

#include "storage/FlashcardSet.h"
#include "storage/SetFile.h"
#include "storage/SetReading.h"
#include "window/Services.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CardTextBox;
class IntervalTimer;
class LineShape;
class OpenFileDialog;
class PictureArea;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStyle;
class RoundedShape;
struct RealServices;

// The one window of the program. It owns every control and the set in use; every feature is
// one of its handlers, defined in the folder of its subsystem (window/, editing/,
// presentation/).
class frmFlash : public QMainWindow {
    Q_OBJECT
public:
    // The window with the real boxes, timers and printer.
    frmFlash();
    // The window with the given services (tests).
    explicit frmFlash(const Services &services);
    ~frmFlash() override;

    const storage::FlashcardSet &flashcardSet() const { return set_; }
    QString editOldSideA() const { return EditOldSideA; }
    QString editOldSideB() const { return EditOldSideB; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building the window (frmFlashLayout.cpp).
    void createWindow();
    void createCardArea();
    void createStudyControls();
    void createStatusLabels();
    void createCardText();
    void createPanel();
    void createMenus();
    void createTimers();
    void connectHandlers();
    void describeForScreenReaders();
    void setKeyboardOrder();
    QPushButton *makeColourButton(const char *name, const QString &caption, const QRect &geometry);
    QCheckBox *makeStrobeBox(const char *name, const QString &caption, const QRect &geometry, const QString &tooltip);
    QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, const QRect &geometry);
    QAction *addItem(QMenu *menu, const char *name, const QString &caption);
    void addSeparator(QMenu *menu, const char *name);

    // Start-up and exit (frmFlash.cpp).
    void Form_Load();
    void mnuExit_Click();
    void stopTimers();

    // The window side of reading a set (LoadSetView.cpp).
    storage::ReadBack LoadSet();
    void showSetLabels(int recordCount);
    void emptyRecordStop();
    void setSetCommandsEnabled(bool enabled);
    QString setFileName() const;
    // Shows a side of the set in a card box; a slot outside the set leaves the box as it was.
    static void showSide(CardTextBox *box, std::optional<std::string_view> side);
    std::optional<std::string> storedQuestionOnDisplay() const;

    // Opening a set (OpenSet.cpp).
    void mnuOpenGame_Click();
    void refuseMissingSet();
    void showFirstCard();
    void showSideButtonsAfterReading();
    void showStudyControls();
    void askToAddToEmptySet();
    void showNoSetScreen();
    void untickStudyBoxes();

    // Card navigation, jump and shuffle (Navigation.cpp).
    void cmdNextSideA_Click();
    void cmdNextSideB_Click();
    void cmdJump_Click();
    void Check2_Click();
    int nextQuestionNumber();
    int randomCardNumber();
    void showQuestionPhase(int cardNumber);
    void showCardNumber(int cardNumber, const QString &tooltipPrefix);

    // Strobe modes (Strobe.cpp).
    void Check1_Click();
    void Check3_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    struct StrobeMode;
    void strobeBox_Click(const StrobeMode &mode);
    void startStrobe(const StrobeMode &mode);
    void stopStrobe(const StrobeMode &mode);
    int nextCardInSequence() const;
    void showStrobeQuestion(int cardNumber, const QString &tooltipPrefix);
    void restoreSideButtons();
    void setStrobeFrameShown(bool shown);
    QColor answerColourFromMenu() const;
    void setStrobePeriods(int milliseconds);
    void armReveal(int milliseconds);
    void armAdvance(int milliseconds);

    // Editing (editing/).
    // Creating a set and entering the input screen (CreateSet.cpp).
    void mnuCreatGame_Click();
    bool askToAddToExistingSet();
    void startInputScreenFor(const std::string &setFile);
    void enterInputScreen();
    void hideStudyControls();
    void showEntryPanel();
    void setFileCommandsEnabled(bool enabled);
    void reportFailure(const QString &prompt, const QString &title);
    // Adding cards, and the lists that close the input screen (InputScreen.cpp).
    void mnuAddFlashcard_Click();
    void cmdSave_Click();
    void cmdExitSave_Click();
    void askToLeaveWithoutData();
    bool recreateMissingSetFile();
    bool sidesAreStorable(const QString &sideA, const QString &sideB);
    bool questionIsNew(const QString &sideA);
    static std::string storedSide(const QString &typed);
    void disableCardCommands();
    void showSetCaptions(int recordCount);
    void showLastCardQuestionPhase();
    void closeInputScreen();
    void hideInputPanel();
    void clearCardDisplay();
    void resetSideButtons();
    void hideSetDisplay();
    void setSetLabelsVisible(bool visible);
    void clearEntryBoxes();
    // Editing a card (EditScreen.cpp).
    void mnuEditFlashcard_Click();
    void cmdEditSave_Click();
    void cmdEditExit_Click();
    bool writeEditedCard(const std::string &sideA, const std::string &sideB);
    void showSetAfterEdit();
    void closeEditScreen();
    void hideEditPanel();
    // Deleting a card (DeleteCard.cpp).
    void mnuFlashcard_Click();
    bool DeleteFlashcard(const std::string &question);
    void showCardsReadBack(int recordCount);
    void stopAtEmptyRecordKeepingAdd();
    void showEmptySet();
    void hideStudyBoxes();
    // Deleting a set (DeleteSet.cpp).
    void mnuDeleteSet_Click();
    storage::DeleteOutcome removeSetFile(const std::string &setFile);
    void emptyWindowOfDeletedSet();

    // Presentation (presentation/).
    void fontSizeItem_Click(QAction *item);
    void fontColorItem_Click(QAction *item);
    void mnuPrint_Click();
    QList<CardTextBox *> cardTextBoxes() const;
    std::vector<std::pair<QAction *, QColor>> fontColourItems() const;
    QList<QWidget *> hideStudyControlsForPaper();
    void loadFormPicture(const QString &path);

    // Services.
    std::unique_ptr<RealServices> realServices_;
    Services services_;

    // The set in use and the sides of the card when the edit screen opened.
    storage::FlashcardSet set_;
    QString EditOldSideA;
    QString EditOldSideB;

    QStyle *colourStyle_ = nullptr;
    PictureArea *client_ = nullptr;

    // Card area.
    RoundedShape *Shape1 = nullptr;
    RoundedShape *Shape2 = nullptr;
    CardTextBox *txtSideA = nullptr;
    CardTextBox *txtSideB = nullptr;
    QLabel *lblDivider = nullptr;
    QLabel *lblleftgreen = nullptr;
    QLabel *lblrightGreen = nullptr;
    QLabel *lblbottom = nullptr;

    // Study controls.
    QPushButton *cmdNextSideA = nullptr;
    QPushButton *cmdNextSideB = nullptr;
    QPushButton *cmdJump = nullptr;
    QLineEdit *txtJump = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check3 = nullptr;
    QCheckBox *Check2 = nullptr;

    // Status labels.
    QLabel *Label1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *lblCurrent = nullptr;
    QLabel *lblFileName = nullptr;
    QLabel *lblTotal = nullptr;
    QLabel *lblTotalRecords = nullptr;
    QLabel *lblmessage = nullptr;
    QLabel *lblASpeed = nullptr;

    // The input and edit panel, and the edit exit button above it.
    PictureArea *picCreateForm = nullptr;
    QLabel *lblCreateFlashcards = nullptr;
    QLabel *lblEditFlashcard = nullptr;
    QLabel *lblAddSideA = nullptr;
    CardTextBox *txtAddSideA = nullptr;
    LineShape *Line1 = nullptr;
    QLabel *lblAddSideB = nullptr;
    CardTextBox *txtAddSideB = nullptr;
    QPushButton *cmdExitSave = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdEditSave = nullptr;
    QPushButton *cmdEditExit = nullptr;

    // Timers and the open-file dialog.
    IntervalTimer *Timer1 = nullptr;
    IntervalTimer *Timer2 = nullptr;
    IntervalTimer *Timer3 = nullptr;
    OpenFileDialog *cdlCommon = nullptr;

    // Menus.
    QMenu *mnuFile = nullptr;
    QAction *mnuCreatGame = nullptr;
    QAction *mnuOpenGame = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuEdit = nullptr;
    QAction *mnuEditFlashcard = nullptr;
    QAction *mnuAddFlashcard = nullptr;
    QAction *mnuFlashcard = nullptr;
    QAction *mnuDeleteSet = nullptr;
    QMenu *mnuFontSize = nullptr;
    QAction *mnuSmallFont = nullptr;
    QAction *mnuMedium = nullptr;
    QAction *mnuLargeFont = nullptr;
    QAction *mnuLargerFont = nullptr;
    QAction *mnuLargestFont = nullptr;
    QMenu *mnuFontcolor = nullptr;
    QAction *mnuBlue = nullptr;
    QAction *mnuRed = nullptr;
    QAction *mnuGreen = nullptr;
    QAction *mnuBlack = nullptr;
};
