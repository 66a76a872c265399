/*
 * Drives the screen on which new cards are typed, and checks the set file, the window and the set
 * in memory after each way of saving or leaving. A typical test opens or makes a set, fills the
 * boxes, sets up the message it expects and then clicks, because the message is answered during
 * the click. A saved card goes to the file at once, while the set in memory is read again on exit,
 * so the two are checked separately. The suites for duplicate questions and failed file steps
 * build on the same fixture and repeat one test over a table of cases.
 */
#include "support/FileBytes.h"
#include "widgets/ControlLook.h"
#include "window/EditingFixture.h"

#include <QCheckBox>

#include <filesystem>

namespace fs = std::filesystem;
using storage::FileStep;

namespace {

const QString AddTitle = QStringLiteral("Add Flashcards");
const QString DuplicatePrompt = QStringLiteral("Duplicate question. Please type a different question.");

class InputScreen : public EditingTest {
protected:
    // Fills both boxes without saving, for tests in which the save is meant to fail and the text
    // must still be there afterwards.
    void typeCard(const QString &sideA, const QString &sideB)
    {
        harness.type("txtAddSideA", sideA);
        harness.type("txtAddSideB", sideB);
    }

    // Call this before the click on cmdSave. The message shows the bare file name of the set, not
    // its path.
    void expectSaved(const QString &setFile)
    {
        harness.dialogs.expectMessage(QStringLiteral("Your Flashcard Was Entered Successfully Into Flash Set ")
                                          + setFile,
                                      MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    }

    // For a card that will be accepted: it expects the success message, so a refused card needs
    // typeCard or setText with an expectation of its own.
    void saveCard(const QString &sideA, const QString &sideB, const QString &setFile = QStringLiteral("verbs.dfc"))
    {
        typeCard(sideA, sideB);
        expectSaved(setFile);
        harness.click("cmdSave");
    }

    void expectDuplicate()
    {
        harness.dialogs.expectMessage(DuplicatePrompt, MessageButtons::Ok, MessageIcon::Information,
                                      QStringLiteral("Information"));
    }

    // Asked every time, whatever the boxes hold.
    void exitInputScreen() { harness.exitInputScreen(); }

    // One side is typed: Return keeps the user on the screen to finish the card.
    void expectEmptySideQuestion(MessageAnswer answer)
    {
        harness.dialogs.expectMessage(QStringLiteral("You have not entered any data, would you like to exit?"),
                                      MessageButtons::YesNoDefaultNo, MessageIcon::None, AddTitle, answer);
    }

    // What a refused or failed save must leave: the screen still open, the button ready for
    // another try, and both sides exactly as typed.
    void expectStillTyping(const QString &sideA, const QString &sideB)
    {
        EXPECT_TRUE(harness.shown("picCreateForm"));
        EXPECT_TRUE(harness.shown("cmdSave"));
        EXPECT_EQ(harness.text("txtAddSideA"), sideA);
        EXPECT_EQ(harness.text("txtAddSideB"), sideB);
    }

    void expectInputScreenClosed()
    {
        for (const char *hidden : {"picCreateForm", "txtAddSideA", "txtAddSideB", "cmdSave", "cmdExitSave"})
            EXPECT_FALSE(harness.shown(hidden)) << hidden;
        // Creating and opening sets is disabled while the screen is up, so their return is part of
        // having closed it.
        EXPECT_TRUE(harness.item("mnuCreatGame")->isEnabled());
        EXPECT_TRUE(harness.item("mnuOpenGame")->isEnabled());
    }

    // No set on display: what closing the input screen and hiding the set display leave.
    void expectNoSetShown()
    {
        // Goes further than a closed screen: the study boxes are empty, the card number is 0, the
        // set's labels are hidden and the commands that need a set are disabled.
        expectInputScreenClosed();
        EXPECT_EQ(harness.text("txtSideA"), "");
        EXPECT_EQ(harness.text("Label4"), "0");
        EXPECT_FALSE(harness.enabled("cmdNextSideA"));
        EXPECT_FALSE(harness.enabled("cmdNextSideB"));
        for (const char *label : {"lblFileName", "lblCurrent", "lblTotal", "lblTotalRecords"})
            EXPECT_FALSE(harness.shown(label)) << label;
        for (const char *item : {"mnuFlashcard", "mnuAddFlashcard", "mnuDeleteSet", "mnuPrint"})
            EXPECT_FALSE(harness.item(item)->isEnabled()) << item;
    }
};

TEST_F(InputScreen, AddFlashcardCoversTheShownSetAndDisablesItsCommands)
{
    openSet(records({{"A1", "B1"}, {"A2", "B2"}}));
    // Puts text into the answer box as well, so that the empty txtSideB checked below shows it was
    // cleared and not just empty from the start.
    revealAnswer();
    harness.choose("mnuAddFlashcard");

    EXPECT_TRUE(harness.shown("picCreateForm"));
    EXPECT_TRUE(harness.shown("lblCreateFlashcards"));
    EXPECT_FALSE(harness.shown("cmdEditSave"));
    EXPECT_EQ(harness.text("txtSideA"), "");
    EXPECT_EQ(harness.text("txtSideB"), "");
    for (const char *item : {"mnuEditFlashcard", "mnuAddFlashcard", "mnuFlashcard", "mnuPrint", "mnuDeleteSet",
                             "mnuCreatGame", "mnuOpenGame"})
        EXPECT_FALSE(harness.item(item)->isEnabled()) << item;
    // The set is covered, not closed: its file name stays, since that is the file the new cards go
    // to.
    EXPECT_EQ(harness.set().SetFileName, "set.dfc");
}

TEST_F(InputScreen, ThreeCardsSavedThenExitShowTheThirdCard)
{
    createSet("verbs");
    saveCard("A1", "B1");
    EXPECT_EQ(harness.text("txtAddSideA"), "");
    EXPECT_EQ(harness.text("txtAddSideB"), "");
    saveCard("A2", "B2");
    saveCard("A3", "B3");
    // Read before leaving the screen, which shows that each save wrote its card and that exit is
    // not needed for it.
    EXPECT_EQ(readBytes("verbs.dfc"), records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}}));
    exitInputScreen();

    expectInputScreenClosed();
    // Exit shows the last card of the file, question side up. The answer box stays empty until the
    // user asks for it.
    EXPECT_EQ(harness.text("txtSideA"), "A3");
    EXPECT_EQ(harness.text("txtSideB"), "");
    EXPECT_EQ(harness.text("Label4"), "3");
    EXPECT_EQ(harness.text("lblTotalRecords"), "3");
    EXPECT_EQ(harness.text("lblFileName"), "verbs.dfc");
    EXPECT_EQ(harness.text("lblCurrent"), "Flashcard Set:");
    for (const char *label : {"lblFileName", "lblCurrent", "lblTotal", "lblTotalRecords"})
        EXPECT_TRUE(harness.shown(label)) << label;
    EXPECT_EQ(harness.set().CardNumber, 3);
    EXPECT_EQ(harness.set().TotalCards, 3);
    // With the last question on show there is no next question, so that button is off and red,
    // while the one for the answer is on and green.
    EXPECT_FALSE(harness.enabled("cmdNextSideA"));
    EXPECT_EQ(harness.back("cmdNextSideA"), QColor(255, 0, 0));
    EXPECT_TRUE(harness.enabled("cmdNextSideB"));
    EXPECT_EQ(harness.back("cmdNextSideB"), QColor(128, 255, 128));
    // The study boxes and the jump come back with the next question, not here.
    for (const char *hidden : {"Check1", "Check2", "Check3", "cmdJump", "txtJump"})
        EXPECT_FALSE(harness.shown(hidden)) << hidden;
    // Editing waits until the answer has been revealed, which is why tests that edit a card call
    // revealAnswer first.
    EXPECT_FALSE(harness.item("mnuEditFlashcard")->isEnabled());
}

TEST_F(InputScreen, SavingLeavesTheShownSetInMemoryUntilExit)
{
    openSet(records({{"A1", "B1"}}));
    harness.choose("mnuAddFlashcard");
    saveCard("A2", "B2", "set.dfc");
    // The file already holds two cards at this point. The set in memory still counts one, and
    // asking for card 2 gives an empty string until exit reads the file again.
    EXPECT_EQ(harness.set().TotalCards, 1);
    EXPECT_EQ(harness.set().SideA(2), "");
    exitInputScreen();

    EXPECT_EQ(harness.set().TotalCards, 2);
    EXPECT_EQ(harness.text("txtSideA"), "A2");
}

struct DuplicateCase {
    const char *name;
    // The bytes of the set file before typing, so quotes, accents and line breaks are in their
    // stored form. The typed sides below are as the user enters them.
    std::string stored;
    QString typedSideA;
    QString typedSideB;
    // True when the save must be refused as a duplicate, false when the card must be added.
    bool refused;
};

void PrintTo(const DuplicateCase &c, std::ostream *os)
{
    *os << c.name;
}

class DuplicateQuestions : public InputScreen, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateQuestions, AreRefusedOnTheStoredQuestionInEitherCase)
{
    const DuplicateCase &c = GetParam();
    addToExistingSet("verbs.dfc", c.stored);
    harness.setText("txtAddSideA", c.typedSideA);
    harness.setText("txtAddSideB", c.typedSideB);
    // The click brings up one of two messages, and which one has to be settled beforehand.
    if (c.refused)
        expectDuplicate();
    else
        expectSaved("verbs.dfc");
    harness.click("cmdSave");

    if (c.refused) {
        EXPECT_EQ(readBytes("verbs.dfc"), c.stored);
        expectStillTyping(c.typedSideA, c.typedSideB);
    } else {
        // An accepted card may only add to the file: the old bytes must still be its beginning,
        // and it must have grown. The new bytes are not compared, which keeps the table free of
        // expected output.
        EXPECT_EQ(readBytes("verbs.dfc").substr(0, c.stored.size()), c.stored);
        EXPECT_GT(readBytes("verbs.dfc").size(), c.stored.size());
    }
}

// A typed question is brought into its stored form and compared without regard to case. Typed
// quotes become pairs of apostrophes and so match the stored ones; the É of "CAFÉ" matches the
// stored byte E9, which is é; a typed \n matches a stored \r\n. A blank at the end is kept, so it
// makes a different question, and the answer plays no part.
INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicateQuestions,
    ::testing::Values(
        DuplicateCase{"LowerCaseIsTheSameQuestion", records({{"Capital of France?", "Paris"}}), "capital of france?",
                      "paris", true},
        DuplicateCase{"ATrailingBlankMakesANewQuestion", records({{"Capital of France?", "Paris"}}),
                      "Capital of France? ", "Paris", false},
        DuplicateCase{"OnlySideACounts", records({{"Q1", "same"}}), "Q2", "same", false},
        DuplicateCase{"ANewAnswerDoesNotHelp", records({{"A1", "B1"}, {"Q", "old"}}), "Q", "new", true},
        // Compared in the stored form, where a typed double quote is two apostrophes.
        DuplicateCase{"TypedQuotesMatchTheirStoredApostrophes", records({{"say ''yes''", "B"}}), "say \"yes\"", "B",
                      true},
        // Only one-to-one case pairs fold: the sharp s has no capital of its own.
        DuplicateCase{"SharpSIsNoDoubleS", records({{"Masse", "B"}}), QString::fromUtf8("Ma\u00dfe"), "B", false},
        DuplicateCase{"AccentedCapitals", records({{"caf\xe9", "B"}}), QString::fromUtf8("CAF\u00c9"), "B", true},
        DuplicateCase{"TypedApostrophesMatchStoredOnes", records({{"say ''yes''", "B"}}), "SAY ''YES''", "B", true},
        DuplicateCase{"LineBreaksCompareAsTyped", records({{"two\r\nlines", "B"}}), "TWO\nLINES", "B", true}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(InputScreen, DoubleQuotesAreStoredAsTwoApostrophes)
{
    createSet("verbs");
    saveCard("say \"yes\"", "\"");
    // Each quote becomes two apostrophes, so 200 typed characters are stored as 400. A limit or
    // buffer based on the typed length would cut the side short.
    harness.setText("txtAddSideA", QString(200, QLatin1Char('"')));
    harness.type("txtAddSideB", "quotes");
    expectSaved("verbs.dfc");
    harness.click("cmdSave");

    EXPECT_EQ(readBytes("verbs.dfc"), records({{"say ''yes''", "''"}, {std::string(400, '\''), "quotes"}}));
}

TEST_F(InputScreen, AnEmptySideAsksToLeaveAndNoKeepsTheTyping)
{
    createSet("verbs");
    harness.type("txtAddSideA", "question only");
    expectEmptySideQuestion(MessageAnswer::No);
    harness.click("cmdSave");

    expectStillTyping("question only", "");
    // createSet has made an empty file, and a size of 0 shows that not even half a card was
    // written to it.
    EXPECT_EQ(fs::file_size("verbs.dfc"), 0u);
}

TEST_F(InputScreen, AnEmptySideAnsweredYesLeavesNoSetShownAndKeepsTheBoxes)
{
    openSet(records({{"A1", "B1"}}));
    harness.choose("mnuAddFlashcard");
    harness.type("txtAddSideB", "answer only");
    expectEmptySideQuestion(MessageAnswer::Yes);
    harness.click("cmdSave");

    // Leaving through this question differs from the ordinary exit: the set had a card, yet none
    // is shown and the set's labels are hidden. Its file and its name in memory stay.
    expectNoSetShown();
    EXPECT_EQ(harness.set().SetFileName, "set.dfc");
    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}}));
    EXPECT_EQ(harness.text("txtAddSideB"), "answer only");
}

TEST_F(InputScreen, ExitAnsweredNoStaysOnTheInputScreen)
{
    createSet("verbs");
    harness.type("txtAddSideA", "typing");
    harness.exitInputScreen(MessageAnswer::No);

    expectStillTyping("typing", "");
}

// Text typed and not saved waits in the boxes for the next visit, from either menu.
TEST_F(InputScreen, TextLeftOnTheInputScreenIsThereOnTheNextVisit)
{
    openSet(records({{"A1", "B1"}}));
    harness.choose("mnuAddFlashcard");
    harness.type("txtAddSideA", "half typed");
    harness.type("txtAddSideB", "answer");
    exitInputScreen();
    // The ordinary exit has read the set again and shows its only card. The unsaved text is not
    // part of it.
    EXPECT_EQ(harness.text("txtSideA"), "A1");
    harness.choose("mnuAddFlashcard");
    EXPECT_EQ(harness.text("txtAddSideA"), "half typed");
    EXPECT_EQ(harness.text("txtAddSideB"), "answer");

    exitInputScreen();
    // Creating a set leads to the same input screen, so the text typed for the first set is
    // waiting here under another one.
    createSet("nouns");
    EXPECT_EQ(harness.text("txtAddSideA"), "half typed");
    EXPECT_EQ(harness.text("txtAddSideB"), "answer");
}

// What is typed stays until it is saved or the user leaves: no File command that would open,
// make or bring in another set, or hand this one out, can be chosen meanwhile.
TEST_F(InputScreen, NoFileCommandThatLeavesTheTypedCardIsOffered)
{
    openSet(records({{"A1", "B1"}}));
    harness.choose("mnuAddFlashcard");
    harness.type("txtAddSideA", "typed");
    for (const char *item : {"mnuCreatGame", "mnuOpenGame", "mnuImport", "mnuExport", "mnuPrintSet"})
        EXPECT_FALSE(harness.item(item)->isEnabled()) << item;
    exitInputScreen();

    // Exit leaves a question on show without its answer, and a card cannot be edited in that
    // state. Revealing the answer makes the edit command available for the second half of the
    // test.
    revealAnswer();
    harness.choose("mnuEditFlashcard");
    harness.type("txtAddSideB", " changed");
    for (const char *item : {"mnuCreatGame", "mnuOpenGame", "mnuImport", "mnuExport", "mnuPrintSet"})
        EXPECT_FALSE(harness.item(item)->isEnabled()) << item;
}

// Nothing typed, the question all the same: No keeps the screen, Yes leaves it.
TEST_F(InputScreen, ExitWithEmptyBoxesAsksToo)
{
    openSet(records({{"A1", "B1"}}));
    harness.choose("mnuAddFlashcard");
    harness.exitInputScreen(MessageAnswer::No);
    expectStillTyping("", "");

    exitInputScreen();
    expectInputScreenClosed();
    EXPECT_EQ(harness.text("txtSideA"), "A1");
}

TEST_F(InputScreen, LeavingANewSetWithoutCardsShowsNoSet)
{
    createSet("verbs");
    exitInputScreen();

    expectNoSetShown();
    EXPECT_TRUE(fs::is_regular_file("verbs.dfc"));
    EXPECT_EQ(fs::file_size("verbs.dfc"), 0u);
    // The card number in memory is 1 although the window shows 0: with no cards there is nothing
    // for it to point at, and the display does not follow it.
    EXPECT_EQ(harness.set().CardNumber, 1);
}

TEST_F(InputScreen, ASetFileGoneMeanwhileComesBackEmptyOnExit)
{
    openSet(records({{"A1", "B1"}}));
    harness.choose("mnuAddFlashcard");
    // Removed while the screen is open. Exit reads the set file, so this is where the loss comes
    // to light; the file is made again, empty, in place of an error.
    fs::remove("set.dfc");
    exitInputScreen();

    expectInputScreenClosed();
    EXPECT_EQ(fs::file_size("set.dfc"), 0u);
    EXPECT_EQ(harness.text("Label4"), "0");
    // Only the input screen closes: the set labels stay as they were.
    EXPECT_TRUE(harness.shown("lblTotalRecords"));
    // The old total of 1 therefore stands beside a card number of 0.
    EXPECT_EQ(harness.text("lblTotalRecords"), "1");
}

TEST_F(InputScreen, ABlankRecordEndsTheReadingWithoutShowingACard)
{
    // The lone \r\n is a record without any field. Reading stops there, so the file counts as two
    // cards and A4 is never reached, although it is well formed.
    addToExistingSet("verbs.dfc", records({{"A1", "B1"}, {"A2", "B2"}}) + "\r\n" + records({{"A4", "B4"}}));
    exitInputScreen();

    expectInputScreenClosed();
    EXPECT_EQ(harness.text("txtSideA"), "");
    EXPECT_EQ(harness.text("Label4"), "0");
    // The cards before the blank record set the captions but show no label.
    EXPECT_EQ(harness.text("lblTotalRecords"), "2");
    EXPECT_EQ(harness.text("lblFileName"), "verbs.dfc");
    EXPECT_EQ(harness.text("lblCurrent"), "Flashcard Set:");
    EXPECT_FALSE(harness.shown("lblTotalRecords"));
    EXPECT_FALSE(harness.shown("lblTotal"));
    EXPECT_TRUE(harness.item("mnuAddFlashcard")->isEnabled());
    EXPECT_EQ(harness.set().TotalCards, 2);
}

TEST_F(InputScreen, ACardWithAQuotedEmptyQuestionIsAnOrdinaryCardOnExit)
{
    // The second record has an empty question in quotes, which is a field and not a blank line.
    // Reading goes on over it and it counts as card 2.
    addToExistingSet("verbs.dfc", records({{"A1", "B1"}, {"", "only an answer"}}));
    exitInputScreen();

    EXPECT_EQ(harness.text("Label4"), "2");
    EXPECT_EQ(harness.set().TotalCards, 2);
    EXPECT_FALSE(harness.shown("picCreateForm"));
}

TEST_F(InputScreen, CardsPastTheLastSlotAreCountedButNotShown)
{
    std::string bytes;
    // Enough cards to run past the slots kept in memory. The count goes on to 1005, but card 1005
    // has no text to show, so the question box stays empty.
    for (int card = 1; card <= 1005; ++card)
        bytes += records({{"Q" + std::to_string(card), "A"}});
    addToExistingSet("big.dfc", bytes);
    exitInputScreen();

    EXPECT_EQ(harness.text("Label4"), "1005");
    EXPECT_EQ(harness.text("lblTotalRecords"), "1005");
    EXPECT_EQ(harness.text("txtSideA"), "");
}

// Repairs of what a failed file step used to do silently.

class FailedAppends : public InputScreen, public ::testing::WithParamInterface<FileStep> {};

TEST_P(FailedAppends, AreReportedAndTheCardStaysTyped)
{
    addToExistingSet("verbs.dfc", records({{"A1", "B1"}}));
    typeCard("A2", "B2");
    // Set after the set file has been prepared and the card typed, so the failure hits the save
    // and not the setup.
    failStep(GetParam());
    expectFailure(harness.dialogs,
                  QStringLiteral("Your flashcard was not saved: it could not be written to the set file verbs.dfc."),
                  QStringLiteral("Not Saved"));
    harness.click("cmdSave");

    expectStillTyping("A2", "B2");
    // Holds for each of the three steps, even when the write itself fails after the file has been
    // opened and locked: no part of the new record may stay behind.
    EXPECT_EQ(readBytes("verbs.dfc"), records({{"A1", "B1"}}));
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedAppends,
                         ::testing::Values(FileStep::OpenForAppend, FileStep::LockSetFile, FileStep::WriteRecord),
                         [](const auto &paramInfo) { return stepName(paramInfo.param); });

TEST_F(InputScreen, CharactersTheSetFileCannotStoreAreNamedBeforeAnythingIsReadOrWritten)
{
    addToExistingSet("verbs.dfc", records({{"A1", "B1"}}));
    // The snowman occurs on both sides but is named once, and the characters are listed in the
    // order they are met, question first. The é is not named, because Windows-1252 has it.
    harness.setText("txtAddSideA", QString::fromUtf8("A1 \u2603"));
    harness.setText("txtAddSideB", QString::fromUtf8("caf\u00e9 \U0001F600 \u2603"));
    // Recording starts after the set is prepared, since that reads and writes files itself. The
    // empty list below then shows that the question came before the search for duplicates.
    recordSteps();
    expectConversionQuestion(harness.dialogs, QString::fromUtf8("\u2603 \U0001F600"), QStringLiteral("verbs.dfc"),
                             MessageAnswer::No);
    harness.click("cmdSave");

    EXPECT_TRUE(stepsTaken().empty());
    expectStillTyping(QString::fromUtf8("A1 \u2603"), QString::fromUtf8("caf\u00e9 \U0001F600 \u2603"));
    EXPECT_EQ(readBytes("verbs.dfc"), records({{"A1", "B1"}}));
}

TEST_F(InputScreen, ASetFileThatCannotBeReadForTheDuplicateScanIsNotWrittenTo)
{
    addToExistingSet("verbs.dfc", records({{"A1", "B1"}}));
    // The question is already in the set, so a search that worked would report a duplicate. With
    // the file unreadable the window cannot know that, and it must refuse the card instead of
    // adding it unchecked.
    typeCard("A1", "again");
    failStep(FileStep::OpenForReading);
    expectFailure(harness.dialogs,
                  QStringLiteral("Your flashcard was not saved: the set file verbs.dfc could not be read to look for "
                                 "the same question."),
                  QStringLiteral("Not Saved"));
    harness.click("cmdSave");

    expectStillTyping("A1", "again");
    EXPECT_EQ(readBytes("verbs.dfc"), records({{"A1", "B1"}}));
}

TEST_F(InputScreen, ASetFileGoneMeanwhileIsWrittenAnewByTheNextCard)
{
    createSet("verbs");
    // A missing file is not the same as an unreadable one: it holds no question to collide with,
    // so the card is saved with the usual message and the file is created by it.
    fs::remove("verbs.dfc");
    saveCard("A1", "B1");

    EXPECT_EQ(readBytes("verbs.dfc"), records({{"A1", "B1"}}));
}

TEST_F(InputScreen, ASetFileThatCannotBeReadOnExitShowsNoCard)
{
    addToExistingSet("verbs.dfc", records({{"A1", "B1"}}));
    // The step is made to fail after the set is prepared, so it is the reading on exit that fails.
    // The screen closes all the same, with no question shown and card number 0.
    failStep(FileStep::OpenForReading);
    exitInputScreen();

    expectInputScreenClosed();
    EXPECT_EQ(harness.text("txtSideA"), "");
    EXPECT_EQ(harness.text("Label4"), "0");
}

} // namespace
