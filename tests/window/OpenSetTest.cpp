/*
 * Opens set files through the window's own command, with the file dialog and message boxes
 * answered from a script, and checks the screen, the menu commands and the set's numbers
 * afterwards. Files are written first, then the answers are queued, then mnuOpenGame is chosen,
 * because the command goes through its dialogs at once. Bare file names refer to the harness's
 * folder, which is the working directory until a choice in another folder changes it. A file with
 * cards leads to card 1, a missing one or a declined empty one to a screen without a set, and an
 * accepted empty one to the input screen.
 */
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

const QString NotFound = "File does not exist or is located in another directory.";
const QString NoCards = "There are no flashcards in this file. Would you like to add to it?";

// For states in which these four commands agree. After a cancelled dialog they differ, so that
// test checks them separately. The name is streamed because a failure in the loop would otherwise
// not say which command it was.
void expectSetCommands(WindowHarness &harness, bool enabled)
{
    for (const char *name : {"mnuFlashcard", "mnuAddFlashcard", "mnuDeleteSet", "mnuPrint"})
        EXPECT_EQ(harness.item(name)->isEnabled(), enabled) << name;
}

TEST(OpenSet, ShowsCardOneInTheQuestionPhase)
{
    WindowHarness harness;
    harness.openSet("verbs.dfc", numberedRecords(3));

    EXPECT_EQ(harness.text("txtSideA"), "A1");
    EXPECT_EQ(harness.text("txtSideB"), "");
    EXPECT_EQ(harness.text("Label4"), "1");
    EXPECT_EQ(harness.text("lblCurrent"), "Flashcard Set:");
    EXPECT_EQ(harness.text("lblFileName"), "verbs.dfc");
    EXPECT_EQ(harness.text("lblTotalRecords"), "3");
    for (const char *name : {"lblCurrent", "lblFileName", "lblTotal", "lblTotalRecords", "Check1", "Check2", "Check3",
                             "cmdJump", "txtJump"})
        EXPECT_TRUE(harness.shown(name)) << name;
    EXPECT_FALSE(harness.enabled("cmdNextSideA"));
    EXPECT_EQ(harness.back("cmdNextSideA"), QColor(255, 0, 0));
    EXPECT_TRUE(harness.enabled("cmdNextSideB"));
    // A lighter green than the (0, 255, 0) this button has after a step to another card, which is
    // why the state on opening is spelled out here with its own colours.
    EXPECT_EQ(harness.back("cmdNextSideB"), QColor(128, 255, 128));
    EXPECT_TRUE(harness.enabled("cmdJump"));
    EXPECT_EQ(harness.text("Check2"), "&Shuffle Off");
    expectSetCommands(harness, true);
    EXPECT_FALSE(harness.item("mnuEditFlashcard")->isEnabled());
    EXPECT_EQ(harness.set().CardNumber, 1);
    EXPECT_EQ(harness.set().TotalCards, 3);
    EXPECT_EQ(harness.set().SetFileName, "verbs.dfc");
}

TEST(OpenSet, DialogStartsInTheWorkingFolderWithTheSetFilter)
{
    WindowHarness harness;
    // An empty path stands for a cancelled dialog. Only the request made to the dialog matters
    // here, so no file is needed.
    harness.dialogs.expectOpenFile("");
    harness.choose("mnuOpenGame");
    const OpenFileRequest &request = harness.dialogs.lastOpenRequest();
    // Where the sets are, not the program's own folder.
    EXPECT_EQ(request.initialFolder.toStdString(), harness.folder.path().string());
    EXPECT_EQ(request.filter, "Flashcard Set (*.dfc)|*.dfc|");
    EXPECT_EQ(request.flags, 0x200000);
    EXPECT_EQ(request.maxFileNameLength, 3000);
}

TEST(OpenSet, CancelWhileACardShowsClearsTheCardButKeepsTheSet)
{
    WindowHarness harness;
    harness.openSet("set.dfc", numberedRecords(3));
    // Reveals the answer and switches shuffling on first, so that the cancel has an answer, a
    // checked box and an enabled edit command to reset.
    harness.click("cmdNextSideB");
    harness.click("Check2");
    ASSERT_TRUE(harness.item("mnuEditFlashcard")->isEnabled());

    harness.dialogs.expectOpenFile("");
    harness.choose("mnuOpenGame");

    EXPECT_EQ(harness.text("txtSideA"), "");
    EXPECT_EQ(harness.text("txtSideB"), "");
    // State and caption are set separately, so both are checked: a box unchecked without its
    // caption would still read "On".
    EXPECT_FALSE(harness.control<QCheckBox>("Check2")->isChecked());
    EXPECT_EQ(harness.text("Check2"), "&Shuffle Off");
    EXPECT_FALSE(harness.item("mnuEditFlashcard")->isEnabled());
    EXPECT_EQ(harness.text("lblFileName"), "set.dfc");
    // The label keeps its 1 although the set's own number is 0 by now; the two agree only while a
    // card is on display.
    EXPECT_EQ(harness.text("Label4"), "1");
    EXPECT_TRUE(harness.enabled("cmdNextSideA"));
    // With no card on display there is none to delete.
    EXPECT_FALSE(harness.item("mnuFlashcard")->isEnabled());
    for (const char *name : {"mnuAddFlashcard", "mnuDeleteSet", "mnuPrint"})
        EXPECT_TRUE(harness.item(name)->isEnabled()) << name;
    // Zero means that no card is on display. The total stays at 3 because the set itself is still
    // open.
    EXPECT_EQ(harness.set().CardNumber, 0);
    EXPECT_EQ(harness.set().TotalCards, 3);
}

TEST(OpenSet, MissingFileIsRefusedWithTheNoSetScreen)
{
    WindowHarness harness;
    // Opens a good set first, so the test also shows what becomes of an open set when the next
    // choice fails.
    harness.openSet("set.dfc", numberedRecords(2));
    harness.dialogs.expectOpenFile(QString::fromStdString((harness.folder.path() / "missing.dfc").string()));
    harness.dialogs.expectMessage(NotFound, MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.choose("mnuOpenGame");

    EXPECT_EQ(harness.text("Label4"), "0");
    for (const char *name : {"Check1", "Check2", "Check3", "cmdJump", "txtJump", "lblCurrent", "lblFileName",
                             "lblTotal", "lblTotalRecords"})
        EXPECT_FALSE(harness.shown(name)) << name;
    EXPECT_FALSE(harness.enabled("cmdNextSideA"));
    EXPECT_FALSE(harness.enabled("cmdNextSideB"));
    expectSetCommands(harness, false);
    // The name of the missing file is taken over, while the total is still the 2 of the set
    // before. Neither value tells whether a set is on screen.
    EXPECT_EQ(harness.set().SetFileName, "missing.dfc");
    EXPECT_EQ(harness.set().TotalCards, 2);
    // Guards against opening the file in a mode that creates it, which would leave an empty set
    // behind after a mere look.
    EXPECT_FALSE(std::filesystem::exists("missing.dfc"));
}

struct ChosenPath {
    const char *name;
    std::string path;          // as the dialog returns it; {dir} is the working directory
    // A null pointer also makes the test expect the box with the NotFound text, so it must not be
    // replaced by an empty string.
    const char *firstQuestion; // what card 1 shows; nothing when the set is not found
    std::string workingFolder; // the working directory afterwards, under {dir}
};

void PrintTo(const ChosenPath &c, std::ostream *os)
{
    *os << c.name;
}

class ChosenSet : public ::testing::TestWithParam<ChosenPath> {};

TEST_P(ChosenSet, OpensFromTheFolderItWasChosenInWhichBecomesTheWorkingDirectory)
{
    // Has to come before the files: the relative names below land in the harness's folder only
    // once that is the working directory.
    WindowHarness harness;
    // Two files share the name here.dfc but ask different questions, so the question on display
    // tells which folder was read.
    writeBytes("here.dfc", records({{"from the working directory", "yes"}}));
    std::filesystem::create_directories("elsewhere");
    writeBytes("elsewhere/here.dfc", records({{"from another folder", "yes"}}));
    writeBytes("elsewhere/only-there.dfc", records({{"only there", "yes"}}));
    // A folder with the extension of a set: a check that the path merely exists would let it
    // through.
    std::filesystem::create_directories("folder.dfc");

    std::string path = GetParam().path;
    // The table is written without knowing the harness's folder, so the folder is filled in here.
    // The 5 is the length of "{dir}"; paths without the mark are passed on as they are.
    if (const auto at = path.find("{dir}"); at != std::string::npos)
        path.replace(at, 5, harness.folder.path().string());
    harness.dialogs.expectOpenFile(QString::fromStdString(path));
    if (!GetParam().firstQuestion)
        harness.dialogs.expectMessage(NotFound, MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.choose("mnuOpenGame");

    EXPECT_EQ(harness.text("txtSideA"), GetParam().firstQuestion ? GetParam().firstQuestion : "");
    // The current path comes back from the system with symbolic links resolved, while the
    // harness's path may contain some. canonical brings the expected side to the same form and
    // also drops the "." of the cases that stay put.
    EXPECT_EQ(std::filesystem::current_path(),
              std::filesystem::canonical(harness.folder.path() / GetParam().workingFolder));
    // The set is still known by its bare name.
    if (GetParam().firstQuestion) {
        EXPECT_EQ(harness.text("lblFileName").toStdString(), harness.set().SetFileName);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ChosenSet,
    ::testing::Values(ChosenPath{"TypedWithoutFolder", "here.dfc", "from the working directory", "."},
                      ChosenPath{"InTheWorkingDirectory", "{dir}/here.dfc", "from the working directory", "."},
                      ChosenPath{"SameNameInAnotherFolder", "{dir}/elsewhere/here.dfc", "from another folder",
                                 "elsewhere"},
                      ChosenPath{"OnlyInAnotherFolder", "{dir}/elsewhere/only-there.dfc", "only there", "elsewhere"},
                      // Backslashes separate no folders here: only the name after the last counts.
                      ChosenPath{"BackslashPath", "C:\\sets\\old\\here.dfc", "from the working directory", "."},
                      ChosenPath{"MissingInAnotherFolder", "{dir}/elsewhere/missing.dfc", nullptr, "elsewhere"},
                      ChosenPath{"FolderThatIsNotThere", "{dir}/nowhere/here.dfc", nullptr, "."},
                      ChosenPath{"AFolderIsNoSet", "{dir}/folder.dfc", nullptr, "."},
                      ChosenPath{"EndsInASeparator", "{dir}/elsewhere/", nullptr, "elsewhere"}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(OpenSet, EmptySetAnsweredNoShowsNoSet)
{
    WindowHarness harness;
    // A set with cards comes first, so that its labels and buttons are there to be taken away.
    harness.openSet("full.dfc", numberedRecords(2));
    // A file of zero bytes exists and holds no cards, so it gets the question about adding some
    // and not the message about a missing file.
    writeBytes("empty.dfc", "");
    harness.dialogs.expectOpenFile("empty.dfc");
    harness.dialogs.expectMessage(NoCards, MessageButtons::YesNo, MessageIcon::Question, "Please Reply",
                                  MessageAnswer::No);
    harness.choose("mnuOpenGame");

    EXPECT_EQ(harness.text("Label4"), "0");
    EXPECT_FALSE(harness.enabled("cmdNextSideA"));
    EXPECT_FALSE(harness.enabled("cmdNextSideB"));
    for (const char *name : {"lblTotal", "lblTotalRecords", "lblCurrent", "lblFileName", "cmdJump", "Check1"})
        EXPECT_FALSE(harness.shown(name)) << name;
    expectSetCommands(harness, false);
    EXPECT_FALSE(harness.shown("picCreateForm"));
    // Even after the answer No the set keeps the name of the empty file; it is the number 0 that
    // says no card is on display.
    EXPECT_EQ(harness.set().SetFileName, "empty.dfc");
    EXPECT_EQ(harness.set().CardNumber, 0);
}

TEST(OpenSet, EmptySetAnsweredYesShowsTheInputScreen)
{
    WindowHarness harness;
    writeBytes("empty.dfc", "");
    harness.dialogs.expectOpenFile("empty.dfc");
    harness.dialogs.expectMessage(NoCards, MessageButtons::YesNo, MessageIcon::Question, "Please Reply",
                                  MessageAnswer::Yes);
    harness.choose("mnuOpenGame");

    for (const char *name : {"picCreateForm", "lblAddSideA", "lblAddSideB", "lblCreateFlashcards", "txtAddSideA",
                             "txtAddSideB", "cmdExitSave", "cmdSave"})
        EXPECT_TRUE(harness.shown(name)) << name;
    // The input screen for new cards must appear without the editing controls and without the
    // study controls it replaces.
    for (const char *name : {"cmdEditSave", "cmdEditExit", "lblEditFlashcard", "Check1", "cmdJump"})
        EXPECT_FALSE(harness.shown(name)) << name;
    // Creating and opening are off here as well, which expectSetCommands does not cover, so no
    // other set can be chosen while cards are being typed in.
    for (const char *name :
         {"mnuCreatGame", "mnuOpenGame", "mnuFlashcard", "mnuAddFlashcard", "mnuDeleteSet", "mnuPrint"})
        EXPECT_FALSE(harness.item(name)->isEnabled()) << name;
    EXPECT_EQ(harness.set().SetFileName, "empty.dfc");
}

TEST(OpenSet, MoreThanAThousandCardsAreCountedAndTheFirstShown)
{
    WindowHarness harness;
    // One card more than the thousand that have text, so the total must come from the cards in the
    // file and not from the number of texts kept.
    harness.openSet("big.dfc", numberedRecords(1001));
    EXPECT_EQ(harness.text("lblTotalRecords"), "1001");
    EXPECT_EQ(harness.text("txtSideA"), "A1");
    EXPECT_EQ(harness.set().TotalCards, 1001);
}

// A blank line, or a card without a question, ends a set where more follows it (a spreadsheet's
// empty row, a line an editor left): the cards before it open, and the user learns where and why
// the reading stopped. Blank lines at the very end pass without a word.
struct BlankLineCase {
    const char *name;
    std::string bytes;
    QString message; // the whole prompt, or empty for none
    QString firstQuestion;
    QString count; // with the set labels shown
};

void PrintTo(const BlankLineCase &c, std::ostream *os)
{
    *os << c.name;
}

// Begins with a space because it is appended directly to the first sentence of the prompt.
const QString AfterTheBlankLine = " The flashcards after it stay in the file but are not shown; remove the blank line "
                                  "(in a text editor, for example) to see them.";

class BlankLines : public ::testing::TestWithParam<BlankLineCase> {};

TEST_P(BlankLines, OpenTheCardsBeforeThemAndSayWhereTheReadingStopped)
{
    const BlankLineCase &c = GetParam();
    WindowHarness harness;
    writeBytes("three.dfc", c.bytes);
    harness.dialogs.expectOpenFile(QString::fromStdString((harness.folder.path() / "three.dfc").string()));
    if (!c.message.isEmpty())
        harness.dialogs.expectMessage(c.message, MessageButtons::Ok, MessageIcon::Warning, "Reading Stopped");
    harness.choose("mnuOpenGame");

    EXPECT_EQ(harness.text("txtSideA"), c.firstQuestion);
    // An empty first question marks a file whose reading stopped before any card. The window then
    // has to look as it does without a set, so this one flag decides the labels, the commands and
    // the reveal button.
    const bool cardsShown = !c.firstQuestion.isEmpty();
    EXPECT_EQ(harness.shown("lblTotalRecords"), cardsShown);
    EXPECT_EQ(harness.shown("lblFileName"), cardsShown);
    if (cardsShown) {
        EXPECT_EQ(harness.text("lblTotalRecords"), c.count);
        EXPECT_EQ(harness.text("lblFileName"), "three.dfc");
    }
    EXPECT_EQ(harness.text("Label4"), cardsShown ? "1" : "0");
    expectSetCommands(harness, cardsShown);
    EXPECT_EQ(harness.enabled("cmdNextSideB"), cardsShown);
    // Without cards the reveal button is disabled, so there is nothing to step through.
    if (!cardsShown)
        return;
    // The cards read are the set: stepping on goes round them.
    for (const char *question : {"A2", "A3", "A1"}) {
        harness.click("cmdNextSideB");
        harness.click("cmdNextSideA");
        EXPECT_EQ(harness.text("txtSideA"), question);
    }
}

// A warning is due only if something would be lost. In CardWithoutQuestion the last line still
// carries the answer B4, so it is reported although no card follows. In EmptyRowsAtTheEnd a lone
// comma and a pair of empty quoted fields count as blank, and with nothing behind them the set
// opens silently.
INSTANTIATE_TEST_SUITE_P(
    Files, BlankLines,
    ::testing::Values(
        BlankLineCase{"BlankLineInside", numberedRecords(3) + "\r\n" + records({{"A4", "B4"}}),
                      "Reading the set file three.dfc stopped after flashcard 3: the next line is blank or holds a "
                      "flashcard without a question, and a set ends there."
                          + AfterTheBlankLine,
                      "A1", "3"},
        BlankLineCase{"CardWithoutQuestion", numberedRecords(3) + records({{"", "B4"}}),
                      "Reading the set file three.dfc stopped after flashcard 3: the next line is blank or holds a "
                      "flashcard without a question, and a set ends there."
                          + AfterTheBlankLine,
                      "A1", "3"},
        BlankLineCase{"BlankFirstLine", "\r\n" + numberedRecords(3),
                      "Reading the set file three.dfc stopped before its first flashcard: the file begins with a "
                      "blank line or a flashcard without a question, and a set ends there."
                          + AfterTheBlankLine,
                      "", ""},
        BlankLineCase{"BlankLineAtTheEnd", numberedRecords(3) + "\r\n", "", "A1", "3"},
        BlankLineCase{"EmptyRowsAtTheEnd", numberedRecords(3) + "\r\n,\r\n\"\",\"\"\r\n\r\n", "", "A1", "3"}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(OpenSet, SidesAreShownInTheWindowsCodePage)
{
    WindowHarness harness;
    // In Windows-1252 the bytes 80, 93 and 94 are the euro sign and the curly quotes, where
    // Latin-1 has control characters; e9 is the same letter in both. So it is the other three that
    // tell the two code pages apart.
    harness.openSet("set.dfc", records({{"Caf\xe9 \x80 \x93quoted\x94", "line 1\r\nline 2"}}));
    EXPECT_EQ(harness.text("txtSideA"), QString::fromUtf8("Caf\u00e9 \u20ac \u201cquoted\u201d"));
    harness.click("cmdNextSideB");
    // The file separates the lines within a side by CR LF; the text box gives them back with a
    // plain LF.
    EXPECT_EQ(harness.text("txtSideB"), "line 1\nline 2");
}

} // namespace

namespace {

// Colours are read back from the rendered window, as the user sees them, not from settings.
TEST(OpenSet, StudyControlsShowTheirColoursOnScreen)
{
    WindowHarness harness;
    harness.openSet("set.dfc", numberedRecords(2));
    QWidget *client = harness.window().centralWidget();
    // One picture of the whole client area serves all the colour checks. grab renders the widgets
    // itself, so nothing else on the screen can cover them.
    const QImage screen = client->grab().toImage();
    // Translates a point inside a control to the client area the picture was taken of. The result
    // is used directly as a pixel position, which holds at a device pixel ratio of 1.
    const auto colourAt = [&](const char *name, QPoint offset) {
        const QWidget *control = harness.control(name);
        return screen.pixelColor(control->mapTo(client, offset));
    };
    // The right end of each check box, past its caption.
    for (const char *box : {"Check1", "Check2", "Check3"})
        EXPECT_EQ(colourAt(box, QPoint(harness.control(box)->width() - 2, 2)), QColor(255, 0, 0)) << box;
    // A point close to the corner, inside the border and away from the caption, so that the
    // background is what gets read.
    EXPECT_EQ(colourAt("cmdNextSideB", QPoint(6, 6)), QColor(128, 255, 128));
    EXPECT_EQ(colourAt("cmdNextSideA", QPoint(6, 6)), QColor(255, 0, 0));
}

} // namespace
