/*
 * Runs the window on set files outside the working directory and checks which folder it then uses.
 * The fixture writes two different sets under one file name, in the start folder and in its
 * subfolder, so card texts and bytes show which file was touched. A set is reached through the
 * open dialog, whose answer is queued before the menu command, or through openSetFromPath, which
 * takes the path directly. Later steps, such as creating or deleting a set, must then stay in the
 * folder of the opened set.
 */
#include "support/FileBytes.h"
#include "window/EditingFixture.h"

#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

const QString NotFound = QStringLiteral("File does not exist or is located in another directory.");
const std::string OtherSet = records({{"other A1", "other B1"}});
const std::string Verbs = records({{"verb A1", "verb B1"}, {"verb A2", "verb B2"}});

// Sets in the working directory the test starts in, and in a folder "sets" below it.
class SetsInAnyFolder : public EditingTest {
protected:
    void SetUp() override
    {
        // The folder has to be there before verbs.dfc can be written into it.
        fs::create_directories(setsFolder);
        writeBytes(setsFolder / "verbs.dfc", Verbs);
        // Same file name, other cards: a mix-up of the folders shows as "other A1" instead of
        // "verb A1".
        writeBytes(startFolder / "verbs.dfc", OtherSet);
    }

    // The path with {dir} standing for the folder the test starts in.
    QString pathOf(std::string path) const
    {
        // A path without the mark, such as "sets/verbs.dfc", passes unchanged and stays relative.
        // The 5 is the length of "{dir}".
        if (const auto at = path.find("{dir}"); at != std::string::npos)
            path.replace(at, 5, startFolder.string());
        return QString::fromStdString(path);
    }

    void chooseInDialog(const std::string &path)
    {
        // The answer is queued first, because the dialog asks for it while the menu command runs.
        harness.dialogs.expectOpenFile(pathOf(path));
        harness.choose("mnuOpenGame");
    }

    void expectNoSetScreen()
    {
        EXPECT_EQ(harness.text("Label4"), "0");
        for (const char *name : {"Check1", "Check2", "Check3", "cmdJump", "txtJump", "lblTotal", "lblTotalRecords"})
            EXPECT_FALSE(harness.shown(name)) << name;
        // The side buttons stay visible without a set, so here they are checked for being
        // disabled, not hidden.
        EXPECT_FALSE(harness.enabled("cmdNextSideA"));
        EXPECT_FALSE(harness.enabled("cmdNextSideB"));
        for (const char *name : {"mnuFlashcard", "mnuAddFlashcard", "mnuDeleteSet", "mnuPrint"})
            EXPECT_FALSE(harness.item(name)->isEnabled()) << name;
    }

    // Members are initialised in the order of declaration, after the base class: harness has to
    // exist before startFolder, and startFolder before setsFolder.
    const fs::path startFolder = harness.folder.path();
    const fs::path setsFolder = startFolder / "sets";
};

TEST_F(SetsInAnyFolder, NewSetsAreMadeBesideTheSetChosenInAnotherFolder)
{
    chooseInDialog("{dir}/sets/verbs.dfc");
    ASSERT_EQ(harness.text("txtSideA"), "verb A1");

    createSet("nouns");
    EXPECT_TRUE(fs::is_regular_file(setsFolder / "nouns.dfc"));
    // The start folder was the working directory at first, so a file here would mean the new set
    // ignored the folder of the opened one.
    EXPECT_FALSE(fs::exists(startFolder / "nouns.dfc"));
    harness.type("txtAddSideA", "noun A1");
    harness.type("txtAddSideB", "noun B1");
    harness.dialogs.expectMessage(QStringLiteral("Your Flashcard Was Entered Successfully Into Flash Set nouns.dfc"),
                                  MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.click("cmdSave");
    EXPECT_EQ(readBytes(setsFolder / "nouns.dfc"), records({{"noun A1", "noun B1"}}));
}

TEST_F(SetsInAnyFolder, TheNextOpenDialogStartsInTheFolderOfTheLastSet)
{
    chooseInDialog("{dir}/sets/verbs.dfc");
    // An empty path cancels the dialog; the test needs just the request that the window made.
    harness.dialogs.expectOpenFile("");
    harness.choose("mnuOpenGame");
    // The expected folder is resolved with canonical, so a symbolic link in the temporary path
    // does not make equal folders differ.
    EXPECT_EQ(harness.dialogs.lastOpenRequest().initialFolder.toStdString(), fs::canonical(setsFolder).string());
}

TEST_F(SetsInAnyFolder, DeletingTheSetDeletesTheFileItWasOpenedFrom)
{
    chooseInDialog("{dir}/sets/verbs.dfc");
    harness.dialogs.expectMessage(QStringLiteral("Caution! Do You Want To Delete verbs.dfc Flashcard Set?"),
                                  MessageButtons::YesNoDefaultNo, MessageIcon::Warning, QStringLiteral("Caution!"),
                                  MessageAnswer::Yes);
    harness.dialogs.expectMessage(QStringLiteral("Flashcard Set Deleted."), MessageButtons::Ok, MessageIcon::None,
                                  Dialogs::DefaultTitle);
    harness.choose("mnuDeleteSet");

    EXPECT_FALSE(fs::exists(setsFolder / "verbs.dfc"));
    // The set of the same name in the start folder has to survive byte for byte.
    EXPECT_EQ(readBytes(startFolder / "verbs.dfc"), OtherSet);
}

struct StartPath {
    const char *name;
    std::string path;          // as given on the command line; {dir} is the folder the test starts in
    const char *firstQuestion; // card 1, or nothing when the set is refused as not found
    std::string workingFolder; // the working directory afterwards, under {dir}
};

void PrintTo(const StartPath &c, std::ostream *os)
{
    *os << c.name;
}

class StartedWithAPath : public SetsInAnyFolder, public ::testing::WithParamInterface<StartPath> {};

TEST_P(StartedWithAPath, OpensTheSetInItsFolderOrShowsNoSet)
{
    // The message is queued before the call, since openSetFromPath shows it before returning.
    if (!GetParam().firstQuestion)
        harness.dialogs.expectMessage(NotFound, MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.window().openSetFromPath(pathOf(GetParam().path));

    // Catches a refusal that was expected but not shown.
    EXPECT_TRUE(harness.dialogs.allAnswered());
    // The folder is entered even when the set is refused: "{dir}/sets/missing.dfc" ends in "sets",
    // while "{dir}/nowhere/verbs.dfc" has no folder to enter and stays at the start.
    EXPECT_EQ(fs::current_path(), fs::canonical(startFolder / GetParam().workingFolder));
    if (GetParam().firstQuestion) {
        EXPECT_EQ(harness.text("txtSideA"), GetParam().firstQuestion);
        EXPECT_EQ(harness.text("lblFileName"), "verbs.dfc");
        EXPECT_TRUE(harness.enabled("cmdNextSideB"));
        EXPECT_TRUE(harness.item("mnuDeleteSet")->isEnabled());
    } else {
        expectNoSetScreen();
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, StartedWithAPath,
                         ::testing::Values(StartPath{"AbsolutePath", "{dir}/sets/verbs.dfc", "verb A1", "sets"},
                                           StartPath{"RelativePath", "sets/verbs.dfc", "verb A1", "sets"},
                                           StartPath{"BareName", "verbs.dfc", "other A1", "."},
                                           StartPath{"MissingFile", "{dir}/sets/missing.dfc", nullptr, "sets"},
                                           StartPath{"MissingFolder", "{dir}/nowhere/verbs.dfc", nullptr, "."},
                                           StartPath{"AFolder", "{dir}/sets/", nullptr, "sets"}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(SetsInAnyFolder, AStartingSetThatCannotBeReadIsRefusedAsNotFound)
{
    // The file exists from SetUp, so the refusal comes from the failed opening and not from a
    // missing file.
    failStep(storage::FileStep::OpenForReading);
    harness.dialogs.expectMessage(NotFound, MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.window().openSetFromPath(pathOf("{dir}/sets/verbs.dfc"));

    EXPECT_TRUE(harness.dialogs.allAnswered());
    expectNoSetScreen();
    EXPECT_EQ(harness.text("txtSideA"), "");
}

TEST_F(SetsInAnyFolder, AStartingSetWithoutCardsAsksToAddToIt)
{
    // A file of zero bytes is found and readable, so it leads to the question about adding cards
    // and not to the NotFound message.
    writeBytes(setsFolder / "empty.dfc", "");
    harness.dialogs.expectMessage(QStringLiteral("There are no flashcards in this file. Would you like to add to it?"),
                                  MessageButtons::YesNo, MessageIcon::Question, QStringLiteral("Please Reply"),
                                  MessageAnswer::Yes);
    harness.window().openSetFromPath(pathOf("{dir}/sets/empty.dfc"));

    EXPECT_TRUE(harness.shown("txtAddSideA"));
    // The set keeps the bare file name, without the folder it was opened from.
    EXPECT_EQ(harness.set().SetFileName, "empty.dfc");
}

} // namespace
