/*
 * Runs the create-set command against a window harness and checks three things afterwards: the
 * working folder, the set in use, and which controls are shown or enabled. A test first queues the
 * dialogs it expects, in the order they will come up, then triggers the command through createSet
 * or by choosing mnuCreatGame. File names are relative and lie in the harness folder, so files on
 * disk can be compared directly with what the window reports. Tests that open a set beforehand use
 * it as a witness: on a refusal or a failure, set.dfc must still be the set in use.
 */
#include "support/FileBytes.h"
#include "support/WaitFor.h"
#include "window/EditingFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Must match the window's text exactly. The No test and the Yes test share it, so both branches
// are tied to one wording.
const QString ExistsPrompt = QStringLiteral("That file already exists. Would you like to add more flashcards to it?");
const QString RefusedNamePrompt =
    QStringLiteral("A set name cannot contain / or \\ and cannot be . or .. because "
                   "every set is a file in the working folder. Please choose another name.");

class CreateSet : public EditingTest {
protected:
    // Checks the form from both sides: its own controls must be up, and the controls for editing
    // and studying must be gone. The creating and opening items have to be off as well, so that no
    // other set can be started from the menu while the form is in use.
    void expectInputScreen()
    {
        for (const char *shown : {"picCreateForm", "lblCreateFlashcards", "lblAddSideA", "lblAddSideB", "txtAddSideA",
                                  "txtAddSideB", "cmdSave", "cmdExitSave"})
            EXPECT_TRUE(harness.shown(shown)) << shown;
        for (const char *hidden :
             {"lblEditFlashcard", "cmdEditSave", "cmdEditExit", "Check1", "Check2", "Check3", "cmdJump", "txtJump"})
            EXPECT_FALSE(harness.shown(hidden)) << hidden;
        EXPECT_FALSE(harness.item("mnuCreatGame")->isEnabled());
        EXPECT_FALSE(harness.item("mnuOpenGame")->isEnabled());
    }

    // Nothing in the working folder but the application folder the harness made.
    std::vector<std::string> filesInFolder() const
    {
        std::vector<std::string> names;
        // Directory order is unspecified. The caller here expects a single name, so no sort is
        // needed; a comparison with several names would need one.
        for (const fs::directory_entry &entry : fs::directory_iterator(harness.folder.path()))
            if (entry.path().filename() != "app")
                names.push_back(entry.path().filename().string());
        return names;
    }
};

// Covers the plain path: name in, empty file out, form up, cursor ready for side A.
TEST_F(CreateSet, ANewNameGetsAnEmptySetFileAndTheInputScreen)
{
    harness.window().show();
    // QApplication::focusWidget() returns null while no window of the application is active, so
    // the focus check below would fail for the wrong reason without this wait.
    ASSERT_TRUE(waitFor("the window to become active", [&] { return harness.window().isActiveWindow(); }));
    createSet("verbs");

    EXPECT_TRUE(fs::is_regular_file("verbs.dfc"));
    // A set without cards is a file of zero bytes, with no header or blank record.
    EXPECT_EQ(fs::file_size("verbs.dfc"), 0u);
    EXPECT_EQ(harness.set().SetFileName, "verbs.dfc");
    expectInputScreen();
    EXPECT_EQ(QApplication::focusWidget(), harness.control("txtAddSideA"));
    harness.window().close();
}

// Pairs the name the user enters with the single file it must lead to.
struct NamedSet {
    const char *typed;
    const char *file;
};

class SetFileNames : public CreateSet, public ::testing::WithParamInterface<NamedSet> {};

// The suffix is added without looking at the name: "verbs.dfc" gives "verbs.dfc.dfc", and " verbs"
// keeps its leading blank.
TEST_P(SetFileNames, AreTheNameAsTypedWithDfcAdded)
{
    createSet(QString::fromUtf8(GetParam().typed));
    // Comparing the whole listing also catches a second file, for example one under a trimmed
    // name.
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{GetParam().file});
    EXPECT_EQ(harness.set().SetFileName, GetParam().file);
}

// Cases are named by index because googletest allows no blanks, dots or asterisks in a test name.
INSTANTIATE_TEST_SUITE_P(Names, SetFileNames,
                         ::testing::Values(NamedSet{"verbs", "verbs.dfc"}, NamedSet{"verbs.dfc", "verbs.dfc.dfc"},
                                           NamedSet{" verbs", " verbs.dfc"}, NamedSet{"verbs ", "verbs .dfc"},
                                           NamedSet{"*", "*.dfc"}),
                         [](const auto &paramInfo) { return "Case" + std::to_string(paramInfo.index); });

// An empty name takes the cancel path: no file question follows, and card, caption and menu stay
// as they were with set.dfc open.
TEST_F(CreateSet, CancelLeavesTheShownSetInUse)
{
    openSet(records({{"A1", "B1"}}));
    createSet("");

    EXPECT_EQ(harness.set().SetFileName, "set.dfc");
    EXPECT_EQ(harness.text("txtSideA"), "A1");
    EXPECT_EQ(harness.text("lblFileName"), "set.dfc");
    EXPECT_FALSE(harness.shown("picCreateForm"));
    EXPECT_TRUE(harness.item("mnuCreatGame")->isEnabled());
}

// Two questions come in a fixed order, first the name and then whether to add to the existing
// file. No on the second must leave set.dfc and its card in place, although verbs.dfc is a usable
// set.
TEST_F(CreateSet, AnExistingNameIsAskedAboutAndNoKeepsEverything)
{
    openSet(records({{"A1", "B1"}}));
    writeBytes("verbs.dfc", records({{"old", "card"}}));
    expectNameAsked("verbs");
    harness.dialogs.expectMessage(ExistsPrompt, MessageButtons::YesNo, MessageIcon::Question,
                                  QStringLiteral("Please Reply"), MessageAnswer::No);
    harness.choose("mnuCreatGame");

    EXPECT_EQ(harness.set().SetFileName, "set.dfc");
    EXPECT_FALSE(harness.shown("picCreateForm"));
    EXPECT_EQ(harness.text("txtSideA"), "A1");
}

TEST_F(CreateSet, AnExistingSetChosenWithYesIsLeftByteForByte)
{
    // The extra blank line is there on purpose: code that read the records and wrote them back
    // could drop it, and the byte comparison would show that.
    const std::string existing = records({{"old", "card"}}) + "\r\n";
    writeBytes("verbs.dfc", existing);
    expectNameAsked("verbs");
    harness.dialogs.expectMessage(ExistsPrompt, MessageButtons::YesNo, MessageIcon::Question,
                                  QStringLiteral("Please Reply"), MessageAnswer::Yes);
    harness.choose("mnuCreatGame");

    EXPECT_EQ(readBytes("verbs.dfc"), existing);
    EXPECT_EQ(harness.set().SetFileName, "verbs.dfc");
    expectInputScreen();
}

// Creating a set while another is open must clear the old card and switch shuffle off, yet keep
// the commands that need just a set in use.
TEST_F(CreateSet, WhileASetIsShownItsCardCommandsStayAndShuffleGoesOff)
{
    openSet(records({{"A1", "B1"}, {"A2", "B2"}}));
    harness.click("Check2");
    // Makes sure shuffle really was on, or the "off" checks below would pass without anything
    // having changed.
    ASSERT_EQ(harness.text("Check2"), "&Shuffle On");
    createSet("verbs");

    EXPECT_FALSE(harness.control<QCheckBox>("Check2")->isChecked());
    EXPECT_EQ(harness.text("Check2"), "&Shuffle Off");
    EXPECT_EQ(harness.text("txtSideA"), "");
    for (const char *item : {"mnuAddFlashcard", "mnuDeleteSet", "mnuPrint"})
        EXPECT_TRUE(harness.item(item)->isEnabled()) << item;
    // The card boxes are empty: there is no card to delete.
    EXPECT_FALSE(harness.item("mnuFlashcard")->isEnabled());
    expectInputScreen();
}

// Each parameter is a name that must be turned down before any file is made.
class RefusedSetNames : public CreateSet, public ::testing::WithParamInterface<const char *> {};

TEST_P(RefusedSetNames, ThatLeaveTheWorkingFolderAreRefused)
{
    openSet(records({{"A1", "B1"}}));
    // With this folder present, "sub/verbs" is a path where a file could be made. Without it,
    // creation would fail by itself and the refusal would go untested.
    fs::create_directory("sub");
    expectNameAsked(QString::fromUtf8(GetParam()));
    expectFailure(harness.dialogs, RefusedNamePrompt, QStringLiteral("Not Created"));
    harness.choose("mnuCreatGame");

    EXPECT_EQ(harness.set().SetFileName, "set.dfc");
    EXPECT_FALSE(harness.shown("picCreateForm"));
    EXPECT_TRUE(fs::is_empty("sub"));
    // These are the files that "." and ".." would give once ".dfc" is added: "." becomes "..dfc"
    // and ".." becomes "...dfc".
    EXPECT_FALSE(fs::exists("..dfc"));
    EXPECT_FALSE(fs::exists("...dfc"));
}

// The second value is sub\verbs with one backslash. It is refused as well, even on systems where a
// backslash is an ordinary character in a file name.
INSTANTIATE_TEST_SUITE_P(Names, RefusedSetNames, ::testing::Values("sub/verbs", "sub\\verbs", "../verbs", ".", ".."),
                         [](const auto &paramInfo) { return "Case" + std::to_string(paramInfo.index); });

TEST_F(CreateSet, ASetFileThatCannotBeCreatedIsReportedAndNoInputScreenComes)
{
    openSet(records({{"A1", "B1"}}));
    // Makes the creating step fail, so the error path runs without depending on folder
    // permissions.
    failStep(storage::FileStep::CreateEmpty);
    expectNameAsked("verbs");
    expectFailure(harness.dialogs, QStringLiteral("The set file verbs.dfc could not be created."),
                  QStringLiteral("Not Created"));
    harness.choose("mnuCreatGame");

    EXPECT_FALSE(fs::exists("verbs.dfc"));
    EXPECT_EQ(harness.set().SetFileName, "set.dfc");
    EXPECT_FALSE(harness.shown("picCreateForm"));
    EXPECT_TRUE(harness.item("mnuCreatGame")->isEnabled());
}

// fs::exists follows links, so a dangling link looks like a free name, and a plain create would
// make the file at its target. The window must report the link instead, without asking whether to
// add cards.
TEST_F(CreateSet, ALinkToNothingAtTheSetFileNameMakesNoFileWhereItPoints)
{
    fs::create_directory("elsewhere");
    fs::create_symlink("elsewhere/made.dfc", "verbs.dfc");
    expectNameAsked("verbs");
    expectFailure(harness.dialogs,
                  QStringLiteral("The set file verbs.dfc could not be created. verbs.dfc is a link to a file that does "
                                 "not exist. Mnemoria does not create files through links."),
                  QStringLiteral("Not Created"));
    harness.choose("mnuCreatGame");

    // Both ends are checked: nothing was made at the target, and the link itself was not replaced
    // by a file.
    EXPECT_TRUE(fs::is_empty("elsewhere"));
    EXPECT_TRUE(fs::is_symlink("verbs.dfc"));
    EXPECT_FALSE(harness.shown("picCreateForm"));
}

// The name is taken, but by something that can hold no cards, so a failure is expected here and
// not the question about adding flashcards.
TEST_F(CreateSet, AFolderOfTheSetFileNameCannotBecomeASet)
{
    fs::create_directory("verbs.dfc");
    expectNameAsked("verbs");
    expectFailure(harness.dialogs,
                  QStringLiteral("The set file verbs.dfc could not be created. verbs.dfc is a folder or a special "
                                 "file, not a set file."),
                  QStringLiteral("Not Created"));
    harness.choose("mnuCreatGame");

    EXPECT_TRUE(fs::is_directory("verbs.dfc"));
    EXPECT_FALSE(harness.shown("picCreateForm"));
}

} // namespace
