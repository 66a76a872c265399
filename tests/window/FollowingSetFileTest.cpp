// The set on display follows its file: another program's save, rename over it or append is
// read again with the card on display kept; while the input or edit screen is up nothing is
// read until it closes; a file that is gone or is no set file leaves the no-set screen; and
// Edit, Delete Flashcard and Add never act on a view the file no longer holds.
#include "platform/IntervalTimer.h"
#include "support/FileBytes.h"
#include "support/WaitFor.h"
#include "window/EditingFixture.h"

#include <QCheckBox>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const QString ReadAgainNotice = "The set file set.dfc was changed by another program and has been read again.";
const QString ReadWhileTypingNotice =
    "The set file set.dfc was changed by another program while you typed; the set has been read again.";
const QString GoneNotice =
    "The set file set.dfc is gone: another program moved, renamed or deleted it. Open it again once it is back.";
const QString NotASetNotice = "The set file set.dfc was replaced by a folder or a special file, which is no set. Open "
                              "it again once it is a set file.";
const QString StaleMessage =
    "The set file set.dfc was changed by another program since it was read, so nothing was done. The set on display "
    "is now what the file holds: look at it and choose the command again.";
const QString DeleteCardQuestion = "The Flashcard displayed will be permanently removed. Would you like to continue?";

const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});
// What the other program leaves: a card before the one on display, and one after it.
const std::string FiveCards = records({{"A0", "B0"}, {"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}, {"A4", "B4"}});

// The ways another program changes a set file, each ending with FiveCards in it.
struct OutsideChange {
    const char *name;
    std::function<void()> make;
};

void saveInPlace()
{
    // An editor writing over the same file.
    std::ofstream file("set.dfc", std::ios::binary | std::ios::trunc);
    file << FiveCards;
}

void renameOver()
{
    // A sync tool or an editor that saves safely: a new file takes the name.
    writeBytes(".syncthing.set.dfc.tmp", FiveCards);
    fs::rename(".syncthing.set.dfc.tmp", "set.dfc");
}

void appendAndInsert()
{
    // Two steps, as a tool writing in parts: the last card appended, then the first put in front.
    std::ofstream("set.dfc", std::ios::binary | std::ios::app) << records({{"A4", "B4"}});
    writeBytes(".part", records({{"A0", "B0"}}) + readBytes("set.dfc"));
    fs::rename(".part", "set.dfc");
}

const OutsideChange Changes[] = {
    {"SaveInPlace", saveInPlace},
    {"RenameOver", renameOver},
    {"AppendInParts", appendAndInsert},
};

class FollowingSetFile : public EditingTest {
protected:
    // Waits until the window has heard of a change on disk, and has handled it.
    void waitForChangeHeard(int before)
    {
        ASSERT_TRUE(waitFor("the file watch to pass the change on",
                            [&] { return harness.fileWatch.changesPassedOn() > before; }));
        // The window takes a change up between handlers, from the event loop.
        harness.settle();
    }

    void expectSetShown(const QString &count)
    {
        EXPECT_EQ(harness.text("lblTotalRecords"), count);
        EXPECT_TRUE(harness.shown("lblTotalRecords"));
        EXPECT_EQ(harness.text("lblFileName"), "set.dfc");
    }

    void expectNotice(const QString &text)
    {
        EXPECT_TRUE(harness.shown("lblSetFileNotice"));
        EXPECT_EQ(harness.text("lblSetFileNotice"), text);
    }

    void expectNoSetScreen()
    {
        EXPECT_FALSE(harness.shown("Check1"));
        EXPECT_FALSE(harness.shown("lblTotalRecords"));
        EXPECT_FALSE(harness.item("mnuFlashcard")->isEnabled());
        EXPECT_FALSE(harness.item("mnuAddFlashcard")->isEnabled());
        EXPECT_TRUE(harness.fileWatch.path().isEmpty());
    }
};

class EachOutsideChange : public FollowingSetFile, public ::testing::WithParamInterface<OutsideChange> {};

TEST_P(EachOutsideChange, WhileStudyingIsReadAgainWithTheCardOnDisplayKept)
{
    openSet(ThreeCards);
    showAnswerOf(2);
    const int before = harness.fileWatch.changesPassedOn();
    GetParam().make();
    ASSERT_TRUE(waitFor("the set to be read again", [&] { return harness.text("lblTotalRecords") == "5"; }));
    EXPECT_GT(harness.fileWatch.changesPassedOn(), before);
    // The same card, under its new number, still in the answer phase and still editable.
    expectCardShown("A2", "B2", 3);
    expectSetShown("5");
    EXPECT_TRUE(harness.item("mnuEditFlashcard")->isEnabled());
    expectNotice(ReadAgainNotice);
    // The notice goes after a while; the study goes on in the new set.
    harness.clock.advance(10000);
    EXPECT_FALSE(harness.shown("lblSetFileNotice"));
    harness.click("cmdNextSideA");
    expectCardShown("A3", "", 4);
}

TEST_P(EachOutsideChange, OnTheInputScreenWaitsUntilTheScreenCloses)
{
    openSet(ThreeCards);
    harness.choose("mnuAddFlashcard");
    harness.type("txtAddSideA", "typed question");
    const int before = harness.fileWatch.changesPassedOn();
    GetParam().make();
    waitForChangeHeard(before);
    // Nothing typed is touched and the screen stays.
    EXPECT_TRUE(harness.shown("txtAddSideA"));
    EXPECT_EQ(harness.text("txtAddSideA"), "typed question");
    EXPECT_FALSE(harness.shown("lblSetFileNotice"));
    harness.type("txtAddSideB", "typed answer");
    harness.dialogs.expectMessage("Your Flashcard Was Entered Successfully Into Flash Set set.dfc", MessageButtons::Ok,
                                  MessageIcon::None, Dialogs::DefaultTitle);
    harness.click("cmdSave");
    EXPECT_EQ(readBytes("set.dfc"), FiveCards + records({{"typed question", "typed answer"}}));
    harness.exitInputScreen();
    // Closing read the set with both the other program's cards and the typed one.
    expectSetShown("6");
    expectNotice(ReadWhileTypingNotice);
}

TEST_P(EachOutsideChange, OnTheEditScreenWaitsAndTheEditKeepsTheOtherProgramsCards)
{
    openSet(ThreeCards);
    showAnswerOf(2);
    harness.choose("mnuEditFlashcard");
    harness.setText("txtAddSideB", "B2 edited");
    const int before = harness.fileWatch.changesPassedOn();
    GetParam().make();
    waitForChangeHeard(before);
    EXPECT_TRUE(harness.shown("txtAddSideB"));
    EXPECT_EQ(harness.text("txtAddSideB"), "B2 edited");
    EXPECT_FALSE(harness.shown("lblSetFileNotice"));
    harness.dialogs.expectMessage("Your Flashcard Was Edited Successfully In Flashard Set set.dfc", MessageButtons::Ok,
                                  MessageIcon::None, Dialogs::DefaultTitle);
    harness.click("cmdEditSave");
    EXPECT_EQ(readBytes("set.dfc"),
              records({{"A0", "B0"}, {"A1", "B1"}, {"A3", "B3"}, {"A4", "B4"}, {"A2", "B2 edited"}}));
    expectSetShown("5");
    expectNotice(ReadWhileTypingNotice);
}

TEST_P(EachOutsideChange, DuringAStrobeTheStrobeGoesOnWithTheNewCards)
{
    openSet(ThreeCards);
    jumpTo(1);
    harness.click("Check1");
    ASSERT_TRUE(timer("Timer3")->isEnabled());
    // The strobe starts on the next card in order.
    expectCardShown("A2", "", 2);
    const int before = harness.fileWatch.changesPassedOn();
    GetParam().make();
    waitForChangeHeard(before);
    EXPECT_TRUE(timer("Timer3")->isEnabled());
    EXPECT_TRUE(harness.control<QCheckBox>("Check1")->isChecked());
    expectCardShown("A2", "", 3);
    expectSetShown("5");
    expectNotice(ReadAgainNotice);
    // The next card comes from the set as the file now holds it, within a minute of the clock.
    for (int second = 0; second < 60 && harness.text("Label4") == "3"; ++second)
        harness.clock.advance(1000);
    expectCardShown("A3", "", 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachOutsideChange, ::testing::ValuesIn(Changes),
                         [](const ::testing::TestParamInfo<OutsideChange> &testCase) {
                             return std::string(testCase.param.name);
                         });

TEST_F(FollowingSetFile, ACardTheOtherProgramTookOutLeavesTheSetAtCardOne)
{
    openSet(ThreeCards);
    showAnswerOf(2);
    writeBytes("set.dfc", records({{"A1", "B1"}, {"A3", "B3"}, {"A4", "B4"}, {"A5", "B5"}}));
    ASSERT_TRUE(waitFor("the set to be read again", [&] { return harness.text("lblTotalRecords") == "4"; }));
    expectCardShown("A1", "", 1);
    EXPECT_FALSE(harness.item("mnuEditFlashcard")->isEnabled());
    expectNotice("The set file set.dfc was changed by another program and has been read again; the flashcard on "
                 "display is no longer in it, so the set starts again at flashcard 1.");
}

TEST_F(FollowingSetFile, AFileThatIsGoneLeavesTheNoSetScreenAndOpensAgainOnceBack)
{
    openSet(ThreeCards);
    harness.click("Check1");
    fs::remove("set.dfc");
    ASSERT_TRUE(waitFor("the set to be left", [&] { return harness.shown("lblSetFileNotice"); }));
    expectNoSetScreen();
    expectNotice(GoneNotice);
    EXPECT_FALSE(timer("Timer3")->isEnabled());
    EXPECT_EQ(harness.window().windowTitle(), "Corvanta Flashcards");
    // The notice stays while there is no set; the set opens again once it is back.
    harness.clock.advance(60000);
    EXPECT_TRUE(harness.shown("lblSetFileNotice"));
    harness.openSet("set.dfc", FiveCards);
    expectSetShown("5");
    EXPECT_FALSE(harness.shown("lblSetFileNotice"));
}

struct BadReplacement {
    const char *name;
    std::function<void()> make;
    QString notice;
};

class BadReplacements : public FollowingSetFile, public ::testing::WithParamInterface<BadReplacement> {};

TEST_P(BadReplacements, LeaveTheSetWithoutFreezingAndWithoutTouchingAFile)
{
    openSet(ThreeCards);
    fs::remove("set.dfc");
    GetParam().make();
    ASSERT_TRUE(waitFor("the set to be left", [&] { return harness.shown("lblSetFileNotice"); }));
    expectNoSetScreen();
    expectNotice(GetParam().notice);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadReplacements,
    ::testing::Values(BadReplacement{"Fifo", [] { ASSERT_EQ(::mkfifo("set.dfc", 0600), 0); }, NotASetNotice},
                      BadReplacement{"Folder", [] { fs::create_directory("set.dfc"); }, NotASetNotice},
                      BadReplacement{"LinkLoop",
                                     [] {
                                         fs::create_symlink("loop.dfc", "set.dfc");
                                         fs::create_symlink("set.dfc", "loop.dfc");
                                     },
                                     GoneNotice}),
    [](const ::testing::TestParamInfo<BadReplacement> &testCase) { return std::string(testCase.param.name); });

TEST_F(FollowingSetFile, AHalfWrittenFileShowsWhatIsThereAndTheRestOnceWritten)
{
    openSet(ThreeCards);
    // The sync tool has written part of the last record.
    writeBytes("set.dfc", ThreeCards + "\"A4\",\"B");
    ASSERT_TRUE(waitFor("the part to be read", [&] { return harness.text("lblTotalRecords") == "4"; }));
    expectCardShown("A1", "", 1);
    std::ofstream("set.dfc", std::ios::binary | std::ios::app) << "4\"\r\n" << records({{"A5", "B5"}});
    ASSERT_TRUE(waitFor("the whole file to be read", [&] { return harness.text("lblTotalRecords") == "5"; }));
    EXPECT_EQ(readBytes("set.dfc"), ThreeCards + records({{"A4", "B4"}, {"A5", "B5"}}));
}

TEST_F(FollowingSetFile, AFileChangingManyTimesInARowEndsReadAsItsLastState)
{
    openSet(ThreeCards);
    std::string bytes = ThreeCards;
    for (int card = 4; card <= 60; ++card) {
        const std::string number = std::to_string(card);
        bytes += records({{"A" + number, "B" + number}});
        writeBytes(".next", bytes);
        fs::rename(".next", "set.dfc");
    }
    ASSERT_TRUE(waitFor("the last state to be read", [&] { return harness.text("lblTotalRecords") == "60"; }));
    expectCardShown("A1", "", 1);
}

TEST_F(FollowingSetFile, ACardAddedHereIsNoChangeFromAnotherProgram)
{
    openSet(ThreeCards);
    harness.choose("mnuAddFlashcard");
    harness.type("txtAddSideA", "A4");
    harness.type("txtAddSideB", "B4");
    harness.dialogs.expectMessage("Your Flashcard Was Entered Successfully Into Flash Set set.dfc", MessageButtons::Ok,
                                  MessageIcon::None, Dialogs::DefaultTitle);
    const int before = harness.fileWatch.changesPassedOn();
    harness.click("cmdSave");
    waitForChangeHeard(before);
    harness.exitInputScreen();
    harness.settle();
    expectSetShown("4");
    EXPECT_FALSE(harness.shown("lblSetFileNotice"));
}

// Each command that acts on the view, with the file changed before the window heard of it.
struct StaleCommand {
    const char *name;
    const char *item;
};

class StaleView : public FollowingSetFile, public ::testing::WithParamInterface<StaleCommand> {};

TEST_P(StaleView, ReadsTheSetAgainAndTellsInsteadOfActing)
{
    openSet(ThreeCards);
    showAnswerOf(2);
    writeBytes("set.dfc", FiveCards);
    harness.dialogs.expectMessage(StaleMessage, MessageButtons::Ok, MessageIcon::Information, "Set Changed");
    harness.choose(GetParam().item);
    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(readBytes("set.dfc"), FiveCards);
    // The study screen, on the card as the file now holds it.
    EXPECT_FALSE(harness.shown("txtAddSideA"));
    expectCardShown("A2", "B2", 3);
    expectSetShown("5");
}

INSTANTIATE_TEST_SUITE_P(Commands, StaleView,
                         ::testing::Values(StaleCommand{"Edit", "mnuEditFlashcard"},
                                           StaleCommand{"Delete", "mnuFlashcard"},
                                           StaleCommand{"Add", "mnuAddFlashcard"}),
                         [](const ::testing::TestParamInfo<StaleCommand> &testCase) {
                             return std::string(testCase.param.name);
                         });

TEST_F(FollowingSetFile, AChangeWhileTheDeleteQuestionIsOpenDeletesNothing)
{
    openSet(ThreeCards);
    showAnswerOf(2);
    harness.dialogs.expectMessage(DeleteCardQuestion, MessageButtons::YesNoDefaultNo, MessageIcon::Warning, "Caution!",
                                  MessageAnswer::Yes, [] { writeBytes("set.dfc", FiveCards); });
    harness.dialogs.expectMessage(StaleMessage, MessageButtons::Ok, MessageIcon::Information, "Set Changed");
    harness.choose("mnuFlashcard");
    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(readBytes("set.dfc"), FiveCards);
    expectCardShown("A2", "B2", 3);
}

} // namespace
