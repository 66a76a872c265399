/*
 * Builds the controls of the main window, gives them their first look and place, and wires them to
 * their handlers. createWindow() runs the steps: the controls come first, then the menus and
 * helper objects that are handed those controls, then the connections, which need both ends to
 * exist. Places are mostly given in twips and turned into pixels for a client area of 524 by 295,
 * which then grows with the window. Controls that belong to a later screen or mode are made here
 * too, but hidden.
 */
#include "platform/OpenFileDialog.h"
#include "presentation/CardTextLook.h"
#include "widgets/CardTextBox.h"
#include "widgets/ColourButton.h"
#include "widgets/ControlLook.h"
#include "widgets/ElidingLabel.h"
#include "widgets/LineShape.h"
#include "widgets/PictureArea.h"
#include "widgets/RoundedShape.h"
#include "widgets/ScaledGeometry.h"
#include "widgets/WindowPictures.h"
#include "window/CardExchange.h"
#include "window/ConflictCopyMerger.h"
#include "window/MainWindow.h"
#include "window/PrintCommands.h"
#include "window/RecentSets.h"
#include "window/SetFollower.h"
#include "window/ShuffleChoice.h"
#include "window/TypedTextGuard.h"
#include "window/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace {

const QColor LightGreen(128, 255, 128);
const QColor Red(255, 0, 0);
const QColor Periwinkle(128, 128, 255);
const QColor DarkGrey(64, 64, 64);
const QColor LightGrey(192, 192, 192);

// Twips are 15 to the pixel here: 7860 / 15 = 524 and 4425 / 15 = 295. The places below assume
// this size, so a change here must be matched there.
constexpr int ClientWidth = 524;  // 7860 twips
constexpr int ClientHeight = 295; // 4425 twips
constexpr int PanelWidthTwips = 7695;

void showAsWhiteText(QLabel *label)
{
    setForeColor(label, Qt::white);
}

CardTextBox *makeCardBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = new CardTextBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

// Label is both the class to build and the type returned, so makeLabel<ElidingLabel>() gives
// access to ElidingLabel's own methods. Plain text is set because QLabel otherwise guesses the
// format, and a set name that looks like HTML would be rendered as markup.
template <class Label = QLabel>
Label *makeLabel(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *label = new Label(parent);
    label->setText(caption);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QAction *addItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

void addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

// Card text is made at the size it was left at, or at its first size.
qreal cardTextPoints(const Settings &settings)
{
    return CardTextLook::rememberedPoints(settings).value_or(8.25);
}

} // namespace

void MainWindow::createWindow()
{
    setWindowTitle(QStringLiteral("Mnemoria"));
    setWindowIcon(WindowPictures::icon());
    setObjectName(QStringLiteral("frmFlash"));
    // CustomizeWindowHint drops the default title bar hints, so the title, the system menu and the
    // three buttons have to be asked for one by one.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    // Buttons and check boxes show their back colours; the platform's own style may paint
    // over them, Fusion honours the palette.
    colourStyle_ = QStyleFactory::create(QStringLiteral("Fusion"));
    // A widget's setStyle() does not take ownership, so the window owns the one style that the
    // colour buttons and study boxes share. It must exist before createStudyControls() runs.
    colourStyle_->setParent(this);

    clientArea = new PictureArea(Periwinkle, this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setPaintedPicture(&WindowPictures::paintBackground);
    setCentralWidget(clientArea);

    // The order matters. Siblings made later lie above earlier ones, which puts the card text over
    // the shapes and labels, and the entry panel over the study controls. createMenus() passes the
    // text boxes to CardTextLook, createServicesControls() passes setFileNotice to the follower,
    // and connectActions() uses objects from both, so none of these can move up.
    createCardArea();
    createStatusLabels();
    createCardText();
    createStudyControls();
    createEntryPanel();
    createMenus();
    createServicesControls();
    createLearning();
    connectActions();
    describeForScreenReaders();
    setKeyboardOrder();
    createKeys();

    // Today's layout at today's size, growing with the window; smaller, a control would be cut.
    new ScaledGeometry(clientArea, QSize(ClientWidth, ClientHeight));
    // Children are placed relative to their parent, so the panel's controls need a scaler of their
    // own, with the panel's size as the reference.
    new ScaledGeometry(entryPanel, entryPanel->size());
    clientArea->setMinimumSize(ClientWidth, ClientHeight);

    // The window's height includes the menu bar, so the bar's height is added to keep 295 pixels
    // for the client area. The hint is read after createMenus() has filled the bar.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // Comes after the default size and place, so that what it restores replaces them. closeEvent()
    // does the remembering.
    windowPlacement::restore(*this, *services_.settings);
}

void MainWindow::createCardArea()
{
    cardFace = new RoundedShape(DarkGrey, LightGrey, clientArea);
    cardFace->setObjectName(QStringLiteral("Shape1"));
    cardFace->setGeometry(twips(720, 360, 5235, 2175));
    cardShadow = new RoundedShape(LightGrey, QColor(), clientArea);
    cardShadow->setObjectName(QStringLiteral("Shape2"));
    cardShadow->setGeometry(twips(720, 360, 5235, 2175));

    // The bar runs from 1440 to 1635 twips down, but the question box ends at 1455 and the answer
    // box starts at 1560, and both lie above it. With the boxes in view, the 7 pixels between them
    // are what shows of it.
    foldLine = makeLabel(clientArea, "lblDivider", QStringLiteral("Label2"), twips(840, 1440, 5055, 195));
    foldLine->setAlignment(Qt::AlignCenter);
    setBackColor(foldLine, DarkGrey);
    // The caption is there but not meant to be read: on paper the bar is a clean fold line.
    setForeColor(foldLine, DarkGrey);
    foldLine->setVisible(false);

    // The strips reach a little under the answer box and out to the card's edge, so a thin frame
    // shows on three sides of the box. On the left, the strip starts at 720 and the box at 780,
    // which leaves 60 twips, or 4 pixels.
    strobeStripLeft = makeLabel(clientArea, "lblleftgreen", QString(), twips(720, 1560, 195, 975));
    strobeStripRight = makeLabel(clientArea, "lblrightGreen", QString(), twips(5880, 1560, 75, 915));
    strobeStripRight->setAlignment(Qt::AlignRight | Qt::AlignTop);
    strobeStripBottom = makeLabel(clientArea, "lblbottom", QString(), twips(780, 2400, 5175, 135));
    for (QLabel *strip : {strobeStripLeft, strobeStripRight, strobeStripBottom}) {
        setBackColor(strip, Qt::white);
        strip->setVisible(false);
    }
}

void MainWindow::createStatusLabels()
{
    cardCaptionLabel = makeLabel(clientArea, "Label1", tr("Flashcard"), twips(2460, 2700, 1155, 255));
    cardCaptionLabel->setFont(serifFace(13.5));
    showAsWhiteText(cardCaptionLabel);

    cardNumberLabel = makeLabel(clientArea, "Label4", QStringLiteral("0"), twips(3720, 2700, 1275, 375));
    cardNumberLabel->setFont(sansSerifFace(12, true));
    cardNumberLabel->setToolTip(tr("Flash Card Number %1").arg(0));
    showAsWhiteText(cardNumberLabel);

    const QColor highlightedText = palette().color(QPalette::HighlightedText);
    setCaptionLabel = makeLabel(clientArea, "lblCurrent", QString(), twips(1740, 3180, 1935, 435));
    // The name may use (6000 - 60 - 3600) / 3135, about 0.75, of the label's width; as a share,
    // the limit still fits once the window has grown.
    setNameLabel = makeLabel<ElidingLabel>(clientArea, "lblFileName", QString(), twips(3600, 3180, 3135, 435));
    // The label reaches under the strobe and shuffle boxes (from 6000 twips): a long name
    // ends, shortened, a little before them.
    setNameLabel->setRoomShare((6000.0 - 60.0 - 3600.0) / 3135.0);
    totalCaptionLabel = makeLabel(clientArea, "lblTotal", tr("Total Flashcards In Set:"), twips(1740, 3480, 3015, 375));
    cardCountLabel = makeLabel(clientArea, "lblTotalRecords", QStringLiteral("1000"), twips(4740, 3480, 1635, 435));
    for (QLabel *label :
         std::initializer_list<QLabel *>{setCaptionLabel, setNameLabel, totalCaptionLabel, cardCountLabel}) {
        label->setFont(sansSerifFace(12, true));
        setForeColor(label, highlightedText);
    }
    totalCaptionLabel->setVisible(false);
    cardCountLabel->setVisible(false);

    foldingInstructions = makeLabel(clientArea, "lblmessage",
                                    tr("Fold the flashcard using the line as a guide. If text is not displayed try "
                                       "using a smaller font size then print again. Trim off excess paper if "
                                       "desired."),
                                    twips(600, 3720, 6855, 495));
    foldingInstructions->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    foldingInstructions->setWordWrap(true);
    foldingInstructions->setFont(sansSerifFace(8.25, true));
    foldingInstructions->setVisible(false);

    // Below everything else, over no control: the study goes on while it is read.
    setFileNotice = makeLabel(clientArea, "lblSetFileNotice", QString(), twips(120, 3960, 7620, 450));
    setFileNotice->setWordWrap(true);
    setFileNotice->setFont(sansSerifFace(8.25, true));
    showAsWhiteText(setFileNotice);
    setFileNotice->setVisible(false);

    // Shares part of its place with the file notice, from 3960 to 4095 twips down. Made after it,
    // this label lies on top where both are shown.
    fastStrobeNotice =
        makeLabel(clientArea, "lblASpeed", tr("One Moment Adjusting Fast Strobe..."), twips(1800, 3840, 3135, 255));
    fastStrobeNotice->setFont(sansSerifFace(8.25, true));
    setBackColor(fastStrobeNotice, QColor(0, 0, 255));
    showAsWhiteText(fastStrobeNotice);
    fastStrobeNotice->setVisible(false);
}

void MainWindow::createCardText()
{
    // The card text lies above the shapes and every label.
    questionBox = makeCardBox(clientArea, "txtSideA", twips(780, 480, 5115, 975));
    answerBox = makeCardBox(clientArea, "txtSideB", twips(780, 1560, 5115, 855));
    for (CardTextBox *box : {questionBox, answerBox}) {
        box->setReadOnly(true);
        box->setFrameShape(QFrame::NoFrame);
        box->setFont(verdanaFace(cardTextPoints(*services_.settings), true));
        // A side longer than the box can show scrolls; lines wrap, so only down.
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setBackColor(box, Qt::white);
    }
    setForeColor(questionBox, DarkGrey);
    setForeColor(answerBox, palette().color(QPalette::WindowText));
}

QPushButton *MainWindow::makeColourButton(const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new ColourButton(caption, clientArea);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setStyle(colourStyle_);
    button->setFont(serifFace(9.75));
    return button;
}

QCheckBox *MainWindow::makeStudyBox(const char *name, const QString &caption, const QRect &geometry,
                                    const QString &tooltip)
{
    auto *box = new QCheckBox(caption, clientArea);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setStyle(colourStyle_);
    box->setFont(sansSerifFace(8.25));
    box->setToolTip(tooltip);
    setBackColor(box, Red);
    return box;
}

void MainWindow::createStudyControls()
{
    nextQuestionButton = makeColourButton("cmdNextSideA", tr("Flashcard Side &A"), twips(6000, 480, 1515, 735));
    setBackColor(nextQuestionButton, LightGreen);
    nextQuestionButton->setToolTip(tr("View Next Question"));

    revealAnswerButton = makeColourButton("cmdNextSideB", tr("Flashcard Side &B"), twips(6000, 1260, 1515, 735));
    setBackColor(revealAnswerButton, Red);
    revealAnswerButton->setToolTip(tr("View Answer"));

    jumpButton = makeColourButton("cmdJump", tr("&Jump"), twips(6000, 2040, 675, 495));
    jumpButton->setFont(serifFace(9.75, true));
    setBackColor(jumpButton, Periwinkle);
    jumpButton->setToolTip(tr("Jump To Flashcards"));
    jumpButton->setVisible(false);

    jumpEntry = new QLineEdit(clientArea);
    jumpEntry->setObjectName(QStringLiteral("txtJump"));
    jumpEntry->setGeometry(twips(6720, 2040, 795, 495));
    jumpEntry->setFont(sansSerifFace(9.75, true));
    // palette() returns a constant reference, so a copy is changed and set back; the entry's other
    // colours stay as they were.
    QPalette jumpPalette = jumpEntry->palette();
    jumpPalette.setColor(QPalette::Base, palette().color(QPalette::HighlightedText));
    jumpEntry->setPalette(jumpPalette);
    jumpEntry->setToolTip(tr("Enter Flashcard Number"));
    jumpEntry->setVisible(false);

    slowStrobeBox =
        makeStudyBox("Check1", tr("S&low Strobe Off"), twips(6000, 2640, 1515, 255), tr("Hands Free Slow Strobe Mode"));
    fastStrobeBox =
        makeStudyBox("Check3", tr("Fas&t Strobe Off"), twips(6000, 3000, 1515, 255), tr("Hands Free Fast Strobe Mode"));
    shuffleBox = makeStudyBox("Check2", tr("&Shuffle Off"), twips(6000, 3360, 1515, 255), tr("Shuffle Flashcards"));
}

// The input and edit screens share this panel, its two text boxes and their captions; titles and
// buttons are separate. Showing a parent shows its children except those hidden explicitly, so the
// parts that must wait for their screen are hidden one by one, besides the panel itself. The
// divider and the side A caption are left to appear with the panel.
void MainWindow::createEntryPanel()
{
    entryPanel = new PictureArea(palette().color(QPalette::Window), clientArea);
    entryPanel->setObjectName(QStringLiteral("picCreateForm"));
    entryPanel->setPaintedPicture(&WindowPictures::paintPanel);
    entryPanel->setGeometry(0, 0, twipsToPixels(PanelWidthTwips), ClientHeight);
    entryPanel->setVisible(false);

    inputTitle = makeLabel(entryPanel, "lblCreateFlashcards", tr("Create Your Own Flashcards Below"),
                           twips(1200, 120, 6255, 375));
    inputTitle->setFont(sansSerifFace(12, true));
    inputTitle->setAlignment(Qt::AlignCenter);
    inputTitle->setVisible(false);

    editTitle = makeLabel(entryPanel, "lblEditFlashcard", tr("Edit Flashcard Below"), twips(1560, 120, 5535, 375));
    editTitle->setFont(sansSerifFace(18));
    editTitle->setAlignment(Qt::AlignCenter);
    editTitle->setVisible(false);

    sideACaption = makeLabel(entryPanel, "lblAddSideA", tr("Add Side A"), twips(240, 600, 1095, 375));
    sideAEntry = makeCardBox(entryPanel, "txtAddSideA", twips(1200, 600, 6375, 1095));
    sideAEntry->setVisible(false);

    entryDivider = new LineShape(2, entryPanel);
    entryDivider->setObjectName(QStringLiteral("Line1"));
    entryDivider->setGeometry(0, twipsToPixels(1800) - 1, twipsToPixels(7680), 2);

    sideBCaption = makeLabel(entryPanel, "lblAddSideB", tr("Add Side B"), twips(240, 1920, 1215, 495));
    sideBCaption->setVisible(false);
    sideBEntry = makeCardBox(entryPanel, "txtAddSideB", twips(1200, 1920, 6375, 1095));
    sideBEntry->setVisible(false);

    for (QLabel *label : {inputTitle, editTitle, sideACaption, sideBCaption})
        showAsWhiteText(label);
    for (QLabel *label : {sideACaption, sideBCaption})
        label->setFont(sansSerifFace(8.25, true));
    for (CardTextBox *box : {sideAEntry, sideBEntry})
        box->setFont(sansSerifFace(cardTextPoints(*services_.settings)));

    // The parent is an argument because exitEditButton does not sit on the panel and so is not
    // hidden along with it. The panel starts at 0, 0, so the same twips mean the same spot for
    // both parents: the two exit buttons share one place, and just one of them may be shown at a
    // time.
    auto makePanelButton = [](QWidget *parent, const char *name, const QString &caption, const QRect &geometry) {
        auto *button = new QPushButton(caption, parent);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometry);
        button->setVisible(false);
        return button;
    };
    exitInputButton =
        makePanelButton(entryPanel, "cmdExitSave", tr("E&xit Input Screen"), twips(1200, 3480, 1815, 495));
    saveCardButton = makePanelButton(entryPanel, "cmdSave", tr("&Save This Flashcard"), twips(5640, 3480, 1935, 495));
    saveEditButton = makePanelButton(entryPanel, "cmdEditSave", tr("S&ave Edit"), twips(6240, 3480, 1335, 495));
    // Belongs to the window and lies above the panel.
    exitEditButton = makePanelButton(clientArea, "cmdEditExit", tr("Ex&it"), twips(1200, 3480, 1335, 495));
}

void MainWindow::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    createSetAction = addItem(fileMenu, "mnuCreatGame", tr("&Create New Set"));
    openSetAction = addItem(fileMenu, "mnuOpenGame", tr("&Open Flashcard Set"));
    importAction = addItem(fileMenu, "mnuImport", tr("&Import Cards..."));
    exportAction = addItem(fileMenu, "mnuExport", tr("&Export Set..."));
    addSeparator(fileMenu, "mnuSep1");
    // Beside Open, since both open a set.
    recentSets_ = new RecentSets(fileMenu, importAction, *services_.settings, this);
    printAction = addItem(fileMenu, "mnuPrint", tr("&Print Flashcard"));
    printSetAction = addItem(fileMenu, "mnuPrintSet", tr("Print &Set..."));
    addSeparator(fileMenu, "mnuSep2");
    exitAction = addItem(fileMenu, "mnuExit", tr("E&xit"));

    editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->setObjectName(QStringLiteral("mnuEdit"));
    editCardAction = addItem(editMenu, "mnuEditFlashcard", tr("&Edit Flashcard"));
    addSeparator(editMenu, "mnuSpac6");
    addCardAction = addItem(editMenu, "mnuAddFlashcard", tr("&Add Flashcard"));
    addSeparator(editMenu, "mnuSep3");
    deleteCardAction = addItem(editMenu, "mnuFlashcard", tr("&Delete Flashcard"));
    addSeparator(editMenu, "mnuSep4");
    deleteSetAction = addItem(editMenu, "mnuDeleteSet", tr("Delete Flashcard &Set"));

    // The MainWindow() constructor reads repeatable() from this object as soon as createWindow()
    // returns, and connectActions() sends it the clicks on the shuffle box.
    shuffleChoice_ = new ShuffleChoice(editMenu, *services_.settings, this);

    // The entry boxes follow the choice too, so a card looks the same while typed and while
    // studied.
    textLook_ =
        new CardTextLook(menuBar(), {questionBox, answerBox, sideAEntry, sideBEntry}, *services_.settings, this);
}

// Each call puts one control right after the one before it, so the pairs have to be set from first
// to last: 15 controls make 14 calls, starting at i = 1. Hidden controls are listed too, since Tab
// passes over them until they are shown.
void MainWindow::setKeyboardOrder()
{
    // Tab follows the screen: the card, then the study column top to bottom; on the panel
    // the side A box, the side B box, then the buttons.
    const QList<QWidget *> order{questionBox, answerBox,       nextQuestionButton, revealAnswerButton, jumpButton,
                                 jumpEntry,   slowStrobeBox,   fastStrobeBox,      shuffleBox,         sideAEntry,
                                 sideBEntry,  exitInputButton, saveCardButton,     saveEditButton,     exitEditButton};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Services are dereferenced here, so dialogs, timers and printer must be set by whoever passes
// services in; the constructor that takes them fills in just settings and fileWatch.
void MainWindow::createServicesControls()
{
    strobe_ = new StrobeSchedule(*services_.timers, this);
    openDialog = new OpenFileDialog(services_.dialogs, this);
    openDialog->setObjectName(QStringLiteral("cdlCommon"));
    printCommands_ = std::make_unique<PrintCommands>(*services_.dialogs, *services_.printer, *services_.settings, this);
    cardExchange = new CardExchange(
        this, *services_.dialogs, [this] { return setOnDisplayPath(); },
        [this](const QString &set) { openSetFromPath(set); });
    // The guard gets a question rather than an answer: typedTextAtRisk() depends on the screen and
    // the boxes at the moment it is asked, as when closeEvent() runs.
    typedTextGuard_ = new TypedTextGuard(
        *services_.dialogs, [this] { return typedTextAtRisk(); }, this);
    // The first callback hands its ReadAgainResult back to the follower; the second returns
    // nothing. The follower also receives setFileNotice, so createStatusLabels() must have run.
    setFollower_ = new SetFollower(*services_.fileWatch, session_, *services_.dialogs, *services_.timers, setFileNotice,
                                   {[this] { return showSetReadAgain(); }, [this] { leaveGoneSet(); }}, this);
    conflictCopies_ = new ConflictCopyMerger(*services_.dialogs, services_.moveToTrash, this);
}

// Qt merely warns when a sender or receiver is null, so a helper created after this point would
// leave its action without effect while the window still opened.
void MainWindow::connectActions()
{
    connect(createSetAction, &QAction::triggered, this, &MainWindow::onCreateSet);
    connect(openSetAction, &QAction::triggered, this, &MainWindow::onOpenSet);
    connect(printAction, &QAction::triggered, this, &MainWindow::onPrint);
    connect(printSetAction, &QAction::triggered, this, &MainWindow::onPrintSet);
    connect(importAction, &QAction::triggered, cardExchange, &CardExchange::importCards);
    connect(exportAction, &QAction::triggered, cardExchange, &CardExchange::exportSet);
    // Goes through closeEvent(), which can still refuse when a typed card would be lost.
    connect(exitAction, &QAction::triggered, this, &MainWindow::close);
    connect(editCardAction, &QAction::triggered, this, &MainWindow::onEditCard);
    connect(addCardAction, &QAction::triggered, this, &MainWindow::onAddCard);
    connect(deleteCardAction, &QAction::triggered, this, &MainWindow::onDeleteCard);
    connect(deleteSetAction, &QAction::triggered, this, &MainWindow::onDeleteSet);
    connect(recentSets_, &RecentSets::chosen, this, &MainWindow::onOpenRecentSet);

    connect(nextQuestionButton, &QPushButton::clicked, this, &MainWindow::onNextQuestion);
    connect(revealAnswerButton, &QPushButton::clicked, this, &MainWindow::onRevealAnswer);
    // Return in the number entry arrives here as well: createKeys() connects it to this button's
    // click().
    connect(jumpButton, &QPushButton::clicked, this, &MainWindow::onJump);
    // toggled comes for a click and for a change made in code, never when nothing changes.
    connect(slowStrobeBox, &QCheckBox::toggled, this, [this] { onStrobeBoxToggled(StrobeSchedule::Mode::Slow); });
    connect(fastStrobeBox, &QCheckBox::toggled, this, [this] { onStrobeBoxToggled(StrobeSchedule::Mode::Fast); });
    connect(shuffleBox, &QCheckBox::toggled, this, &MainWindow::onShuffleToggled);
    // Only the user's own click is remembered; the box going off as a set is left is not.
    connect(shuffleBox, &QCheckBox::clicked, shuffleChoice_, &ShuffleChoice::setShuffledWanted);
    connect(strobe_, &StrobeSchedule::revealDue, this, &MainWindow::onStrobeReveal);
    connect(strobe_, &StrobeSchedule::advanceDue, this, &MainWindow::onStrobeAdvance);

    connect(saveCardButton, &QPushButton::clicked, this, &MainWindow::onSaveCard);
    // Escape comes this way too: the shortcut made in createKeys() clicks the exit button of the
    // screen in use.
    connect(exitInputButton, &QPushButton::clicked, this, &MainWindow::onExitInputScreen);
    connect(saveEditButton, &QPushButton::clicked, this, &MainWindow::onSaveEdit);
    connect(exitEditButton, &QPushButton::clicked, this, &MainWindow::onExitEditScreen);
}
