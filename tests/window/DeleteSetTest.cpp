/*
 * Deletes a whole set through mnuDeleteSet and checks the file, the emptied window and the state
 * of the set. The warning box names the file; after a Yes the file is deleted or handed to a trash
 * function, and success is confirmed by a second box. The fixture tests use the harness as it
 * comes, whereas the later ones build a WindowHarness with a trash function of their own, whose
 * result decides what happens next. When the file cannot be removed, or the user declines, the set
 * has to stay open.
 */
#include "platform/DesktopTrash.h"
#include "platform/IntervalTimer.h"
#include "platform/SetFileText.h"
#include "support/FileBytes.h"
#include "support/ScopedEnvironment.h"
#include "window/EditingFixture.h"

#include <QCheckBox>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;
using storage::FileStep;

namespace {

// Two cards suffice to tell the shown card from one that is merely loaded.
const std::string TwoCards = records({{"A1", "B1"}, {"A2", "B2"}});

class DeleteSet : public EditingTest {
protected:
    // The file name is put into the question, so a warning about the wrong set fails the match.
    void expectWarning(const QString &setFile, MessageAnswer answer)
    {
        harness.dialogs.expectMessage(QStringLiteral("Caution! Do You Want To Delete %1 Flashcard Set?").arg(setFile),
                                      MessageButtons::YesNoDefaultNo, MessageIcon::Warning, QStringLiteral("Caution!"),
                                      answer);
    }

    void expectSetDeleted()
    {
        harness.dialogs.expectMessage(QStringLiteral("Flashcard Set Deleted."), MessageButtons::Ok, MessageIcon::None,
                                      Dialogs::DefaultTitle);
    }

    // For deletions that go through: warning and confirmation are queued in the order they appear,
    // then the command runs.
    void deleteSet(const QString &setFile)
    {
        expectWarning(setFile, MessageAnswer::Yes);
        expectSetDeleted();
        harness.choose("mnuDeleteSet");
    }

    // Describes the window with no set at all. Unlike a set emptied card by card, it offers no
    // adding of cards either, and leaves just creating or opening a set.
    void expectNoSetInUse()
    {
        EXPECT_EQ(harness.set().SetFileName, "");
        EXPECT_EQ(harness.set().CardNumber, 0);
        // Slots 1 and 2 held the cards of the test set, and 1000 is the last slot, so clearing
        // that stops early is noticed.
        for (int slot : {1, 2, 1000})
            EXPECT_EQ(harness.set().SideA(slot), "") << slot;
        EXPECT_EQ(harness.text("txtSideA"), "");
        EXPECT_EQ(harness.text("txtSideB"), "");
        EXPECT_TRUE(harness.enabled("txtSideB"));
        // Empty captions, not "0".
        for (const char *label : {"Label4", "lblCurrent", "lblFileName", "lblTotalRecords"})
            EXPECT_EQ(harness.text(label), "") << label;
        EXPECT_FALSE(harness.shown("lblTotal"));
        for (const char *button : {"cmdNextSideA", "cmdNextSideB", "cmdJump"})
            EXPECT_FALSE(harness.enabled(button)) << button;
        for (const char *item : {"mnuEditFlashcard", "mnuFlashcard", "mnuAddFlashcard", "mnuDeleteSet", "mnuPrint"})
            EXPECT_FALSE(harness.item(item)->isEnabled()) << item;
        EXPECT_TRUE(harness.item("mnuCreatGame")->isEnabled());
        EXPECT_TRUE(harness.item("mnuOpenGame")->isEnabled());
        for (const char *box : {"Check1", "Check2", "Check3"}) {
            EXPECT_FALSE(harness.shown(box)) << box;
            EXPECT_FALSE(harness.control<QCheckBox>(box)->isChecked()) << box;
        }
        for (const char *name : {"Timer1", "Timer2", "Timer3"})
            EXPECT_FALSE(timer(name)->isEnabled()) << name;
    }
};

// No keeps file and card, but the command still has one effect: editing goes off.
TEST_F(DeleteSet, NoLeavesTheSetButDisablesEditing)
{
    openSet(TwoCards);
    revealAnswer();
    // Started after the setup, so that any step recorded belongs to the command.
    recordSteps();
    expectWarning("set.dfc", MessageAnswer::No);
    harness.choose("mnuDeleteSet");

    EXPECT_TRUE(stepsTaken().empty());
    EXPECT_EQ(readBytes("set.dfc"), TwoCards);
    expectCardShown("A1", "B1", 1);
    EXPECT_EQ(harness.text("lblFileName"), "set.dfc");
    EXPECT_FALSE(harness.item("mnuEditFlashcard")->isEnabled());
    EXPECT_TRUE(harness.item("mnuDeleteSet")->isEnabled());
}

TEST_F(DeleteSet, YesDeletesTheFileAndEmptiesTheWindowAndTheSet)
{
    openSet(TwoCards);
    revealAnswer();
    // Shuffle and a timer are turned on so that resetting them can be seen.
    harness.click("Check2");
    timer("Timer3")->setEnabled(true);
    deleteSet("set.dfc");

    EXPECT_FALSE(fs::exists("set.dfc"));
    expectNoSetInUse();
    EXPECT_EQ(harness.text("Check2"), "&Shuffle Off");
    // The count keeps its old value after the deletion. That no set is in use shows in the empty
    // SetFileName, not in TotalCards.
    EXPECT_EQ(harness.set().TotalCards, 2);
    // The jump controls keep their place, emptied and unusable.
    EXPECT_TRUE(harness.shown("cmdJump"));
    EXPECT_EQ(harness.text("txtJump"), "");
}

// As a pattern, a*.dfc would match a1.dfc too. The asterisk must be taken as a plain character, so
// that the neighbour survives.
TEST_F(DeleteSet, ANameWithAWildcardDeletesOnlyThatFile)
{
    writeBytes("a1.dfc", TwoCards);
    harness.openSet("a*.dfc", TwoCards);
    deleteSet("a*.dfc");

    EXPECT_FALSE(fs::exists("a*.dfc"));
    EXPECT_EQ(readBytes("a1.dfc"), TwoCards);
}

// A missing file counts as success: the goal is already reached, so the usual confirmation comes
// and the window is emptied.
TEST_F(DeleteSet, ASetFileAlreadyGoneIsDeletedAsUsual)
{
    openSet(TwoCards);
    fs::remove("set.dfc");
    deleteSet("set.dfc");

    expectNoSetInUse();
}

// A failed deletion must not empty the window, or the user would lose sight of a set that is still
// on disk.
TEST_F(DeleteSet, ASetFileThatCannotBeDeletedIsReportedAndTheSetStaysOpen)
{
    openSet(TwoCards);
    failStep(FileStep::DeleteFile);
    expectWarning("set.dfc", MessageAnswer::Yes);
    expectFailure(harness.dialogs, QStringLiteral("The set file set.dfc could not be deleted, so the set stays open."),
                  QStringLiteral("Not Deleted"));
    harness.choose("mnuDeleteSet");

    EXPECT_EQ(readBytes("set.dfc"), TwoCards);
    EXPECT_EQ(harness.set().SetFileName, "set.dfc");
    // Card 2 is not on display, so this shows that the loaded cards were kept as well.
    EXPECT_EQ(harness.set().SideA(2), "A2");
    // Side B is empty again: the set is back at the question of card 1.
    expectCardShown("A1", "", 1);
    EXPECT_EQ(harness.text("lblFileName"), "set.dfc");
    EXPECT_EQ(harness.text("lblTotalRecords"), "2");
    EXPECT_TRUE(harness.enabled("cmdNextSideB"));
    EXPECT_TRUE(harness.item("mnuDeleteSet")->isEnabled());
}

} // namespace

namespace {

// Serves the tests below that build their own harness and so cannot use the fixture's helpers.
void expectDeleteSetBoxes(WindowHarness &harness)
{
    harness.dialogs.expectMessage("Caution! Do You Want To Delete set.dfc Flashcard Set?",
                                  MessageButtons::YesNoDefaultNo, MessageIcon::Warning, "Caution!", MessageAnswer::Yes);
    harness.dialogs.expectMessage("Flashcard Set Deleted.", MessageButtons::Ok, MessageIcon::None,
                                  Dialogs::DefaultTitle);
}

TEST(DeleteSetToTrash, TheSetGoesToTheTrashWhereThereIsOne)
{
    // A desktop whose trash is a folder of the test.
    QStringList trashed;
    // The trash function is passed in at construction and returns true once it has taken the file.
    // It holds a reference to the list, which is declared first and therefore outlives the
    // harness.
    WindowHarness harness([&](const QString &fileName) {
        trashed << fileName;
        std::filesystem::create_directory("trash");
        std::filesystem::rename(fileNameForDisk(fileName), "trash/set.dfc");
        return true;
    });
    harness.openSet("set.dfc", records({{"A1", "B1"}}));
    expectDeleteSetBoxes(harness);
    harness.choose("mnuDeleteSet");
    // One entry means that the trash was asked once, with the name as the window knows it.
    EXPECT_EQ(trashed, QStringList{"set.dfc"});
    EXPECT_FALSE(std::filesystem::exists("set.dfc"));
    EXPECT_EQ(readBytes("trash/set.dfc"), records({{"A1", "B1"}}));
}

// The parameter is the answer to the second question, whether to delete for good.
class TrashRefusingTheSet : public ::testing::TestWithParam<MessageAnswer> {};

// A refusing trash must not lead to a silent deletion. The user is asked again, with No as the
// default, and that answer alone settles what happens to the file.
TEST_P(TrashRefusingTheSet, AsksWhetherToDeleteTheSetForGood)
{
    // A trash that cannot take the set, as for a set on another device.
    WindowHarness harness([](const QString &) { return false; });
    harness.openSet("set.dfc", records({{"A1", "B1"}}));
    const bool forGood = GetParam() == MessageAnswer::Yes;
    harness.dialogs.expectMessage("Caution! Do You Want To Delete set.dfc Flashcard Set?",
                                  MessageButtons::YesNoDefaultNo, MessageIcon::Warning, "Caution!", MessageAnswer::Yes);
    harness.dialogs.expectMessage(
        "The set file set.dfc cannot be moved to the trash. Do you want to delete it for good?",
        MessageButtons::YesNoDefaultNo, MessageIcon::Warning, "Caution!", GetParam());
    // A Yes brings three boxes, a No just two, so the confirmation may be queued for Yes only.
    if (forGood)
        harness.dialogs.expectMessage("Flashcard Set Deleted.", MessageButtons::Ok, MessageIcon::None,
                                      Dialogs::DefaultTitle);
    harness.choose("mnuDeleteSet");

    EXPECT_TRUE(harness.dialogs.allAnswered());
    // File, set name, caption and menu item must all agree with the answer: gone together or kept
    // together.
    EXPECT_EQ(std::filesystem::exists("set.dfc"), !forGood);
    EXPECT_EQ(harness.set().SetFileName, forGood ? "" : "set.dfc");
    EXPECT_EQ(harness.text("lblFileName"), forGood ? "" : "set.dfc");
    EXPECT_EQ(harness.item("mnuDeleteSet")->isEnabled(), !forGood);
}

INSTANTIATE_TEST_SUITE_P(Answers, TrashRefusingTheSet, ::testing::Values(MessageAnswer::Yes, MessageAnswer::No),
                         [](const auto &paramInfo) { return paramInfo.param == MessageAnswer::Yes ? "Yes" : "No"; });

TEST(DeleteSetToTrash, TheDesktopTrashIsMadeInTheHomeFolderNotBesideTheSet)
{
    // A fresh account: a home folder without a data folder, and so without a trash.
    WindowHarness harness(&desktopTrash::moveToTrash);
    // The home folder lies inside the harness folder, so the test does not fill the trash of the
    // account running it.
    const auto home = harness.folder.path() / "home";
    std::filesystem::create_directories(home);
    const ScopedEnvironment homeVariable("HOME", home.string());
    // With XDG_DATA_HOME unset, the XDG rules fall back to .local/share under HOME, which does not
    // exist yet and has to be made along the way.
    const ScopedEnvironment dataHome("XDG_DATA_HOME", std::nullopt);
    harness.openSet("set.dfc", records({{"A1", "B1"}}));
    expectDeleteSetBoxes(harness);
    harness.choose("mnuDeleteSet");

    EXPECT_FALSE(std::filesystem::exists("set.dfc"));
    EXPECT_EQ(readBytes(home / ".local/share/Trash/files/set.dfc"), records({{"A1", "B1"}}));
    // These are parts of a trash folder's layout. Finding one in the working folder would mean
    // that it had been built from a relative path.
    for (const char *beside : {"files", "info", "Trash"})
        EXPECT_FALSE(std::filesystem::exists(beside)) << beside;
}

} // namespace
