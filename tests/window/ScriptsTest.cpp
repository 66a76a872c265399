/*
 * Adds, edits and deletes cards in many scripts through the window, then compares the set file
 * byte for byte. Much of it is about encoding: an empty set becomes UTF-8 when its first card
 * needs it, a Windows-1252 set is converted only after a question, and a UTF-8 set takes new cards
 * as it is. EditingTest supplies the steps for opening and creating sets. Expected messages are
 * queued on harness.dialogs before the click that brings them up, so that order has to be kept.
 */
#include "support/FileBytes.h"
#include "window/EditingFixture.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The UTF-8 byte order mark, as bytes, so that it can be put in front of records() when a whole
// file is compared.
const std::string Mark = "\xEF\xBB\xBF";

// A card in one script, written as UTF-8 literals: the same bytes are what a UTF-8 set stores.
struct ScriptCase {
    const char *name;
    const char *question;
    const char *answer;
    // The question typed again in other case or in another canonical form: a duplicate.
    const char *sameQuestion;
    // The second card must differ from the first in its question, or saving it would be refused as
    // a duplicate too.
    const char *secondQuestion;
    const char *secondAnswer;
    const char *editedAnswer;
};

void PrintTo(const ScriptCase &c, std::ostream *os)
{
    *os << c.name;
}

// The literals must reach this as UTF-8 bytes. The tests use it for what the window shows and the
// bare literal for what the file holds.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// EditingTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class Scripts : public EditingTest, public ::testing::WithParamInterface<ScriptCase> {
protected:
    // Queues the message for the next save and must be called before the click. The set name is
    // part of the text, so it fits words.dfc and no other set.
    void expectSaved()
    {
        harness.dialogs.expectMessage(
            QStringLiteral("Your Flashcard Was Entered Successfully Into Flash Set words.dfc"), MessageButtons::Ok,
            MessageIcon::None, Dialogs::DefaultTitle);
    }

    // Fills both boxes without saving, which leaves room to queue the expected message before
    // cmdSave is clicked.
    void typeCard(const char *sideA, const char *sideB)
    {
        harness.setText("txtAddSideA", text(sideA));
        harness.setText("txtAddSideB", text(sideB));
    }

    void expectDuplicate()
    {
        harness.dialogs.expectMessage(QStringLiteral("Duplicate question. Please type a different question."),
                                      MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Information"));
    }

    void exitInputScreen() { harness.exitInputScreen(); }
};

// One card goes through its whole life in a single test, and each step starts from the file the
// step before it left. After a failure, the first one reported is therefore the one to look at.
TEST_P(Scripts, ACardIsAddedReopenedStudiedEditedAndDeleted)
{
    const ScriptCase &row = GetParam();
    createSet("words");
    // A new set is a file of no bytes, without even a mark. The mark checked after the first save
    // was therefore written by that save.
    ASSERT_EQ(readBytes("words.dfc"), "");

    // The new set has no encoding yet: its first card makes it UTF-8, without a question.
    typeCard(row.question, row.answer);
    expectSaved();
    harness.click("cmdSave");
    EXPECT_EQ(readBytes("words.dfc"), Mark + records({{row.question, row.answer}}));

    typeCard(row.sameQuestion, "again");
    // The refused card must leave no trace. The comparison with twoCards further down proves it,
    // as the word "again" would otherwise be in the file.
    expectDuplicate();
    harness.click("cmdSave");
    typeCard(row.secondQuestion, row.secondAnswer);
    expectSaved();
    harness.click("cmdSave");
    const std::string twoCards = Mark + records({{row.question, row.answer}, {row.secondQuestion, row.secondAnswer}});
    EXPECT_EQ(readBytes("words.dfc"), twoCards);
    exitInputScreen();

    // Opens the set with the bytes just checked, so the study steps start from what the two saves
    // produced.
    harness.openSet("words.dfc", twoCards);
    // The answer side is expected to be empty until revealAnswer() has run; the last argument is
    // the card's position in the set.
    expectCardShown(text(row.question), "", 1);
    revealAnswer();
    expectCardShown(text(row.question), text(row.answer), 1);

    harness.choose("mnuEditFlashcard");
    EXPECT_EQ(harness.text("txtAddSideA"), text(row.question));
    EXPECT_EQ(harness.text("txtAddSideB"), text(row.answer));
    harness.setText("txtAddSideB", text(row.editedAnswer));
    harness.dialogs.expectMessage(QStringLiteral("Your Flashcard Was Edited Successfully In Flashard Set words.dfc"),
                                  MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.click("cmdEditSave");
    // An edited card moves to the end of the file. Cards 1 and 2 become 2 and the edited 1, which
    // is why the edited card is then shown at position 2.
    EXPECT_EQ(readBytes("words.dfc"),
              Mark + records({{row.secondQuestion, row.secondAnswer}, {row.question, row.editedAnswer}}));
    expectCardShown(text(row.question), text(row.editedAnswer), 2);

    // Two messages follow from one menu choice, so both are queued here in the order they appear:
    // the question, answered with Yes, and then the confirmation.
    harness.dialogs.expectMessage(
        QStringLiteral("The Flashcard displayed will be permanently removed. Would you like to continue?"),
        MessageButtons::YesNoDefaultNo, MessageIcon::Warning, QStringLiteral("Caution!"), MessageAnswer::Yes);
    harness.dialogs.expectMessage(QStringLiteral("Flashcard deleted!"), MessageButtons::Ok, MessageIcon::None,
                                  Dialogs::DefaultTitle);
    harness.choose("mnuFlashcard");
    EXPECT_EQ(readBytes("words.dfc"), Mark + records({{row.secondQuestion, row.secondAnswer}}));
    // The one card left moves up to position 1 and is shown with its answer, since the answer was
    // showing when the card before it was deleted.
    expectCardShown(text(row.secondQuestion), text(row.secondAnswer), 1);
    // Catches a message that was queued but did not appear, which the comparisons of files and
    // texts would miss.
    EXPECT_TRUE(harness.dialogs.allAnswered());
}

// Scripts with capitals repeat the question in capitals, the others repeat it unchanged. The Greek
// word ends in a final sigma, whose capital is the ordinary one, so plain lowercasing of single
// letters would not match the two. The emoji lie beyond U+FFFF and take two units in a QString and
// four bytes in the file.
INSTANTIATE_TEST_SUITE_P(
    Rows, Scripts,
    ::testing::Values(
        ScriptCase{"Cyrillic", "\u0451\u0436", "\u043a\u043e\u043b\u044e\u0447\u0438\u0439", "\u0401\u0416",
                   "\u043a\u043e\u0442", "cat", "\u0451\u0436\u0438\u043a"},
        ScriptCase{"Greek", "\u03bb\u03cc\u03b3\u03bf\u03c2", "word", "\u039b\u038c\u0393\u039f\u03a3",
                   "\u03b3\u03ac\u03c4\u03b1", "cat", "\u03bb\u03ad\u03be\u03b7"},
        ScriptCase{"Polish", "\u017ad\u017ab\u0142o", "blade of grass", "\u0179D\u0179B\u0141O", "\u0142\u00f3d\u017a",
                   "boat", "\u017ad\u017ab\u0142o trawy"},
        ScriptCase{"Japanese", "\u72ac", "\u3044\u306c", "\u72ac", "\u732b", "\u306d\u3053", "\u3044\u306c dog"},
        ScriptCase{"Chinese", "\u5b66\u4e60", "to study", "\u5b66\u4e60", "\u6c49\u5b57", "characters",
                   "\u5b66\u4e60 study"},
        ScriptCase{"Arabic", "\u0643\u062a\u0627\u0628", "book", "\u0643\u062a\u0627\u0628", "\u0642\u0644\u0645",
                   "pen", "\u0643\u062a\u0628"},
        ScriptCase{"Hebrew", "\u05e9\u05dc\u05d5\u05dd", "peace", "\u05e9\u05dc\u05d5\u05dd", "\u05e1\u05e4\u05e8",
                   "book", "\u05e9\u05c1\u05b8\u05dc\u05d5\u05b9\u05dd"},
        ScriptCase{"Emoji", "\U0001F600", "smile", "\U0001F600", "\U0001F408", "cat", "grin \U0001F601"},
        // "été" with combining accents; typed again with precomposed capitals it is the same question.
        ScriptCase{"CombiningMarks", "e\u0301te\u0301", "summer", "\u00c9T\u00c9", "n\u0303", "tilde", "s\u0323ummer"}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

class NewCharacters : public EditingTest {};

TEST_F(NewCharacters, NoLeavesTheSetAndTheTypedCardAsTheyWere)
{
    // The byte E9 is é in Windows-1252 and is not valid UTF-8 here. The Cyrillic letter typed next
    // has no place in that encoding, and this is what brings up the question.
    addToExistingSet("verbs.dfc", records({{"caf\xE9", "B1"}}));
    harness.setText("txtAddSideA", text("\u0436"));
    harness.setText("txtAddSideB", text("B2"));
    // Recording begins after the set is in place, so an empty list means that the refused save
    // took no file step at all, not merely that the bytes came out the same.
    recordSteps();
    expectConversionQuestion(harness.dialogs, text("\u0436"), QStringLiteral("verbs.dfc"), MessageAnswer::No);
    harness.click("cmdSave");

    EXPECT_TRUE(stepsTaken().empty());
    EXPECT_EQ(readBytes("verbs.dfc"), records({{"caf\xE9", "B1"}}));
    EXPECT_EQ(harness.text("txtAddSideA"), text("\u0436"));
    EXPECT_EQ(harness.text("txtAddSideB"), "B2");
}

// A file of no bytes has no encoding yet, and one of the byte order mark alone is UTF-8: the
// first card is saved as typed, without a question.
TEST_F(NewCharacters, AnEmptySetTakesTheEncodingItsFirstCardNeeds)
{
    // Both starting points must end in the same bytes: the mark is added to the empty file and is
    // not doubled in the file that already has it.
    for (const std::string &before : {std::string(), Mark}) {
        addToExistingSet("verbs.dfc", before);
        harness.setText("txtAddSideA", text("\u0436"));
        harness.setText("txtAddSideB", text("caf\u00e9"));
        harness.dialogs.expectMessage(
            QStringLiteral("Your Flashcard Was Entered Successfully Into Flash Set verbs.dfc"), MessageButtons::Ok,
            MessageIcon::None, Dialogs::DefaultTitle);
        harness.click("cmdSave");
        EXPECT_EQ(readBytes("verbs.dfc"), Mark + records({{"\u0436", "caf\u00e9"}}));
        EXPECT_TRUE(harness.dialogs.allAnswered());
        // Leaves the input screen so that the next round can open the set afresh.
        harness.exitInputScreen();
    }
}

TEST_F(NewCharacters, YesConvertsEveryCardOfTheSetBeforeTheNewOneIsAdded)
{
    // These bytes differ between the two encodings: 80 is the euro sign, and 93 and 94 are the
    // curly quotes. The line break inside a field must pass through unchanged.
    addToExistingSet("verbs.dfc", records({{"caf\xE9", "\x80 5"}, {"line\r\nbreak", "\x93quoted\x94"}}));
    harness.setText("txtAddSideA", text("\u0436"));
    harness.setText("txtAddSideB", text("caf\u00e9"));
    expectConversionQuestion(harness.dialogs, text("\u0436"), QStringLiteral("verbs.dfc"), MessageAnswer::Yes);
    harness.dialogs.expectMessage(QStringLiteral("Your Flashcard Was Entered Successfully Into Flash Set verbs.dfc"),
                                  MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.click("cmdSave");

    EXPECT_EQ(
        readBytes("verbs.dfc"),
        Mark + records({{"caf\u00e9", "\u20ac 5"}, {"line\r\nbreak", "\u201cquoted\u201d"}, {"\u0436", "caf\u00e9"}}));
    // The full listing shows that the conversion left no temporary or backup file beside the set.
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"app", "verbs.dfc"}));
}

// Yes converts the set's encoding and nothing else: the records other programs wrote read as
// they did, in the same pairs, whatever a blank line, a doubled quote or a third field does to
// the pairing.
struct ConvertedSet {
    const char *name;
    // Raw file bytes, as is the field after it, because records() writes plain pairs and can't
    // express blank lines or third fields.
    std::string before;
    std::string after;
    bool hidden; // a blank line before the new card ends the set there
};

void PrintTo(const ConvertedSet &c, std::ostream *os)
{
    *os << c.name;
}

class ConvertingForACard : public EditingTest, public ::testing::WithParamInterface<ConvertedSet> {};

TEST_P(ConvertingForACard, KeepsEveryRecordWhereItWasAndAddsTheCard)
{
    addToExistingSet("verbs.dfc", GetParam().before);
    harness.setText("txtAddSideA", text("\u0436"));
    harness.setText("txtAddSideB", text("zh"));
    expectConversionQuestion(harness.dialogs, text("\u0436"), QStringLiteral("verbs.dfc"), MessageAnswer::Yes);
    // The card is written in either case; the flag decides which message must report it.
    if (GetParam().hidden)
        harness.dialogs.expectMessage(
            QStringLiteral("Your flashcard was written to the set file verbs.dfc, but it will not be shown: a blank "
                           "line or a card without a question earlier in the file ends the set there."),
            MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Flashcard Hidden"));
    else
        harness.dialogs.expectMessage(
            QStringLiteral("Your Flashcard Was Entered Successfully Into Flash Set verbs.dfc"), MessageButtons::Ok,
            MessageIcon::None, Dialogs::DefaultTitle);
    harness.click("cmdSave");

    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(readBytes("verbs.dfc"), GetParam().after);
}

// Cards are pairs of fields read in order, and a blank line counts as one empty field.
// CardsAfterABlankLine has 2 + 1 + 4 = 7 fields and AThirdField has 3 + 2 = 5, so an empty field
// is added to make the count even and let the new question start a pair. ADoubledQuote has 2 and
// needs none. In AThirdField the pairs are a and b, cé and q2, a2 and empty: none lacks a
// question, so the new card is not hidden.
INSTANTIATE_TEST_SUITE_P(
    Sets, ConvertingForACard,
    ::testing::Values(
        ConvertedSet{"CardsAfterABlankLine", "\"caf\xE9\",\"coffee\"\r\n\r\n\"q2\",\"a2\"\r\n\"q3\",\"a3\"\r\n",
                     Mark + "\"caf\xC3\xA9\",\"coffee\"\r\n\r\n\"q2\",\"a2\"\r\n\"q3\",\"a3\"\r\n\"\"\r\n"
                         + records({{"\u0436", "zh"}}),
                     true},
        ConvertedSet{"ADoubledQuote", "\"He said \"\"hi\"\"\",\"caf\xE9\"\r\n",
                     Mark + "\"He said \"\"hi\"\"\",\"caf\xC3\xA9\"\r\n" + records({{"\u0436", "zh"}}), false},
        ConvertedSet{"AThirdField", "\"a\",\"b\",\"c\xE9\"\r\n\"q2\",\"a2\"\r\n",
                     Mark + "\"a\",\"b\",\"c\xC3\xA9\"\r\n\"q2\",\"a2\"\r\n\"\"\r\n" + records({{"\u0436", "zh"}}),
                     false}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(NewCharacters, AConversionThatFailsSavesNothingAndSaysWhy)
{
    const std::string before = records({{"caf\xE9", "B1"}});
    addToExistingSet("verbs.dfc", before);
    harness.setText("txtAddSideA", text("\u0436"));
    harness.setText("txtAddSideB", text("B2"));
    // Makes the flush of the temporary file fail, and must be set before the click. The set must
    // then still have its old bytes.
    failStep(storage::FileStep::FlushTemp);
    expectConversionQuestion(harness.dialogs, text("\u0436"), QStringLiteral("verbs.dfc"), MessageAnswer::Yes);
    expectFailure(harness.dialogs,
                  QStringLiteral("Your flashcard was not saved: the set file verbs.dfc could not be converted to "
                                 "UTF-8, and it is as it was."),
                  QStringLiteral("Not Saved"));
    harness.click("cmdSave");

    EXPECT_EQ(readBytes("verbs.dfc"), before);
    // The typed question stays in its box, so the user can try again without losing it.
    EXPECT_EQ(harness.text("txtAddSideA"), text("\u0436"));
}

TEST_F(NewCharacters, AnEditConvertsTheSetAndReplacesTheEditedCard)
{
    openSet(records({{"A1", "B1"}, {"caf\xE9", "B2"}, {"A3", "B3"}}));
    showAnswerOf(2);
    harness.choose("mnuEditFlashcard");
    harness.setText("txtAddSideB", text("\u043a\u043e\u0444\u0435"));
    // The question lists the characters that don't fit, separated by spaces. Here they are the
    // four letters of the new answer.
    expectConversionQuestion(harness.dialogs, text("\u043a \u043e \u0444 \u0435"), QStringLiteral("set.dfc"),
                             MessageAnswer::Yes);
    harness.dialogs.expectMessage(QStringLiteral("Your Flashcard Was Edited Successfully In Flashard Set set.dfc"),
                                  MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.click("cmdEditSave");

    // The whole file changes encoding, though only one answer was edited: the é of the question
    // goes from the byte E9 to C3 A9. The edited card moves to the end, from position 2 to 3.
    EXPECT_EQ(readBytes("set.dfc"),
              Mark + records({{"A1", "B1"}, {"A3", "B3"}, {"caf\u00e9", "\u043a\u043e\u0444\u0435"}}));
    expectCardShown(text("caf\u00e9"), text("\u043a\u043e\u0444\u0435"), 3);
}

TEST_F(NewCharacters, AWindows1252SetEditedWithItsOwnCharactersStaysWindows1252)
{
    openSet(records({{"A1", "B1"}, {"caf\xE9", "B2"}}));
    showAnswerOf(2);
    harness.choose("mnuEditFlashcard");
    // ï and the euro sign both exist in Windows-1252, as EF and 80. No conversion question is
    // queued, and the file is expected to stay without a mark.
    harness.setText("txtAddSideB", text("na\u00efve \u20ac"));
    harness.dialogs.expectMessage(QStringLiteral("Your Flashcard Was Edited Successfully In Flashard Set set.dfc"),
                                  MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.click("cmdEditSave");

    EXPECT_EQ(readBytes("set.dfc"), records({{"A1", "B1"}, {"caf\xE9", "na\xEFve \x80"}}));
}

TEST_F(NewCharacters, AUtf8SetWithoutTheMarkKeepsItsBytesAndTakesNewCardsWithoutAQuestion)
{
    // The bytes are valid UTF-8 for two Cyrillic letters, and this alone identifies the encoding.
    // The new card is appended to the old bytes, and no mark is put in front.
    const std::string before = records({{"\xD1\x91\xD0\xB6", "hedgehog"}});
    addToExistingSet("verbs.dfc", before);
    harness.setText("txtAddSideA", text("caf\u00e9 \u0436"));
    harness.setText("txtAddSideB", text("x"));
    harness.dialogs.expectMessage(QStringLiteral("Your Flashcard Was Entered Successfully Into Flash Set verbs.dfc"),
                                  MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.click("cmdSave");

    EXPECT_EQ(readBytes("verbs.dfc"), before + records({{"caf\u00e9 \u0436", "x"}}));
}

// An input method (IBus and the like) shows what is being composed, then hands over the text in
// one commit: only the committed text is the card's.
TEST_F(NewCharacters, TextCommittedByAnInputMethodIsSavedInTheCard)
{
    addToExistingSet("words.dfc", Mark + records({{"A1", "B1"}}));
    auto *question = harness.control<QPlainTextEdit>("txtAddSideA");
    QInputMethodEvent composing(text("にほん"), {});
    // This event carries text that is still being composed and commits none of it.
    QCoreApplication::sendEvent(question, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(text("日本"));
    // The second event has no composing text and one commit string. The box must then hold those
    // two characters alone, without the earlier three.
    QCoreApplication::sendEvent(question, &committed);
    EXPECT_EQ(harness.text("txtAddSideA"), text("日本"));

    harness.setText("txtAddSideB", text("Japan"));
    harness.dialogs.expectMessage(QStringLiteral("Your Flashcard Was Entered Successfully Into Flash Set words.dfc"),
                                  MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.click("cmdSave");

    EXPECT_EQ(readBytes("words.dfc"), Mark + records({{"A1", "B1"}, {"\xE6\x97\xA5\xE6\x9C\xAC", "Japan"}}));
}

TEST_F(NewCharacters, ASetThatTurnsInvalidLateIsShownAsWindows1252FromItsFirstCard)
{
    // The first question is valid UTF-8, but the lone E9 in the second card is not, so the file as
    // a whole counts as Windows-1252. C3 and A9 then read as two characters, Ã and ©, already on
    // the first card.
    openSet(records({{"\xC3\xA9t\xC3\xA9", "summer"}, {"caf\xE9", "coffee"}}));

    expectCardShown(text("\u00c3\u00a9t\u00c3\u00a9"), "", 1);
}

TEST_F(NewCharacters, ABrokenSequenceAfterTheMarkShowsAsAReplacementAndIsNeverRewritten)
{
    // With the mark in front the file stays UTF-8 despite the stray E9, which is shown as U+FFFD.
    // Comparing the bytes afterwards makes sure that this replacement doesn't find its way into
    // the file.
    const std::string bytes = Mark + records({{"caf\xE9", "x"}, {"\xD0\x96", "y"}});
    openSet(bytes);

    expectCardShown(text("caf\ufffd"), "", 1);
    EXPECT_EQ(readBytes("set.dfc"), bytes);
}

TEST_F(NewCharacters, ASetNameInAnyScriptWorks)
{
    const QString name = text("\u0441\u043b\u043e\u0432\u0430 \u65e5\u672c \u05e1\u05e4\u05e8");
    // The same name twice: as a QString for the window and its message, and as UTF-8 bytes for the
    // file on disk.
    const std::string fileName = std::string("\u0441\u043b\u043e\u0432\u0430 \u65e5\u672c \u05e1\u05e4\u05e8") + ".dfc";
    createSet(name);
    harness.setText("txtAddSideA", "A1");
    harness.setText("txtAddSideB", "B1");
    harness.dialogs.expectMessage(QStringLiteral("Your Flashcard Was Entered Successfully Into Flash Set ") + name
                                      + QStringLiteral(".dfc"),
                                  MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.click("cmdSave");
    // A first card of plain ASCII leaves the file without a mark, unlike the first cards in other
    // scripts above.
    EXPECT_EQ(readBytes(fileName), records({{"A1", "B1"}}));
    harness.exitInputScreen();

    // Opens the set under the same name with two cards, so the total of 2 shows that the file just
    // given was read.
    harness.openSet(fileName, records({{"A1", "B1"}, {"A2", "B2"}}));
    expectCardShown("A1", "", 1);
    EXPECT_EQ(harness.text("lblTotalRecords"), "2");
}

// Each side takes the direction of its own text: a right-to-left question beside a
// left-to-right answer.
TEST_F(NewCharacters, EachSideTakesTheDirectionOfItsOwnText)
{
    openSet(Mark + records({{"\u0643\u062a\u0627\u0628", "book"}, {"\u05e9\u05dc\u05d5\u05dd", "peace"}}));
    // The answer box is empty until this runs, and an empty text has no direction of its own to
    // check.
    revealAnswer();
    const auto directionOf = [this](const char *box) {
        // Reads the direction the first paragraph resolved to from its text, not a layout setting
        // of the box.
        return harness.control<QPlainTextEdit>(box)->document()->firstBlock().textDirection();
    };
    EXPECT_EQ(directionOf("txtSideA"), Qt::RightToLeft);
    EXPECT_EQ(directionOf("txtSideB"), Qt::LeftToRight);
}

} // namespace
