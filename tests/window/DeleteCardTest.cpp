/*
 * Deletes the card on display through mnuFlashcard and checks the bytes left in the set file, the
 * card and counts shown, and the commands still offered. A test opens a set, moves to a card,
 * queues the expected boxes and then chooses the command; a successful run asks for confirmation,
 * rewrites the file and reports the deletion. The record to remove is found by its stored bytes,
 * so the cases vary duplicates, letter case, blanks and line breaks. Others make single file steps
 * fail, or use sets of more than 1000 cards, where the card number runs on past what can be
 * loaded.
 */
#include "platform/IntervalTimer.h"
#include "support/FileBytes.h"
#include "support/WaitFor.h"
#include "window/EditingFixture.h"

#include <QCheckBox>

#include <filesystem>

namespace fs = std::filesystem;
using storage::FileStep;

namespace {

const QString ConfirmPrompt =
    QStringLiteral("The Flashcard displayed will be permanently removed. Would you like to continue?");

// Every side is distinct, so a wrong card removed or a changed order shows up in the byte
// comparison.
const std::string FiveCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}, {"A4", "B4"}, {"A5", "B5"}});

class DeleteCard : public EditingTest {
protected:
    // The buttons default to No, and the answer given here decides whether the file is touched at
    // all.
    void expectConfirmation(MessageAnswer answer)
    {
        harness.dialogs.expectMessage(ConfirmPrompt, MessageButtons::YesNoDefaultNo, MessageIcon::Warning,
                                      QStringLiteral("Caution!"), answer);
    }

    void expectDeleted()
    {
        harness.dialogs.expectMessage(QStringLiteral("Flashcard deleted!"), MessageButtons::Ok, MessageIcon::None,
                                      Dialogs::DefaultTitle);
    }

    // Queues both boxes in the order they appear and then runs the command. It fits deletions that
    // succeed; tests of refusals and failures queue their own boxes.
    void deleteShownCard()
    {
        expectConfirmation(MessageAnswer::Yes);
        expectDeleted();
        harness.choose("mnuFlashcard");
    }
};

// After a deletion the window goes to the last card and not to the neighbour of the removed one:
// with card 3 of 5 gone, A5 is shown as number 4 of 4.
TEST_F(DeleteCard, TheThirdOfFiveLeavesTheOthersInOrderAndShowsTheLast)
{
    openSet(FiveCards);
    jumpTo(3);
    deleteShownCard();

    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"A2", "B2"}, {"A4", "B4"}, {"A5", "B5"}}));
    expectCardShown("A5", "B5", 4);
    EXPECT_EQ(harness.text("lblTotalRecords"), "4");
    EXPECT_EQ(harness.set().CardNumber, 4);
    EXPECT_EQ(harness.set().TotalCards, 4);
    for (const char *item : {"mnuFlashcard", "mnuAddFlashcard", "mnuDeleteSet", "mnuPrint"})
        EXPECT_TRUE(harness.item(item)->isEnabled()) << item;
    // The rewrite goes through a temporary file, so the listing proves that none is left behind.
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"app", "set.dfc"}));
}

// Deleting brings up a fresh card with its answer visible, but editing stays off until an answer
// is revealed again.
TEST_F(DeleteCard, InTheAnswerPhaseEditingIsDisabledUntilTheNextAnswer)
{
    openSet(FiveCards);
    showAnswerOf(2);
    // Editing must be on beforehand, or finding it off after the deletion would say nothing.
    ASSERT_TRUE(harness.item("mnuEditFlashcard")->isEnabled());
    deleteShownCard();

    expectCardShown("A5", "B5", 4);
    EXPECT_FALSE(harness.item("mnuEditFlashcard")->isEnabled());
    // The side buttons keep the phase the command was given in.
    EXPECT_TRUE(harness.enabled("cmdNextSideA"));
    EXPECT_FALSE(harness.enabled("cmdNextSideB"));
}

// Removing the last record leaves the set open with a file of zero bytes. The study controls and
// timers go off, and adding a card stays possible.
TEST_F(DeleteCard, TheOnlyCardLeavesAnEmptySetToAddTo)
{
    openSet(records({{"A1", "B1"}}));
    // Shuffle and a timer are switched on first so that the checks below see them being turned
    // off.
    harness.click("Check2");
    timer("Timer3")->setEnabled(true);
    deleteShownCard();

    EXPECT_EQ(fs::file_size("set.dfc"), 0u);
    expectCardShown("", "", 0);
    EXPECT_EQ(harness.text("lblTotalRecords"), "0");
    EXPECT_EQ(harness.text("lblFileName"), "set.dfc");
    EXPECT_EQ(harness.text("lblCurrent"), "Flashcard Set:");
    for (const char *label : {"lblFileName", "lblCurrent", "lblTotal", "lblTotalRecords"})
        EXPECT_TRUE(harness.shown(label)) << label;
    EXPECT_FALSE(harness.enabled("cmdNextSideA"));
    EXPECT_FALSE(harness.enabled("cmdNextSideB"));
    // With no card left, the buttons still go back to the colours of the question phase, although
    // both are disabled.
    EXPECT_EQ(harness.back("cmdNextSideA"), QColor(255, 0, 0));
    EXPECT_EQ(harness.back("cmdNextSideB"), QColor(128, 255, 128));
    for (const char *item : {"mnuFlashcard", "mnuDeleteSet", "mnuPrint", "mnuEditFlashcard"})
        EXPECT_FALSE(harness.item(item)->isEnabled()) << item;
    EXPECT_TRUE(harness.item("mnuAddFlashcard")->isEnabled());
    for (const char *hidden : {"Check1", "Check2", "Check3", "cmdJump", "txtJump"})
        EXPECT_FALSE(harness.shown(hidden)) << hidden;
    EXPECT_FALSE(harness.control<QCheckBox>("Check2")->isChecked());
    EXPECT_EQ(harness.text("Check2"), "&Shuffle Off");
    for (const char *name : {"Timer1", "Timer2", "Timer3"})
        EXPECT_FALSE(timer(name)->isEnabled()) << name;
    EXPECT_EQ(harness.set().CardNumber, 0);
}

// Covers a set larger than the 1000 slots. Of 1002 cards the first is deleted, so 1001 remain: the
// counters say 1001, while the boxes show slot 1000, which holds Q1001 after the shift by one.
TEST_F(DeleteCard, CardsPastTheLastSlotAreCountedWhileTheLastSlotStaysShown)
{
    std::string bytes;
    for (int card = 1; card <= 1002; ++card)
        bytes += records({{"Q" + std::to_string(card), "A" + std::to_string(card)}});
    openSet(bytes);
    deleteShownCard();

    // Slot 1000 now holds what was card 1001; the 1001st card has no slot.
    expectCardShown("Q1001", "A1001", 1001);
    EXPECT_EQ(harness.text("lblTotalRecords"), "1001");
    EXPECT_EQ(harness.set().TotalCards, 1001);
}

// The file contents before and after deleting card 1; the name becomes the name of the test case.
struct KeyCase {
    const char *name;
    std::string before;
    std::string after;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. Failures then print the short name instead of a dump of the object.
void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.name;
}

class OnlyTheShownCard : public DeleteCard, public ::testing::WithParamInterface<KeyCase> {};

// Card 1 is on display in each case. Every other card stays, also one that shares the
// question or is the same card twice: the user saw one card.
TEST_P(OnlyTheShownCard, IsTakenOut)
{
    openSet(GetParam().before);
    deleteShownCard();
    EXPECT_EQ(readBytes("set.dfc"), GetParam().after);
}

// In the first case two records have the question Q with answers 1 and 2, and just the record with
// answer 1 goes. In the second the same record stands at both ends, and the copy at the end stays.
// "q" and "Q " differ from "Q" in case or in a trailing blank and must not match.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnlyTheShownCard,
    ::testing::Values(KeyCase{"NotAnotherCardWithThatQuestion", records({{"Q", "1"}, {"A2", "B2"}, {"Q", "2"}}),
                              records({{"A2", "B2"}, {"Q", "2"}})},
                      KeyCase{"NotTheSameCardTwice", records({{"Q", "1"}, {"A2", "B2"}, {"Q", "1"}}),
                              records({{"A2", "B2"}, {"Q", "1"}})},
                      KeyCase{"CaseAndBlanksCount", records({{"Q", "1"}, {"q", "2"}, {"Q ", "3"}}),
                              records({{"q", "2"}, {"Q ", "3"}})},
                      KeyCase{"TheAnswerIsNoQuestion", records({{"Q", "B"}, {"B", "Q"}}), records({{"B", "Q"}})},
                      KeyCase{"LineBreaksAndApostrophesAsStored", records({{"say\r\n''yes''", "B"}, {"A2", "B2"}}),
                              records({{"A2", "B2"}})}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(DeleteCard, NoChangesNothing)
{
    openSet(FiveCards);
    showAnswerOf(3);
    // Recording starts after the set is open and the card is shown, so that the file steps of the
    // setup do not count.
    recordSteps();
    expectConfirmation(MessageAnswer::No);
    harness.choose("mnuFlashcard");

    // An empty list shows more than unchanged bytes would: the file was not even opened or locked
    // after a No.
    EXPECT_TRUE(stepsTaken().empty());
    EXPECT_EQ(readBytes("set.dfc"), FiveCards);
    expectCardShown("A3", "B3", 3);
    EXPECT_TRUE(harness.item("mnuEditFlashcard")->isEnabled());
    EXPECT_EQ(harness.set().TotalCards, 5);
}

// A blank line at the very end of the file ends nothing: the card before it is the set.
TEST_F(DeleteCard, ABlankLineLeftAtTheEndIsKeptAndPassedOver)
{
    openSet(FiveCards);
    // Written by other means while the set is open, and read again.
    writeBytes("set.dfc", records({{"A1", "B1"}, {"A2", "B2"}}) + "\r\n");
    // The window picks up the change on its own. Deleting before the count has gone from 5 to 2
    // would act on the old cards.
    ASSERT_TRUE(waitFor("the set to be read again", [&] { return harness.text("lblTotalRecords") == "2"; }));
    deleteShownCard();

    // The blank line is kept as it was.
    EXPECT_EQ(readBytes("set.dfc"), records({{"A2", "B2"}}) + "\r\n");
    // One of the two records is gone, and the blank line counts neither as a card nor as a reason
    // to close the set.
    EXPECT_EQ(harness.text("Label4"), "1");
    EXPECT_EQ(harness.text("lblFileName"), "set.dfc");
    EXPECT_EQ(harness.text("lblTotalRecords"), "1");
    EXPECT_TRUE(harness.shown("lblTotal"));
    for (const char *item : {"mnuDeleteSet", "mnuPrint", "mnuAddFlashcard"})
        EXPECT_TRUE(harness.item(item)->isEnabled()) << item;
    EXPECT_EQ(harness.set().TotalCards, 1);
}

// Repairs of what a failed rewrite used to report as a deleted card.

class FailedRewrites : public DeleteCard, public ::testing::WithParamInterface<FileStep> {};

// Whichever step of the rewrite fails, the outcome is the same: one failure box, no "Flashcard
// deleted!", the original bytes on disk and card 3 still shown with its answer.
TEST_P(FailedRewrites, SayTheCardWasNotDeletedAndLeaveItShown)
{
    openSet(FiveCards);
    showAnswerOf(3);
    failStep(GetParam());
    expectConfirmation(MessageAnswer::Yes);
    expectFailure(harness.dialogs,
                  QStringLiteral("The flashcard was not deleted: the set file set.dfc could not be rewritten."),
                  QStringLiteral("Not Deleted"));
    harness.choose("mnuFlashcard");

    EXPECT_EQ(readBytes("set.dfc"), FiveCards);
    expectCardShown("A3", "B3", 3);
    EXPECT_EQ(harness.set().TotalCards, 5);
    // Failures after the temporary file was made must clean it up too.
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"app", "set.dfc"}));
}

// One case for each step of the rewrite, from taking the lock to replacing the set file.
INSTANTIATE_TEST_SUITE_P(Steps, FailedRewrites,
                         ::testing::Values(FileStep::LockSetFile, FileStep::OpenForReading, FileStep::CreateTemp,
                                           FileStep::WriteTemp, FileStep::CopyPermissions, FileStep::FlushTemp,
                                           FileStep::ReplaceSetFile),
                         [](const auto &paramInfo) { return stepName(paramInfo.param); });

// Here the rewrite itself succeeds and the deletion is reported as usual; what fails is loading
// the set again afterwards.
TEST_F(DeleteCard, ASetFileThatCannotBeReadBackEndsTheReadingAtOnce)
{
    openSet(FiveCards);
    jumpTo(3);
    // The rewrite reads the file first; the reading back is the second opening.
    failStepOnce(FileStep::OpenForReading, 2);
    deleteShownCard();

    // The card is gone from the file, although the window can no longer show the result.
    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"A2", "B2"}, {"A4", "B4"}, {"A5", "B5"}}));
    // Boxes and total are emptied so that no card from before the deletion stays on view, and
    // deleting is switched off with them.
    EXPECT_EQ(harness.text("txtSideA"), "");
    EXPECT_EQ(harness.text("lblTotalRecords"), "");
    EXPECT_FALSE(harness.item("mnuFlashcard")->isEnabled());
    EXPECT_TRUE(harness.item("mnuAddFlashcard")->isEnabled());
}

} // namespace

namespace {

TEST(DeleteCardExactText, QuestionWithANoBreakSpaceIsFoundAndDeleted)
{
    WindowHarness harness;
    // The byte A0 is a no-break space in Latin-1 and is not valid UTF-8 on its own. The question
    // must survive the way into the window and back to the same byte, or the record would not be
    // found. The hex escape ends before "k", which is no hex digit.
    harness.openSet("set.dfc", records({{"keep", "1"}, {"100\xa0km", "far"}}));
    harness.setText("txtJump", "2");
    harness.click("cmdJump");
    harness.dialogs.expectMessage("The Flashcard displayed will be permanently removed. Would you like to continue?",
                                  MessageButtons::YesNoDefaultNo, MessageIcon::Warning, "Caution!", MessageAnswer::Yes);
    harness.dialogs.expectMessage("Flashcard deleted!", MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.choose("mnuFlashcard");
    EXPECT_EQ(readBytes("set.dfc"), records({{"keep", "1"}}));
}

} // namespace

namespace {

// The keys of a deletion are the stored bytes of the card on display, whatever line breaks
// the box shows for them.
struct StoredSideCase {
    // Like KeyCase, but with the number of the card to delete, counted from 1.
    const char *name;
    std::string before;
    int shown;
    std::string after;
};

// Prints the case name, for the same reason as the overload for KeyCase.
void PrintTo(const StoredSideCase &c, std::ostream *os)
{
    *os << c.name;
}

class DeleteByStoredSide : public DeleteCard, public ::testing::WithParamInterface<StoredSideCase> {};

// The stored side has a bare line feed or carriage return, where a text box may use other line
// breaks. A key taken from the box could then miss the record, and the file would stay unchanged.
TEST_P(DeleteByStoredSide, TakesOutTheRecordAsStored)
{
    openSet(GetParam().before);
    jumpTo(GetParam().shown);
    deleteShownCard();
    EXPECT_EQ(readBytes("set.dfc"), GetParam().after);
}

// The card with the odd line break is second in one case and first in the other, so the record to
// remove is once at the end of the file and once at its start.
INSTANTIATE_TEST_SUITE_P(LineBreaks, DeleteByStoredSide,
                         ::testing::Values(StoredSideCase{"BareLineFeed", records({{"A1", "B1"}, {"two\nlines", "B2"}}),
                                                          2, records({{"A1", "B1"}})},
                                           StoredSideCase{"BareCarriageReturn",
                                                          records({{"two\rlines", "B1"}, {"A2", "B2"}}), 1,
                                                          records({{"A2", "B2"}})}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

const QString NoCardPrompt = QStringLiteral("No flashcard is on display: there is nothing to change or delete.");

TEST_F(DeleteCard, WithNoCardShownAfterTheInputScreenItIsNotOffered)
{
    // A blank line stands between the two records, and after leaving the input screen the card
    // boxes are empty.
    addToExistingSet("set.dfc", records({{"A1", "B1"}}) + "\r\n" + records({{"A3", "B3"}}));
    harness.exitInputScreen();
    // Sets the scene: no card is shown, but a set is in use, since adding is offered.
    ASSERT_EQ(harness.text("txtSideA"), "");
    ASSERT_TRUE(harness.item("mnuAddFlashcard")->isEnabled());

    EXPECT_FALSE(harness.item("mnuFlashcard")->isEnabled());
    // Triggered all the same (a shortcut, another program), it says so and changes nothing.
    harness.dialogs.expectMessage(NoCardPrompt, MessageButtons::Ok, MessageIcon::Information, "No Flashcard");
    // Switched on by hand, so that the command's own check is reached and not just the disabled
    // menu item.
    harness.item("mnuFlashcard")->setEnabled(true);
    harness.choose("mnuFlashcard");
    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}}) + "\r\n" + records({{"A3", "B3"}}));
}

// The parameter is the menu item to try; editing and deleting share one refusal.
class PastTheSlots : public DeleteCard, public ::testing::WithParamInterface<const char *> {};

TEST_P(PastTheSlots, EditAndDeleteAreRefusedAndChangeNothing)
{
    const std::string bytes = numberedRecords(1002);
    openSet(bytes);
    showAnswerOf(1000);
    // Two steps on from card 1000 lead to number 1002, while the boxes stay at the last loaded
    // card. Deleting by what the boxes show would remove card 1000 instead.
    for (int step = 0; step < 2; ++step) {
        harness.click("cmdNextSideA");
        revealAnswer();
    }
    ASSERT_EQ(harness.text("Label4"), "1002");
    // The boxes show the last card that has a slot.
    ASSERT_EQ(harness.text("txtSideA"), "A1000");

    harness.dialogs.expectMessage(
        "Flashcard 1002 cannot be changed or deleted: only the first 1000 flashcards of a set can be shown, and the "
        "card boxes still show flashcard 1000. Nothing was changed.",
        MessageButtons::Ok, MessageIcon::Information, "Flashcard Not Loaded");
    harness.choose(GetParam());

    // Confirms that the refusal box really came up; unchanged bytes alone would also fit a command
    // that did nothing.
    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(readBytes("set.dfc"), bytes);
    EXPECT_FALSE(harness.shown("picCreateForm"));
    EXPECT_EQ(harness.text("Label4"), "1002");
}

INSTANTIATE_TEST_SUITE_P(Commands, PastTheSlots, ::testing::Values("mnuFlashcard", "mnuEditFlashcard"),
                         [](const auto &paramInfo) { return std::string(paramInfo.param); });

} // namespace
