/*
 * Builds the window's controls, menus and timers and wires them to the handlers. createWindow runs
 * the steps in a fixed order: the style and client_ come first because the controls need them, and
 * siblings created later lie above earlier ones, which puts the card text over the shapes and the
 * panel over the study controls. Signals, accessible names and tab order come last, when the
 * objects they name exist. Card and button positions are given in twips, 15 to a pixel. Afterwards
 * eventFilter keeps the panel as high as the client area.
 */
#include "window/CardTextBox.h"
#include "window/ColourButton.h"
#include "window/ControlLook.h"
#include "window/IntervalTimer.h"
#include "window/OpenFileDialog.h"
#include "window/PictureArea.h"
#include "window/Shapes.h"
#include "window/WindowPictures.h"
#include "window/frmFlash.h"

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

} // namespace

void frmFlash::createWindow()
{
    setWindowTitle(QStringLiteral("Mnemoria"));
    setWindowIcon(WindowPictures::icon());
    setObjectName(QStringLiteral("frmFlash"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // Buttons and check boxes show their back colours; the platform's own style may paint
    // over them, Fusion honours the palette.
    colourStyle_ = QStyleFactory::create(QStringLiteral("Fusion"));
    // QWidget::setStyle does not take ownership, so the window owns the style. It must exist
    // before makeColourButton and makeStrobeBox hand it to their controls.
    colourStyle_->setParent(this);

    client_ = new PictureArea(Periwinkle, this);
    client_->setObjectName(QStringLiteral("clientArea"));
    client_->setPaintedPicture(&WindowPictures::background);
    // eventFilter uses picCreateForm, which createPanel sets further down, so the window must not
    // be shown before createWindow has finished.
    client_->installEventFilter(this);
    setCentralWidget(client_);

    createCardArea();
    createStatusLabels();
    createCardText();
    createStudyControls();
    createPanel();
    createMenus();
    createTimers();
    connectHandlers();
    describeForScreenReaders();
    setKeyboardOrder();

    // The menu bar takes its height from the window, so it is added to leave 295 pixels for the
    // client area: a menu bar of 22 pixels makes the window 524 by 317. The menus must be in place
    // by now for the size hint to count them.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    // primaryScreen returns null when there is no screen; the window is then not moved. Halving
    // width() and height() relies on the resize just above.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// Shape1 and Shape2 share one rectangle, from 720 to 5955 and from 360 to 2535 twips, with Shape2
// on top. The three white strips lie along the edges of its lower half: lblrightGreen ends at 5880
// + 75 = 5955 and lblbottom at 2400 + 135 = 2535, flush with the shapes. If the shapes move, the
// strips must move with them.
void frmFlash::createCardArea()
{
    Shape1 = new RoundedShape(DarkGrey, LightGrey, client_);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(twips(720, 360, 5235, 2175));
    Shape2 = new RoundedShape(LightGrey, QColor(), client_);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(twips(720, 360, 5235, 2175));

    // The bar runs from 1440 to 1635 twips. The side boxes overlap it down to 1455 and from 1560
    // on, so 105 twips, 7 pixels, stay in sight between them.
    lblDivider = makeLabel(client_, "lblDivider", QStringLiteral("Label2"), twips(840, 1440, 5055, 195));
    lblDivider->setAlignment(Qt::AlignCenter);
    setBackColor(lblDivider, DarkGrey);
    // The caption is there but not meant to be read: on paper the bar is a clean fold line.
    setForeColor(lblDivider, DarkGrey);
    lblDivider->setVisible(false);

    lblleftgreen = makeLabel(client_, "lblleftgreen", QString(), twips(720, 1560, 195, 975));
    lblrightGreen = makeLabel(client_, "lblrightGreen", QString(), twips(5880, 1560, 75, 915));
    lblrightGreen->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblbottom = makeLabel(client_, "lblbottom", QString(), twips(780, 2400, 5175, 135));
    for (QLabel *strip : {lblleftgreen, lblrightGreen, lblbottom}) {
        setBackColor(strip, Qt::white);
        strip->setVisible(false);
    }
}

// lblCurrent and lblFileName start visible but empty. The total, the folding hint and the strobe
// notice already hold their captions but start hidden, so the 1000 in lblTotalRecords is not on
// view at start.
void frmFlash::createStatusLabels()
{
    Label1 = makeLabel(client_, "Label1", QStringLiteral("Flashcard"), twips(2460, 2700, 1155, 255));
    Label1->setFont(serifFace(13.5));
    showAsWhiteText(Label1);

    Label4 = makeLabel(client_, "Label4", QStringLiteral("0"), twips(3720, 2700, 1275, 375));
    Label4->setFont(sansSerifFace(12, true));
    Label4->setToolTip(QStringLiteral("Flash Card Number 0"));
    showAsWhiteText(Label4);

    const QColor highlightedText = palette().color(QPalette::HighlightedText);
    lblCurrent = makeLabel(client_, "lblCurrent", QString(), twips(1740, 3180, 1935, 435));
    lblFileName = makeLabel(client_, "lblFileName", QString(), twips(3600, 3180, 3135, 435));
    lblTotal = makeLabel(client_, "lblTotal", QStringLiteral("Total Flashcards In Set:"), twips(1740, 3480, 3015, 375));
    lblTotalRecords = makeLabel(client_, "lblTotalRecords", QStringLiteral("1000"), twips(4740, 3480, 1635, 435));
    for (QLabel *label : {lblCurrent, lblFileName, lblTotal, lblTotalRecords}) {
        label->setFont(sansSerifFace(12, true));
        setForeColor(label, highlightedText);
    }
    lblTotal->setVisible(false);
    lblTotalRecords->setVisible(false);

    lblmessage = makeLabel(client_, "lblmessage",
                           QStringLiteral("Fold the flashcard using the line as a guide. If text is not displayed try "
                                          "using a smaller font size then print again. Trim off excess paper if "
                                          "desired."),
                           twips(600, 3720, 6855, 495));
    lblmessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblmessage->setWordWrap(true);
    lblmessage->setFont(sansSerifFace(8.25, true));
    lblmessage->setVisible(false);

    lblASpeed = makeLabel(client_, "lblASpeed", QStringLiteral("One Moment Adjusting Fast Strobe..."),
                          twips(1800, 3840, 3135, 255));
    lblASpeed->setFont(sansSerifFace(8.25, true));
    setBackColor(lblASpeed, QColor(0, 0, 255));
    showAsWhiteText(lblASpeed);
    lblASpeed->setVisible(false);
}

void frmFlash::createCardText()
{
    // The card text lies above the shapes and every label.
    txtSideA = makeCardBox(client_, "txtSideA", twips(780, 480, 5115, 975));
    txtSideB = makeCardBox(client_, "txtSideB", twips(780, 1560, 5115, 855));
    for (CardTextBox *box : {txtSideA, txtSideB}) {
        box->setReadOnly(true);
        box->setFrameShape(QFrame::NoFrame);
        box->setFont(verdanaFace(8.25, true));
        // With both scroll bars off, text that does not fit is out of view without any sign of it;
        // lblmessage therefore advises a smaller font for printing.
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setBackColor(box, Qt::white);
    }
    setForeColor(txtSideA, DarkGrey);
    setForeColor(txtSideB, palette().color(QPalette::WindowText));
}

// The button is a child of client_, which deletes it. It gets colourStyle_ so that the back colour
// the caller sets afterwards shows. The font is a default, which cmdJump replaces.
QPushButton *frmFlash::makeColourButton(const char *name, const QString &caption, const QRect &geometry)
{
    auto *button = new ColourButton(caption, client_);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setStyle(colourStyle_);
    button->setFont(serifFace(9.75));
    return button;
}

// Also makes the shuffle box, despite its name. No check state is set, so the boxes start
// unticked, in line with the Off in their captions.
QCheckBox *frmFlash::makeStrobeBox(const char *name, const QString &caption, const QRect &geometry,
                                   const QString &tooltip)
{
    auto *box = new QCheckBox(caption, client_);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setStyle(colourStyle_);
    box->setFont(sansSerifFace(8.25));
    box->setToolTip(tooltip);
    setBackColor(box, Red);
    return box;
}

// The column begins at 6000 twips, 3 pixels right of the card's edge at 5955, and is 1515 wide.
// The jump row fills the same width: a button of 675, a gap of 45 and a field of 795.
void frmFlash::createStudyControls()
{
    cmdNextSideA = makeColourButton("cmdNextSideA", QStringLiteral("F&lashcard Side A"), twips(6000, 480, 1515, 735));
    setBackColor(cmdNextSideA, LightGreen);
    cmdNextSideA->setToolTip(QStringLiteral("View Next Question"));

    cmdNextSideB = makeColourButton("cmdNextSideB", QStringLiteral("&Flashcard Side B"), twips(6000, 1260, 1515, 735));
    setBackColor(cmdNextSideB, Red);
    cmdNextSideB->setToolTip(QStringLiteral("View Answer"));

    cmdJump = makeColourButton("cmdJump", QStringLiteral("&Jump"), twips(6000, 2040, 675, 495));
    cmdJump->setFont(serifFace(9.75, true));
    setBackColor(cmdJump, Periwinkle);
    cmdJump->setToolTip(QStringLiteral("Jump To Flashcards"));
    cmdJump->setVisible(false);

    txtJump = new QLineEdit(client_);
    txtJump->setObjectName(QStringLiteral("txtJump"));
    txtJump->setGeometry(twips(6720, 2040, 795, 495));
    txtJump->setFont(sansSerifFace(9.75, true));
    // A widget hands out its palette read-only, so a copy is changed and set back. Base is the
    // fill colour of the field.
    QPalette jumpPalette = txtJump->palette();
    jumpPalette.setColor(QPalette::Base, palette().color(QPalette::HighlightedText));
    txtJump->setPalette(jumpPalette);
    txtJump->setToolTip(QStringLiteral("Enter Flashcard Number"));
    txtJump->setVisible(false);

    // Check3 stands between Check1 and Check2: the tops are at 2640, 3000 and 3360 twips, 24
    // pixels apart. setKeyboardOrder lists them in the same order, so a change of place has to be
    // made there too.
    Check1 = makeStrobeBox("Check1", QStringLiteral("S&low Strobe Off"), twips(6000, 2640, 1515, 255),
                           QStringLiteral("Hands Free Slow Strobe Mode"));
    Check3 = makeStrobeBox("Check3", QStringLiteral("F&ast Strobe Off"), twips(6000, 3000, 1515, 255),
                           QStringLiteral("Hands Free Fast Strobe Mode"));
    Check2 = makeStrobeBox("Check2", QStringLiteral("&Shuffle Off"), twips(6000, 3360, 1515, 255),
                           QStringLiteral("Shuffle Flashcards"));
}

// Plain text is forced because a QLabel otherwise guesses the format and would render a caption
// that looks like markup as rich text. Callers that want an alignment other than top left set it
// afterwards.
QLabel *frmFlash::makeLabel(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The panel serves both adding and editing. A child hidden explicitly stays hidden when its parent
// is shown, so after showing the panel each use must also show the controls it needs. lblAddSideA
// is not hidden here and comes up with the panel.
void frmFlash::createPanel()
{
    picCreateForm = new PictureArea(palette().color(QPalette::Window), client_);
    picCreateForm->setObjectName(QStringLiteral("picCreateForm"));
    picCreateForm->setPaintedPicture(&WindowPictures::panel);
    // The study column ends at 6000 + 1515 = 7515 twips, inside the panel's 7695, so a shown panel
    // covers it. The height is only a starting value, which eventFilter replaces.
    picCreateForm->setGeometry(0, 0, twipsToPixels(PanelWidthTwips), ClientHeight);
    picCreateForm->setVisible(false);

    // This heading and lblEditFlashcard overlap on the strip from 120 to 495 twips, so only one of
    // them can be shown at a time.
    lblCreateFlashcards = makeLabel(picCreateForm, "lblCreateFlashcards",
                                    QStringLiteral("Create Your Own Flashcards Below"), twips(1200, 120, 6255, 375));
    lblCreateFlashcards->setFont(sansSerifFace(12, true));
    lblCreateFlashcards->setAlignment(Qt::AlignCenter);
    lblCreateFlashcards->setVisible(false);

    lblEditFlashcard = makeLabel(picCreateForm, "lblEditFlashcard", QStringLiteral("Edit Flashcard Below"),
                                 twips(1560, 120, 5535, 375));
    lblEditFlashcard->setFont(sansSerifFace(18));
    lblEditFlashcard->setAlignment(Qt::AlignCenter);
    lblEditFlashcard->setVisible(false);

    lblAddSideA = makeLabel(picCreateForm, "lblAddSideA", QStringLiteral("Add Side A"), twips(240, 600, 1095, 375));
    txtAddSideA = makeCardBox(picCreateForm, "txtAddSideA", twips(1200, 600, 6375, 1095));
    txtAddSideA->setVisible(false);

    Line1 = new LineShape(2, picCreateForm);
    Line1->setObjectName(QStringLiteral("Line1"));
    // 1800 twips is pixel row 120. Starting one row higher centres the 2-pixel line there, on rows
    // 119 and 120.
    Line1->setGeometry(0, twipsToPixels(1800) - 1, twipsToPixels(7680), 2);

    lblAddSideB = makeLabel(picCreateForm, "lblAddSideB", QStringLiteral("Add Side B"), twips(240, 1920, 1215, 495));
    lblAddSideB->setVisible(false);
    txtAddSideB = makeCardBox(picCreateForm, "txtAddSideB", twips(1200, 1920, 6375, 1095));
    txtAddSideB->setVisible(false);

    for (QLabel *label : {lblCreateFlashcards, lblEditFlashcard, lblAddSideA, lblAddSideB})
        showAsWhiteText(label);
    for (QLabel *label : {lblAddSideA, lblAddSideB})
        label->setFont(sansSerifFace(8.25, true));
    for (CardTextBox *box : {txtAddSideA, txtAddSideB})
        box->setFont(sansSerifFace(8.25));

    // The parent is a parameter because cmdEditExit goes on client_ and the other buttons on the
    // panel. Hiding the panel therefore does not hide cmdEditExit, which has to be hidden on its
    // own.
    auto makePanelButton = [](QWidget *parent, const char *name, const QString &caption, const QRect &geometry) {
        auto *button = new QPushButton(caption, parent);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometry);
        button->setVisible(false);
        return button;
    };
    cmdExitSave = makePanelButton(picCreateForm, "cmdExitSave", QStringLiteral("E&xit Input Screen"),
                                  twips(1200, 3480, 1815, 495));
    cmdSave =
        makePanelButton(picCreateForm, "cmdSave", QStringLiteral("&Save This Flashcard"), twips(5640, 3480, 1935, 495));
    // Ends at 6240 + 1335 = 7575 twips, level with cmdSave (5640 + 1935) and the entry boxes (1200
    // + 6375). It overlaps cmdSave, so the two are not for showing together.
    cmdEditSave =
        makePanelButton(picCreateForm, "cmdEditSave", QStringLiteral("S&ave Edit"), twips(6240, 3480, 1335, 495));
    // Belongs to the window and lies above the panel.
    cmdEditExit = makePanelButton(client_, "cmdEditExit", QStringLiteral("Ex&it"), twips(1200, 3480, 1335, 495));
}

QAction *frmFlash::addItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

void frmFlash::addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

void frmFlash::createMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuCreatGame = addItem(mnuFile, "mnuCreatGame", QStringLiteral("&Create New Set"));
    mnuOpenGame = addItem(mnuFile, "mnuOpenGame", QStringLiteral("&Open Flashcard Set"));
    addSeparator(mnuFile, "mnuSep1");
    mnuPrint = addItem(mnuFile, "mnuPrint", QStringLiteral("&Print Flashcard"));
    addSeparator(mnuFile, "mnuSep2");
    mnuExit = addItem(mnuFile, "mnuExit", QStringLiteral("E&xit"));

    mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEditFlashcard = addItem(mnuEdit, "mnuEditFlashcard", QStringLiteral("&Edit Flashcard"));
    addSeparator(mnuEdit, "mnuSpac6");
    mnuAddFlashcard = addItem(mnuEdit, "mnuAddFlashcard", QStringLiteral("&Add Flashcard"));
    addSeparator(mnuEdit, "mnuSep3");
    // mnuFlashcard is the command that deletes a card, which its name does not tell.
    mnuFlashcard = addItem(mnuEdit, "mnuFlashcard", QStringLiteral("&Delete Flashcard"));
    addSeparator(mnuEdit, "mnuSep4");
    mnuDeleteSet = addItem(mnuEdit, "mnuDeleteSet", QStringLiteral("D&elete Flashcard Set"));

    mnuFontSize = menuBar()->addMenu(QStringLiteral("F&ont Size"));
    mnuFontSize->setObjectName(QStringLiteral("mnuFontSize"));
    mnuSmallFont = addItem(mnuFontSize, "mnuSmallFont", QStringLiteral("&Small Font"));
    mnuMedium = addItem(mnuFontSize, "mnuMedium", QStringLiteral("&Medium Font"));
    mnuLargeFont = addItem(mnuFontSize, "mnuLargeFont", QStringLiteral("&Large Font"));
    mnuLargerFont = addItem(mnuFontSize, "mnuLargerFont", QStringLiteral("L&arger Font"));
    mnuLargestFont = addItem(mnuFontSize, "mnuLargestFont", QStringLiteral("La&rgest Font"));

    mnuFontcolor = menuBar()->addMenu(QStringLiteral("Fo&nt Color"));
    mnuFontcolor->setObjectName(QStringLiteral("mnuFontcolor"));
    mnuBlue = addItem(mnuFontcolor, "mnuBlue", QStringLiteral("&Blue"));
    mnuRed = addItem(mnuFontcolor, "mnuRed", QStringLiteral("&Red"));
    mnuGreen = addItem(mnuFontcolor, "mnuGreen", QStringLiteral("&Green"));
    mnuBlack = addItem(mnuFontcolor, "mnuBlack", QStringLiteral("B&lack"));
    addSeparator(mnuFontcolor, "mnuSep5");

    // No QActionGroup binds these items, so a click toggles the clicked one alone. Clearing the
    // other ticks is left to fontSizeItem_Click and fontColorItem_Click.
    for (QAction *item :
         {mnuSmallFont, mnuMedium, mnuLargeFont, mnuLargerFont, mnuLargestFont, mnuBlue, mnuRed, mnuGreen, mnuBlack})
        item->setCheckable(true);
}

// services_ must be filled before this runs, since the timers come from its factory and the
// open-file dialog works through its dialogs. The timers start disabled, so setting the interval
// does not start them.
void frmFlash::createTimers()
{
    const auto makeTimer = [this](const char *name) {
        IntervalTimer *timer = services_.timers->createTimer(this);
        timer->setObjectName(QLatin1String(name));
        timer->setInterval(10000);
        timer->setEnabled(false);
        return timer;
    };
    Timer1 = makeTimer("Timer1");
    Timer2 = makeTimer("Timer2");
    Timer3 = makeTimer("Timer3");

    cdlCommon = new OpenFileDialog(services_.dialogs, this);
    cdlCommon->setObjectName(QStringLiteral("cdlCommon"));
}

// Runs after the create steps because it copies each tooltip as it stands at that moment.
// findChildren searches all levels, so controls on the panel are reached as well.
void frmFlash::describeForScreenReaders()
{
    // Buttons, check boxes and labels are read by their captions; the boxes without one get
    // a name. Tooltips are read as descriptions.
    txtSideA->setAccessibleName(QStringLiteral("Question"));
    txtSideB->setAccessibleName(QStringLiteral("Answer"));
    txtAddSideA->setAccessibleName(QStringLiteral("Side A"));
    txtAddSideB->setAccessibleName(QStringLiteral("Side B"));
    txtJump->setAccessibleName(QStringLiteral("Flashcard number"));
    for (QWidget *control : client_->findChildren<QWidget *>())
        if (!control->toolTip().isEmpty())
            control->setAccessibleDescription(control->toolTip());
}

void frmFlash::setKeyboardOrder()
{
    // Tab follows the screen: the card, then the study column top to bottom; on the panel
    // the side A box, the side B box, then the buttons.
    const QList<QWidget *> order{txtSideA,    txtSideB,    cmdNextSideA, cmdNextSideB, cmdJump,
                                 txtJump,     Check1,      Check3,       Check2,       txtAddSideA,
                                 txtAddSideB, cmdExitSave, cmdSave,      cmdEditSave,  cmdEditExit};
    // Each call places a control right after the one before it, so the chain is built from front
    // to back: 15 controls take 14 calls. Tab passes over hidden and disabled controls, so one
    // chain serves the study, input and edit screens.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The menu items, controls and timers must all exist by now, since a connection from a null sender
// fails. The triggered and clicked signals also carry a checked flag, which the handlers without
// parameters drop.
void frmFlash::connectHandlers()
{
    connect(mnuCreatGame, &QAction::triggered, this, &frmFlash::mnuCreatGame_Click);
    connect(mnuOpenGame, &QAction::triggered, this, &frmFlash::mnuOpenGame_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmFlash::mnuPrint_Click);
    connect(mnuExit, &QAction::triggered, this, &frmFlash::mnuExit_Click);
    connect(mnuEditFlashcard, &QAction::triggered, this, &frmFlash::mnuEditFlashcard_Click);
    connect(mnuAddFlashcard, &QAction::triggered, this, &frmFlash::mnuAddFlashcard_Click);
    connect(mnuFlashcard, &QAction::triggered, this, &frmFlash::mnuFlashcard_Click);
    connect(mnuDeleteSet, &QAction::triggered, this, &frmFlash::mnuDeleteSet_Click);
    // Each lambda captures its own item by value, which tells the shared handler what was clicked.
    // These items are checkable, so the tick has already changed when the handler runs.
    for (QAction *item : {mnuSmallFont, mnuMedium, mnuLargeFont, mnuLargerFont, mnuLargestFont})
        connect(item, &QAction::triggered, this, [this, item] { fontSizeItem_Click(item); });
    for (QAction *item : {mnuBlue, mnuRed, mnuGreen, mnuBlack})
        connect(item, &QAction::triggered, this, [this, item] { fontColorItem_Click(item); });

    connect(cmdNextSideA, &QPushButton::clicked, this, &frmFlash::cmdNextSideA_Click);
    connect(cmdNextSideB, &QPushButton::clicked, this, &frmFlash::cmdNextSideB_Click);
    connect(cmdJump, &QPushButton::clicked, this, &frmFlash::cmdJump_Click);
    // toggled comes for a click and for a change made in code, never when nothing changes.
    connect(Check1, &QCheckBox::toggled, this, &frmFlash::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &frmFlash::Check2_Click);
    connect(Check3, &QCheckBox::toggled, this, &frmFlash::Check3_Click);
    connect(Timer1, &IntervalTimer::tick, this, &frmFlash::Timer1_Timer);
    connect(Timer2, &IntervalTimer::tick, this, &frmFlash::Timer2_Timer);
    connect(Timer3, &IntervalTimer::tick, this, &frmFlash::Timer3_Timer);

    connect(cmdSave, &QPushButton::clicked, this, &frmFlash::cmdSave_Click);
    connect(cmdExitSave, &QPushButton::clicked, this, &frmFlash::cmdExitSave_Click);
    connect(cmdEditSave, &QPushButton::clicked, this, &frmFlash::cmdEditSave_Click);
    connect(cmdEditExit, &QPushButton::clicked, this, &frmFlash::cmdEditExit_Click);
}

// Sees the events of client_ before client_ does, through the filter installed in createWindow.
// When a Resize event arrives the new size is already in place, so the panel can copy the height
// while it keeps its width: a client area pulled to 400 pixels gives a panel of 513 by 400.
bool frmFlash::eventFilter(QObject *watched, QEvent *event)
{
    // The panel is docked to the left edge at the full height of the client area.
    if (watched == client_ && event->type() == QEvent::Resize)
        picCreateForm->resize(picCreateForm->width(), client_->height());
    // The event is passed on and not swallowed, so client_ still handles its own resize.
    return QMainWindow::eventFilter(watched, event);
}
