/*
 * Edits cards of a set file on disk and compares the file byte for byte with what it should hold.
 * A successful edit appends the card at the end and takes out its old record; a refused or failed
 * one leaves the file alone and the typing on the screen. Tests go through editCard() and
 * retype(), queue the expected message, then click. File steps are recorded or made to fail after
 * the card is on the edit screen, because opening the set reads the file too.
 */
#include "support/FileBytes.h"
#include "window/EditingFixture.h"

#include <QCheckBox>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;
using storage::FileStep;

namespace {

// Written in the stored form, so it serves both as the file to open and as the bytes an untouched
// file must still hold.
const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});

// Adds the steps common to the edit tests to EditingTest, and two checks for the screen being open
// with given texts or closed.
class EditScreen : public EditingTest {
protected:
    // Opens the set and puts card n on the edit screen.
    void editCard(const std::string &bytes, int card)
    {
        // The order is fixed: the set has to be open before a card can be reached, and the card on
        // show is the one the edit screen takes. Cards count from 1.
        openSet(bytes);
        showAnswerOf(card);
        harness.choose("mnuEditFlashcard");
    }

    // Fills the entry boxes without saving, so that a test can still queue a message or arrange a
    // failure before the click.
    void retype(const QString &sideA, const QString &sideB)
    {
        harness.setText("txtAddSideA", sideA);
        harness.setText("txtAddSideB", sideB);
    }

    void expectEdited()
    {
        harness.dialogs.expectMessage(QStringLiteral("Your Flashcard Was Edited Successfully In Flashard Set set.dfc"),
                                      MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    }

    // For edits that must succeed. It queues the success message itself, so tests of a refusal or
    // a failure call retype() and click on their own.
    void saveEdit(const QString &sideA, const QString &sideB)
    {
        retype(sideA, sideB);
        expectEdited();
        harness.click("cmdEditSave");
    }

    // Also used after a refused save, with the typed texts as arguments, to show that nothing
    // typed was lost.
    void expectEditScreen(const QString &sideA, const QString &sideB)
    {
        for (const char *shown : {"picCreateForm", "lblEditFlashcard", "lblAddSideA", "lblAddSideB", "txtAddSideA",
                                  "txtAddSideB", "cmdEditSave", "cmdEditExit"})
            EXPECT_TRUE(harness.shown(shown)) << shown;
        EXPECT_EQ(harness.text("txtAddSideA"), sideA);
        EXPECT_EQ(harness.text("txtAddSideB"), sideB);
    }

    // Holds after saving and after Exit alike. The edit command is still disabled at this point,
    // although a card is on show, while creating and opening sets are allowed again.
    void expectEditScreenClosed()
    {
        for (const char *hidden : {"picCreateForm", "cmdEditExit", "cmdEditSave", "txtAddSideA"})
            EXPECT_FALSE(harness.shown(hidden)) << hidden;
        EXPECT_TRUE(harness.item("mnuCreatGame")->isEnabled());
        EXPECT_TRUE(harness.item("mnuOpenGame")->isEnabled());
        EXPECT_FALSE(harness.item("mnuEditFlashcard")->isEnabled());
    }
};

TEST_F(EditScreen, OpensWithTheShownCardAndEveryCommandButExitDisabled)
{
    openSet(ThreeCards);
    showAnswerOf(2);
    // Shuffle is switched on beforehand so that the test can see the edit screen switch it off.
    harness.click("Check2");
    harness.choose("mnuEditFlashcard");

    expectEditScreen("A2", "B2");
    // The window keeps both sides as they were when the screen opened, apart from the entry boxes,
    // which change with the typing.
    EXPECT_EQ(harness.window().editOldSideA(), "A2");
    EXPECT_EQ(harness.window().editOldSideB(), "B2");
    for (const char *hidden :
         {"lblCreateFlashcards", "cmdSave", "cmdExitSave", "Check1", "Check2", "Check3", "cmdJump", "txtJump"})
        EXPECT_FALSE(harness.shown(hidden)) << hidden;
    EXPECT_FALSE(harness.control<QCheckBox>("Check2")->isChecked());
    for (const char *item : {"mnuEditFlashcard", "mnuAddFlashcard", "mnuFlashcard", "mnuPrint", "mnuDeleteSet",
                             "mnuCreatGame", "mnuOpenGame"})
        EXPECT_FALSE(harness.item(item)->isEnabled()) << item;
    EXPECT_TRUE(harness.item("mnuExit")->isEnabled());
}

// The question stays A2, so the card must not be taken for a duplicate of itself.
TEST_F(EditScreen, ANewAnswerMovesTheCardToTheEndAndShowsIt)
{
    editCard(ThreeCards, 2);
    saveEdit("A2", "C2");

    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"A3", "B3"}, {"A2", "C2"}}));
    expectCardShown("A2", "C2", 3);
    EXPECT_EQ(harness.text("lblTotalRecords"), "3");
    // One record is added and one taken out: the card moves from place 2 to 3 while the total
    // stays 3.
    EXPECT_EQ(harness.set().CardNumber, 3);
    EXPECT_EQ(harness.set().TotalCards, 3);
    EXPECT_EQ(harness.text("txtAddSideA"), "");
    EXPECT_EQ(harness.text("txtAddSideB"), "");
    expectEditScreenClosed();
    // The side buttons keep the answer phase the edit began in.
    EXPECT_TRUE(harness.enabled("cmdNextSideA"));
    EXPECT_FALSE(harness.enabled("cmdNextSideB"));
}

// One edit, from the bytes of the file before it to the bytes after it. The two sides between them
// are what is typed, which can differ from what is stored.
struct EditCase {
    const char *name;
    std::string before;
    // Place of the edited card in the file, counted from 1.
    int card;
    QString sideA;
    QString sideB;
    std::string after;
};

void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << c.name;
}

// The fixture supplies the Test base, so the parameter is added through WithParamInterface.
class SavedEdits : public EditScreen, public ::testing::WithParamInterface<EditCase> {};

// Comparing the whole file shows both the new record at the end and that the other records keep
// their bytes and order.
TEST_P(SavedEdits, AppendTheCardAndTakeOutOnlyItsOldRecord)
{
    const EditCase &c = GetParam();
    editCard(c.before, c.card);
    saveEdit(c.sideA, c.sideB);

    EXPECT_EQ(readBytes("set.dfc"), c.after);
    // A typed double quote is shown as two apostrophes, as it is stored: say "yes" becomes say
    // ''yes''. Line breaks need no such change here, since the box reports them as a single line
    // feed.
    EXPECT_EQ(harness.text("txtSideA"), QString(c.sideA).replace(QLatin1Char('"'), QStringLiteral("''")));
}

// The rows cover how an old record is found and how typing is stored. A typed line feed is written
// as carriage return and line feed. Typing a2 over A2 is a real change and is written, although
// the duplicate check ignores case, because the card is not compared with itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedEdits,
    ::testing::Values(
        EditCase{"NewQuestion", ThreeCards, 1, "Z1", "B1", records({{"A2", "B2"}, {"A3", "B3"}, {"Z1", "B1"}})},
        EditCase{"BothSidesNew", ThreeCards, 1, "Z1", "Y1", records({{"A2", "B2"}, {"A3", "B3"}, {"Z1", "Y1"}})},
        EditCase{"OnlyTheCaseOfTheQuestion", ThreeCards, 2, "a2", "B2",
                 records({{"A1", "B1"}, {"A3", "B3"}, {"a2", "B2"}})},
        EditCase{"OtherCardsWithTheSameAnswerStay", records({{"A1", "same"}, {"A2", "same"}, {"A3", "same"}}), 2, "A2",
                 "new", records({{"A1", "same"}, {"A3", "same"}, {"A2", "new"}})},
        EditCase{"TypedQuotesAreStoredAsApostrophes", ThreeCards, 3, "say \"yes\"", "B3",
                 records({{"A1", "B1"}, {"A2", "B2"}, {"say ''yes''", "B3"}})},
        EditCase{"AQuoteTypedOverStoredApostrophesWithANewAnswerKeepsTheCard",
                 records({{"say ''yes''", "B1"}, {"A2", "B2"}}), 1, "say \"yes\"", "new",
                 records({{"A2", "B2"}, {"say ''yes''", "new"}})},
        EditCase{"LineBreaksInTheOldSides", records({{"two\r\nlines", "B1"}, {"A2", "B2"}}), 1, "two\nlines", "new",
                 records({{"A2", "B2"}, {"two\r\nlines", "new"}})},
        // The old record is found by the bytes stored, not by what the box made of them.
        EditCase{"ABareLineFeedInTheOldQuestion", records({{"two\nlines", "B1"}, {"A2", "B2"}}), 1, "two\nlines", "new",
                 records({{"A2", "B2"}, {"two\r\nlines", "new"}})},
        EditCase{"ABareCarriageReturnInTheOldAnswer", records({{"A1", "x\ry"}, {"A2", "B2"}}), 1, "A1", "z",
                 records({{"A2", "B2"}, {"A1", "z"}})},
        // Both old sides single the old record out: the twin with the same question stays.
        EditCase{"OneOfTwoCardsWithTheSameQuestion", records({{"say ''hi''", "1"}, {"say ''hi''", "2"}}), 1, "hello",
                 "1", records({{"say ''hi''", "2"}, {"hello", "1"}})}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// Typing that amounts to the card as it is stored.
struct UnchangedCase {
    const char *name;
    QString sideA;
    QString sideB;
};

void PrintTo(const UnchangedCase &c, std::ostream *os)
{
    *os << c.name;
}

class UnchangedEdits : public EditScreen, public ::testing::WithParamInterface<UnchangedCase> {};

// Saving without a change still closes the screen, but without the success message, and none is
// queued.
TEST_P(UnchangedEdits, WriteNothingAndShowTheLastCard)
{
    // The question holds two apostrophes in the file, so a typed double quote turns into the same
    // bytes and counts as no change.
    const std::string before = records({{"A1", "B1"}, {"say ''yes''", "B2"}, {"A3", "B3"}});
    editCard(before, 2);
    retype(GetParam().sideA, GetParam().sideB);
    // Recording starts after the set was opened, so the steps seen belong to the save alone.
    recordSteps();
    harness.click("cmdEditSave");

    const std::vector<FileStep> &steps = stepsTaken();
    // Reading the set again is allowed; creating, writing or replacing a file is not. An empty
    // list passes as well.
    EXPECT_TRUE(
        std::all_of(steps.begin(), steps.end(), [](FileStep step) { return step == FileStep::OpenForReading; }));
    EXPECT_EQ(readBytes("set.dfc"), before);
    // The last card comes up with its answer, whereas Exit shows its question alone.
    expectCardShown("A3", "B3", 3);
    expectEditScreenClosed();
}

INSTANTIATE_TEST_SUITE_P(Cases, UnchangedEdits,
                         ::testing::Values(UnchangedCase{"AsItWas", "say ''yes''", "B2"},
                                           UnchangedCase{"AQuoteWhereTheCardHoldsTwoApostrophes", "say \"yes\"", "B2"}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The typed a3 matches A3 of another card, because questions are compared without regard to case.
TEST_F(EditScreen, AQuestionOfAnotherCardInAnotherCaseIsRefused)
{
    editCard(ThreeCards, 2);
    retype("a3", "new");
    recordSteps();
    harness.dialogs.expectMessage(QStringLiteral("Duplicate question. Please type a different question."),
                                  MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Information"));
    harness.click("cmdEditSave");

    EXPECT_EQ(readBytes("set.dfc"), ThreeCards);
    expectEditScreen("a3", "new");
}

class EmptySides : public EditScreen, public ::testing::WithParamInterface<std::pair<const char *, const char *>> {};

// The refusal keeps empty boxes empty: the old text is not put back.
TEST_P(EmptySides, AreRefusedAndTheEditScreenStays)
{
    editCard(ThreeCards, 2);
    retype(GetParam().first, GetParam().second);
    harness.dialogs.expectMessage(QStringLiteral("Both Side A and Side B must contain content. Click the exit button "
                                                 "to leave without making changes."),
                                  MessageButtons::Ok, MessageIcon::Error, QStringLiteral("Important"));
    harness.click("cmdEditSave");

    EXPECT_EQ(readBytes("set.dfc"), ThreeCards);
    expectEditScreen(GetParam().first, GetParam().second);
}

// The pair A1 with an empty answer breaks two rules, as A1 is also the question of another card.
// The message about empty sides is expected, so that check comes before the one for duplicates.
// The names use the index because an empty side gives no name.
INSTANTIATE_TEST_SUITE_P(Sides, EmptySides,
                         ::testing::Values(std::pair{"", "B2"}, std::pair{"A2", ""}, std::pair{"A1", ""},
                                           std::pair{"", ""}),
                         [](const auto &paramInfo) { return "Case" + std::to_string(paramInfo.index); });

// The typed text is dropped without a question, so no message is queued before the click.
TEST_F(EditScreen, ExitShowsTheLastCardsQuestionAndEmptiesTheEntryBoxes)
{
    editCard(ThreeCards, 2);
    harness.setText("txtAddSideA", "typed, not saved");
    recordSteps();
    harness.click("cmdEditExit");

    const std::vector<FileStep> &steps = stepsTaken();
    EXPECT_TRUE(
        std::all_of(steps.begin(), steps.end(), [](FileStep step) { return step == FileStep::OpenForReading; }));
    EXPECT_EQ(readBytes("set.dfc"), ThreeCards);
    // The empty answer and the two button states below belong together: the last card starts in
    // its question phase, with the answer a step away.
    expectCardShown("A3", "", 3);
    EXPECT_EQ(harness.text("lblTotalRecords"), "3");
    EXPECT_EQ(harness.text("txtAddSideA"), "");
    EXPECT_EQ(harness.text("txtAddSideB"), "");
    EXPECT_FALSE(harness.enabled("cmdNextSideA"));
    EXPECT_TRUE(harness.enabled("cmdNextSideB"));
    // The colour marks the button that takes the next step.
    EXPECT_EQ(harness.back("cmdNextSideB"), QColor(128, 255, 128));
    expectEditScreenClosed();
    EXPECT_EQ(harness.set().CardNumber, 3);
}

// Exit reads the set file again instead of relying on the cards in memory. With the file gone, an
// empty one stands in its place, the screen closes and the card number is 0.
TEST_F(EditScreen, ExitAfterTheSetFileWasRemovedLeavesAnEmptyFileAndNoCard)
{
    editCard(ThreeCards, 2);
    fs::remove("set.dfc");
    harness.click("cmdEditExit");

    EXPECT_EQ(fs::file_size("set.dfc"), 0u);
    EXPECT_EQ(harness.text("txtSideA"), "");
    EXPECT_EQ(harness.text("Label4"), "0");
    EXPECT_FALSE(harness.shown("picCreateForm"));
    EXPECT_FALSE(harness.shown("cmdEditExit"));
}

TEST_F(EditScreen, ExitStopsAtABlankRecordWithoutShowingACard)
{
    editCard(ThreeCards, 2);
    // The middle record has nothing before its comma, which makes its question blank. Reading
    // stops there: A1 is counted, A3 is not reached, and the total is 1 with no card shown.
    writeBytes("set.dfc", records({{"A1", "B1"}}) + ",\"B\"\r\n" + records({{"A3", "B3"}}));
    harness.click("cmdEditExit");

    EXPECT_EQ(harness.text("txtSideA"), "");
    EXPECT_EQ(harness.text("Label4"), "0");
    EXPECT_EQ(harness.text("lblTotalRecords"), "1");
    EXPECT_FALSE(harness.shown("picCreateForm"));
    EXPECT_EQ(harness.set().TotalCards, 1);
}

// Repairs of what a failed file step used to lose or report as saved.

// An edit is one rewrite: whichever step of it fails, the set holds the card as it was and
// nothing else, and the edit screen keeps what was typed.
class FailedEdits : public EditScreen, public ::testing::WithParamInterface<FileStep> {};

// The step is made to fail after the card is on the screen; set earlier, the failure could hit the
// opening of the set instead of the save.
TEST_P(FailedEdits, KeepTheOldCardAloneAndTheTyping)
{
    editCard(ThreeCards, 2);
    // The question is left as it was, so the failed read is reported by the rewrite itself. A new
    // question would be looked up first and give a different message, as in the duplicate check
    // test further down.
    retype("A2", "C2");
    failStep(GetParam());
    expectFailure(harness.dialogs,
                  QStringLiteral("Your changes were not saved: they could not be written to the set file set.dfc, "
                                 "which still holds the flashcard as it was."),
                  QStringLiteral("Not Saved"));
    harness.click("cmdEditSave");

    EXPECT_EQ(readBytes("set.dfc"), ThreeCards);
    // The full listing of the folder shows that no temporary file is left behind, whichever step
    // failed.
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"app", "set.dfc"}));
    expectEditScreen("A2", "C2");
}

// The rows run from locking the set file to replacing it, so a failure is tried before, during and
// after the writing of the temporary file.
INSTANTIATE_TEST_SUITE_P(Steps, FailedEdits,
                         ::testing::Values(FileStep::LockSetFile, FileStep::OpenForReading, FileStep::CreateTemp,
                                           FileStep::WriteTemp, FileStep::CopyPermissions, FileStep::FlushTemp,
                                           FileStep::ReplaceSetFile),
                         [](const auto &paramInfo) { return stepName(paramInfo.param); });

// Past card 1000 the card boxes show the last card that has a slot, as after a deletion:
// never the edited card as it was before the edit.
TEST_F(EditScreen, AnEditInASetOfMoreThanAThousandCardsShowsWhatTheFileNowHolds)
{
    // One card more than there are slots, with an edited card well inside the range that has them.
    editCard(numberedRecords(1001), 5);
    saveEdit("A5", "new");

    std::string expected;
    // The expected file is the numbered records without number 5, in their old order, followed by
    // the edited card.
    for (int i = 1; i <= 1001; ++i)
        if (i != 5)
            expected += records({{"A" + std::to_string(i), "B" + std::to_string(i)}});
    EXPECT_EQ(readBytes("set.dfc"), expected + records({{"A5", "new"}}));
    // Taking out record 5 moves A1001 to place 1000, the last with a slot, and the edited A5 goes
    // to place 1001. So the boxes show A1001 while the number reads 1001.
    expectCardShown("A1001", "B1001", 1001);
    EXPECT_EQ(harness.set().TotalCards, 1001);
}

// The capital omega is the character named in the question, and the answer No gives up the save
// with the typing kept.
TEST_F(EditScreen, CharactersTheSetFileCannotStoreAreNamedBeforeAnythingIsReadOrWritten)
{
    editCard(ThreeCards, 2);
    retype(QString::fromUtf8("A2 \u03a9"), "B2");
    recordSteps();
    expectConversionQuestion(harness.dialogs, QString::fromUtf8("\u03a9"), QStringLiteral("set.dfc"),
                             MessageAnswer::No);
    harness.click("cmdEditSave");

    // Recording began after the card was opened, so an empty list means the click touched no file,
    // not even for reading.
    EXPECT_TRUE(stepsTaken().empty());
    EXPECT_EQ(readBytes("set.dfc"), ThreeCards);
    expectEditScreen(QString::fromUtf8("A2 \u03a9"), "B2");
}

TEST_F(EditScreen, ASetFileThatCannotBeReadForTheDuplicateCheckIsNotWrittenTo)
{
    editCard(ThreeCards, 2);
    // A new question makes the save look for duplicates, which needs the file. Z2 matches no card,
    // so the refusal can come from the failed read alone.
    retype("Z2", "B2");
    failStep(FileStep::OpenForReading);
    expectFailure(harness.dialogs,
                  QStringLiteral("Your flashcard was not saved: the set file set.dfc could not be read to look for "
                                 "the same question."),
                  QStringLiteral("Not Saved"));
    harness.click("cmdEditSave");

    EXPECT_EQ(readBytes("set.dfc"), ThreeCards);
    expectEditScreen("Z2", "B2");
}

// Unlike the test with the removed file, the file is still there and the read itself fails. The
// screen closes all the same, with an empty question and number 0, rather than showing a card from
// memory.
TEST_F(EditScreen, ExitOverASetFileThatCannotBeReadShowsNoCard)
{
    editCard(ThreeCards, 2);
    failStep(FileStep::OpenForReading);
    harness.click("cmdEditExit");

    EXPECT_EQ(harness.text("txtSideA"), "");
    EXPECT_EQ(harness.text("Label4"), "0");
    EXPECT_FALSE(harness.shown("picCreateForm"));
}

} // namespace
