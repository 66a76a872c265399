#include "platform/OpenFileDialog.h"
#include "widgets/CardTextBox.h"
#include "widgets/ColourButton.h"
#include "widgets/ControlLook.h"
#include "widgets/LineShape.h"
#include "widgets/PictureArea.h"
#include "widgets/RoundedShape.h"
#include "widgets/WindowPictures.h"
#include "window/CardExchange.h"
#include "window/MainWindow.h"
#include "window/PrintCommands.h"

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

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *label = new QLabel(caption, parent);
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

} // namespace

void MainWindow::createWindow()
{
    setWindowTitle(QStringLiteral("Mnemoria"));
    setWindowIcon(WindowPictures::icon());
    setObjectName(QStringLiteral("frmFlash"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // Buttons and check boxes show their back colours; the platform's own style may paint
    // over them, Fusion honours the palette.
    colourStyle_ = QStyleFactory::create(QStringLiteral("Fusion"));
    colourStyle_->setParent(this);

    clientArea = new PictureArea(Periwinkle, this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setPaintedPicture(&WindowPictures::paintBackground);
    clientArea->installEventFilter(this);
    setCentralWidget(clientArea);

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

    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void MainWindow::createCardArea()
{
    cardFace = new RoundedShape(DarkGrey, LightGrey, clientArea);
    cardFace->setObjectName(QStringLiteral("Shape1"));
    cardFace->setGeometry(twips(720, 360, 5235, 2175));
    cardShadow = new RoundedShape(LightGrey, QColor(), clientArea);
    cardShadow->setObjectName(QStringLiteral("Shape2"));
    cardShadow->setGeometry(twips(720, 360, 5235, 2175));

    foldLine = makeLabel(clientArea, "lblDivider", QStringLiteral("Label2"), twips(840, 1440, 5055, 195));
    foldLine->setAlignment(Qt::AlignCenter);
    setBackColor(foldLine, DarkGrey);
    // The caption is there but not meant to be read: on paper the bar is a clean fold line.
    setForeColor(foldLine, DarkGrey);
    foldLine->setVisible(false);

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
    cardCaptionLabel = makeLabel(clientArea, "Label1", QStringLiteral("Flashcard"), twips(2460, 2700, 1155, 255));
    cardCaptionLabel->setFont(serifFace(13.5));
    showAsWhiteText(cardCaptionLabel);

    cardNumberLabel = makeLabel(clientArea, "Label4", QStringLiteral("0"), twips(3720, 2700, 1275, 375));
    cardNumberLabel->setFont(sansSerifFace(12, true));
    cardNumberLabel->setToolTip(QStringLiteral("Flash Card Number 0"));
    showAsWhiteText(cardNumberLabel);

    const QColor highlightedText = palette().color(QPalette::HighlightedText);
    setCaptionLabel = makeLabel(clientArea, "lblCurrent", QString(), twips(1740, 3180, 1935, 435));
    setNameLabel = makeLabel(clientArea, "lblFileName", QString(), twips(3600, 3180, 3135, 435));
    totalCaptionLabel =
        makeLabel(clientArea, "lblTotal", QStringLiteral("Total Flashcards In Set:"), twips(1740, 3480, 3015, 375));
    cardCountLabel = makeLabel(clientArea, "lblTotalRecords", QStringLiteral("1000"), twips(4740, 3480, 1635, 435));
    for (QLabel *label : {setCaptionLabel, setNameLabel, totalCaptionLabel, cardCountLabel}) {
        label->setFont(sansSerifFace(12, true));
        setForeColor(label, highlightedText);
    }
    totalCaptionLabel->setVisible(false);
    cardCountLabel->setVisible(false);

    foldingInstructions =
        makeLabel(clientArea, "lblmessage",
                  QStringLiteral("Fold the flashcard using the line as a guide. If text is not displayed try "
                                 "using a smaller font size then print again. Trim off excess paper if "
                                 "desired."),
                  twips(600, 3720, 6855, 495));
    foldingInstructions->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    foldingInstructions->setWordWrap(true);
    foldingInstructions->setFont(sansSerifFace(8.25, true));
    foldingInstructions->setVisible(false);

    fastStrobeNotice = makeLabel(clientArea, "lblASpeed", QStringLiteral("One Moment Adjusting Fast Strobe..."),
                                 twips(1800, 3840, 3135, 255));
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
        box->setFont(verdanaFace(8.25, true));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    nextQuestionButton =
        makeColourButton("cmdNextSideA", QStringLiteral("F&lashcard Side A"), twips(6000, 480, 1515, 735));
    setBackColor(nextQuestionButton, LightGreen);
    nextQuestionButton->setToolTip(QStringLiteral("View Next Question"));

    revealAnswerButton =
        makeColourButton("cmdNextSideB", QStringLiteral("&Flashcard Side B"), twips(6000, 1260, 1515, 735));
    setBackColor(revealAnswerButton, Red);
    revealAnswerButton->setToolTip(QStringLiteral("View Answer"));

    jumpButton = makeColourButton("cmdJump", QStringLiteral("&Jump"), twips(6000, 2040, 675, 495));
    jumpButton->setFont(serifFace(9.75, true));
    setBackColor(jumpButton, Periwinkle);
    jumpButton->setToolTip(QStringLiteral("Jump To Flashcards"));
    jumpButton->setVisible(false);

    jumpEntry = new QLineEdit(clientArea);
    jumpEntry->setObjectName(QStringLiteral("txtJump"));
    jumpEntry->setGeometry(twips(6720, 2040, 795, 495));
    jumpEntry->setFont(sansSerifFace(9.75, true));
    QPalette jumpPalette = jumpEntry->palette();
    jumpPalette.setColor(QPalette::Base, palette().color(QPalette::HighlightedText));
    jumpEntry->setPalette(jumpPalette);
    jumpEntry->setToolTip(QStringLiteral("Enter Flashcard Number"));
    jumpEntry->setVisible(false);

    slowStrobeBox = makeStudyBox("Check1", QStringLiteral("S&low Strobe Off"), twips(6000, 2640, 1515, 255),
                                 QStringLiteral("Hands Free Slow Strobe Mode"));
    fastStrobeBox = makeStudyBox("Check3", QStringLiteral("F&ast Strobe Off"), twips(6000, 3000, 1515, 255),
                                 QStringLiteral("Hands Free Fast Strobe Mode"));
    shuffleBox = makeStudyBox("Check2", QStringLiteral("&Shuffle Off"), twips(6000, 3360, 1515, 255),
                              QStringLiteral("Shuffle Flashcards"));
}

void MainWindow::createEntryPanel()
{
    entryPanel = new PictureArea(palette().color(QPalette::Window), clientArea);
    entryPanel->setObjectName(QStringLiteral("picCreateForm"));
    entryPanel->setPaintedPicture(&WindowPictures::paintPanel);
    entryPanel->setGeometry(0, 0, twipsToPixels(PanelWidthTwips), ClientHeight);
    entryPanel->setVisible(false);

    inputTitle = makeLabel(entryPanel, "lblCreateFlashcards", QStringLiteral("Create Your Own Flashcards Below"),
                           twips(1200, 120, 6255, 375));
    inputTitle->setFont(sansSerifFace(12, true));
    inputTitle->setAlignment(Qt::AlignCenter);
    inputTitle->setVisible(false);

    editTitle =
        makeLabel(entryPanel, "lblEditFlashcard", QStringLiteral("Edit Flashcard Below"), twips(1560, 120, 5535, 375));
    editTitle->setFont(sansSerifFace(18));
    editTitle->setAlignment(Qt::AlignCenter);
    editTitle->setVisible(false);

    sideACaption = makeLabel(entryPanel, "lblAddSideA", QStringLiteral("Add Side A"), twips(240, 600, 1095, 375));
    sideAEntry = makeCardBox(entryPanel, "txtAddSideA", twips(1200, 600, 6375, 1095));
    sideAEntry->setVisible(false);

    entryDivider = new LineShape(2, entryPanel);
    entryDivider->setObjectName(QStringLiteral("Line1"));
    entryDivider->setGeometry(0, twipsToPixels(1800) - 1, twipsToPixels(7680), 2);

    sideBCaption = makeLabel(entryPanel, "lblAddSideB", QStringLiteral("Add Side B"), twips(240, 1920, 1215, 495));
    sideBCaption->setVisible(false);
    sideBEntry = makeCardBox(entryPanel, "txtAddSideB", twips(1200, 1920, 6375, 1095));
    sideBEntry->setVisible(false);

    for (QLabel *label : {inputTitle, editTitle, sideACaption, sideBCaption})
        showAsWhiteText(label);
    for (QLabel *label : {sideACaption, sideBCaption})
        label->setFont(sansSerifFace(8.25, true));
    for (CardTextBox *box : {sideAEntry, sideBEntry})
        box->setFont(sansSerifFace(8.25));

    auto makePanelButton = [](QWidget *parent, const char *name, const QString &caption, const QRect &geometry) {
        auto *button = new QPushButton(caption, parent);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometry);
        button->setVisible(false);
        return button;
    };
    exitInputButton =
        makePanelButton(entryPanel, "cmdExitSave", QStringLiteral("E&xit Input Screen"), twips(1200, 3480, 1815, 495));
    saveCardButton =
        makePanelButton(entryPanel, "cmdSave", QStringLiteral("&Save This Flashcard"), twips(5640, 3480, 1935, 495));
    saveEditButton =
        makePanelButton(entryPanel, "cmdEditSave", QStringLiteral("S&ave Edit"), twips(6240, 3480, 1335, 495));
    // Belongs to the window and lies above the panel.
    exitEditButton = makePanelButton(clientArea, "cmdEditExit", QStringLiteral("Ex&it"), twips(1200, 3480, 1335, 495));
}

void MainWindow::createMenus()
{
    fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    createSetAction = addItem(fileMenu, "mnuCreatGame", QStringLiteral("&Create New Set"));
    openSetAction = addItem(fileMenu, "mnuOpenGame", QStringLiteral("&Open Flashcard Set"));
    importAction = addItem(fileMenu, "mnuImport", QStringLiteral("&Import Cards..."));
    exportAction = addItem(fileMenu, "mnuExport", QStringLiteral("&Export Set..."));
    addSeparator(fileMenu, "mnuSep1");
    printAction = addItem(fileMenu, "mnuPrint", QStringLiteral("&Print Flashcard"));
    printSetAction = addItem(fileMenu, "mnuPrintSet", QStringLiteral("Print &Set..."));
    addSeparator(fileMenu, "mnuSep2");
    exitAction = addItem(fileMenu, "mnuExit", QStringLiteral("E&xit"));

    editMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    editMenu->setObjectName(QStringLiteral("mnuEdit"));
    editCardAction = addItem(editMenu, "mnuEditFlashcard", QStringLiteral("&Edit Flashcard"));
    addSeparator(editMenu, "mnuSpac6");
    addCardAction = addItem(editMenu, "mnuAddFlashcard", QStringLiteral("&Add Flashcard"));
    addSeparator(editMenu, "mnuSep3");
    deleteCardAction = addItem(editMenu, "mnuFlashcard", QStringLiteral("&Delete Flashcard"));
    addSeparator(editMenu, "mnuSep4");
    deleteSetAction = addItem(editMenu, "mnuDeleteSet", QStringLiteral("D&elete Flashcard Set"));

    fontSizeMenu = menuBar()->addMenu(QStringLiteral("F&ont Size"));
    fontSizeMenu->setObjectName(QStringLiteral("mnuFontSize"));
    smallFontAction = addItem(fontSizeMenu, "mnuSmallFont", QStringLiteral("&Small Font"));
    mediumFontAction = addItem(fontSizeMenu, "mnuMedium", QStringLiteral("&Medium Font"));
    largeFontAction = addItem(fontSizeMenu, "mnuLargeFont", QStringLiteral("&Large Font"));
    largerFontAction = addItem(fontSizeMenu, "mnuLargerFont", QStringLiteral("L&arger Font"));
    largestFontAction = addItem(fontSizeMenu, "mnuLargestFont", QStringLiteral("La&rgest Font"));

    fontColourMenu = menuBar()->addMenu(QStringLiteral("Fo&nt Color"));
    fontColourMenu->setObjectName(QStringLiteral("mnuFontcolor"));
    blueAction = addItem(fontColourMenu, "mnuBlue", QStringLiteral("&Blue"));
    redAction = addItem(fontColourMenu, "mnuRed", QStringLiteral("&Red"));
    greenAction = addItem(fontColourMenu, "mnuGreen", QStringLiteral("&Green"));
    blackAction = addItem(fontColourMenu, "mnuBlack", QStringLiteral("B&lack"));
    addSeparator(fontColourMenu, "mnuSep5");

    for (QAction *item : {smallFontAction, mediumFontAction, largeFontAction, largerFontAction, largestFontAction,
                          blueAction, redAction, greenAction, blackAction})
        item->setCheckable(true);
}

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

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The panel is docked to the left edge at the full height of the client area.
    if (watched == clientArea && event->type() == QEvent::Resize)
        entryPanel->resize(entryPanel->width(), clientArea->height());
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::createServicesControls()
{
    strobe_ = new StrobeSchedule(*services_.timers, this);
    openDialog = new OpenFileDialog(services_.dialogs, this);
    openDialog->setObjectName(QStringLiteral("cdlCommon"));
    printCommands_ = std::make_unique<PrintCommands>(*services_.dialogs, *services_.printer, this);
    cardExchange = new CardExchange(
        this, *services_.dialogs, [this] { return setOnDisplayPath(); },
        [this](const QString &set) { openSetFromPath(set); });
}

void MainWindow::connectActions()
{
    connect(createSetAction, &QAction::triggered, this, &MainWindow::onCreateSet);
    connect(openSetAction, &QAction::triggered, this, &MainWindow::onOpenSet);
    connect(printAction, &QAction::triggered, this, &MainWindow::onPrint);
    connect(printSetAction, &QAction::triggered, this, &MainWindow::onPrintSet);
    connect(importAction, &QAction::triggered, cardExchange, &CardExchange::importCards);
    connect(exportAction, &QAction::triggered, cardExchange, &CardExchange::exportSet);
    connect(exitAction, &QAction::triggered, this, &MainWindow::close);
    connect(editCardAction, &QAction::triggered, this, &MainWindow::onEditCard);
    connect(addCardAction, &QAction::triggered, this, &MainWindow::onAddCard);
    connect(deleteCardAction, &QAction::triggered, this, &MainWindow::onDeleteCard);
    connect(deleteSetAction, &QAction::triggered, this, &MainWindow::onDeleteSet);
    for (QAction *item : {smallFontAction, mediumFontAction, largeFontAction, largerFontAction, largestFontAction})
        connect(item, &QAction::triggered, this, [this, item] { onFontSizeChosen(item); });
    for (QAction *item : {blueAction, redAction, greenAction, blackAction})
        connect(item, &QAction::triggered, this, [this, item] { onFontColourChosen(item); });

    connect(nextQuestionButton, &QPushButton::clicked, this, &MainWindow::onNextQuestion);
    connect(revealAnswerButton, &QPushButton::clicked, this, &MainWindow::onRevealAnswer);
    connect(jumpButton, &QPushButton::clicked, this, &MainWindow::onJump);
    // toggled comes for a click and for a change made in code, never when nothing changes.
    connect(slowStrobeBox, &QCheckBox::toggled, this, [this] { onStrobeBoxToggled(StrobeSchedule::Mode::Slow); });
    connect(fastStrobeBox, &QCheckBox::toggled, this, [this] { onStrobeBoxToggled(StrobeSchedule::Mode::Fast); });
    connect(shuffleBox, &QCheckBox::toggled, this, &MainWindow::onShuffleToggled);
    connect(strobe_, &StrobeSchedule::revealDue, this, &MainWindow::onStrobeReveal);
    connect(strobe_, &StrobeSchedule::advanceDue, this, &MainWindow::onStrobeAdvance);

    connect(saveCardButton, &QPushButton::clicked, this, &MainWindow::onSaveCard);
    connect(exitInputButton, &QPushButton::clicked, this, &MainWindow::onExitInputScreen);
    connect(saveEditButton, &QPushButton::clicked, this, &MainWindow::onSaveEdit);
    connect(exitEditButton, &QPushButton::clicked, this, &MainWindow::onExitEditScreen);
}
