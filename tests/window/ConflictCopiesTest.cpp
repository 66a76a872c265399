// Conflict copies that sync tools leave beside a set are offered for merging when the set is
// opened: new cards are added, cards the set holds are not doubled, a card with another answer
// is kept as the user says, the merged copy goes to the trash, and declining changes no file.
#include "platform/SetFileText.h"
#include "storage/FileFaults.h"
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The title of the merge's questions and of its warnings about copies; boxes on reading or on the
// disk have titles of their own.
const QString Title = "Conflict copies found";
// The three cards most tests start from. A merge appends to them, so the expected file is often
// SetCards followed by the added records.
const std::string SetCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});
// One card the set holds, one with another answer, one new card.
const std::string CopyCards = records({{"A1", "B1"}, {"a2", "B2 changed"}, {"A4", "B4"}});

// The counts are fixed to what CopyCards brings to SetCards: A4 is new, and a2 is the set's A2 in
// another case with another answer. A1 is the same card and is not counted. Tests with other cards
// spell out their own text.
QString mergeQuestion(const QString &copy)
{
    return "A sync tool left conflict copies of the set file set.dfc beside it:\n" + copy
           + ": 1 new flashcards, 1 with another answer than the set's\n\nDo you want to merge them into the set? Each "
             "merged copy then goes to the trash.";
}

// Asked after the merge question is accepted, and only where a copy has another answer to a
// question of the set. The count of 1 is again that of CopyCards.
const QString KeepBothQuestion = "1 flashcards of the copies have the question of a flashcard of the set but another "
                                 "answer. Do you want to keep both answers, as two flashcards? No keeps only the set's "
                                 "answer.";

// A desktop whose trash is a folder of the test.
struct TestTrash {
    // The names without their folders, in the order the copies were taken; a refused copy is not
    // listed.
    QStringList taken;
    bool refuses = false;
    bool operator()(const QString &fileName)
    {
        // A refusal leaves the file untouched and unlisted, so a test can see that the copy stayed
        // where it was.
        if (refuses)
            return false;
        const QString name = QFileInfo(fileName).fileName();
        taken << name;
        // The folder is made on first use, so it does not exist in a test that trashes nothing.
        // Making it again for a second copy is no error. The move keeps the file's bytes, which
        // lets a test compare them afterwards.
        fs::create_directory("trash");
        fs::rename(fileNameForDisk(fileName), fs::path("trash") / fileNameForDisk(name));
        return true;
    }
};

class ConflictCopiesTest : public ::testing::Test {
protected:
    // Writes set.dfc and has it chosen in the open dialog; the boxes expected after this come
    // up while it opens, through open().
    void chooseSet()
    {
        // The file is written by its relative name but chosen by its full path in the harness's
        // folder; both are the same file.
        writeBytes("set.dfc", SetCards);
        harness.dialogs.expectOpenFile(QString::fromStdString((harness.folder.path() / "set.dfc").string()));
    }
    // The merge is over when this returns, so boxes and faults must be set up before the call and
    // files are checked after it.
    void open() { harness.choose("mnuOpenGame"); }

    // Declared before the harness, whose function uses it, so that it is made first and destroyed
    // last. The function reaches it through this instead of holding a copy, so a test can set
    // refuses later and read what was taken.
    TestTrash trash;
    WindowHarness harness{[this](const QString &fileName) { return trash(fileName); }};
};

struct Pattern {
    const char *tool;
    // The name the copy gets beside set.dfc. It alone decides whether the file is found, as the
    // content is the same in every case; tool only labels the test.
    const char *copyName;
};

void PrintTo(const Pattern &pattern, std::ostream *out)
{
    *out << pattern.tool;
}

// Adds the parameter to the shared fixture, so these tests have the same harness and trash as the
// plain ones.
class MergeByPatternTest : public ConflictCopiesTest, public ::testing::WithParamInterface<Pattern> {};

TEST_P(MergeByPatternTest, AddsNewCardsKeepsBothAnswersAndTrashesTheCopy)
{
    chooseSet();
    const std::string copy = GetParam().copyName;
    writeBytes(copy, CopyCards);
    harness.dialogs.expectMessage(mergeQuestion(QString::fromStdString(copy)), MessageButtons::YesNo,
                                  MessageIcon::Question, Title, MessageAnswer::Yes);
    // Boxes are expected in the order they are scripted: first whether to merge, then what to do
    // with the differing answer.
    harness.dialogs.expectMessage(KeepBothQuestion, MessageButtons::YesNo, MessageIcon::Question, Title,
                                  MessageAnswer::Yes);
    open();

    EXPECT_TRUE(harness.dialogs.allAnswered());
    // The new card comes before the second answer, although the copy holds them the other way
    // round. The set's own A2 stays in its place, and a2 keeps the spelling of the copy.
    EXPECT_EQ(readBytes("set.dfc"), SetCards + records({{"A4", "B4"}, {"a2", "B2 changed"}}));
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(trash.taken, QStringList{QString::fromStdString(copy)});
    // The copy arrives in the trash whole, with the cards that were not needed too, so nothing of
    // it is lost.
    EXPECT_EQ(readBytes(fs::path("trash") / copy), CopyCards);
    // The set on display is the merged one.
    EXPECT_EQ(harness.set().TotalCards, 5);
}

// Each name starts with the set's own name and puts the tool's mark before the ending .dfc. The
// marks differ in separator, in how the date and time are written, and in an optional owner or
// number, so each form must be recognized by itself.
INSTANTIATE_TEST_SUITE_P(SyncTools, MergeByPatternTest,
                         ::testing::Values(Pattern{"Syncthing", "set.sync-conflict-20261216-101112-ABCDEF7.dfc"},
                                           Pattern{"Dropbox", "set (conflicted copy 2026-12-16).dfc"},
                                           Pattern{"DropboxUser", "set (Anna's conflicted copy 2026-12-16).dfc"},
                                           Pattern{"DropboxNumbered",
                                                   "set (Anna's conflicted copy 2026-12-16) (1).dfc"},
                                           Pattern{"NextcloudNew", "set (conflicted copy 2026-12-16 101112).dfc"},
                                           Pattern{"Nextcloud", "set (conflict 2026-12-16-10-11-12).dfc"},
                                           Pattern{"ownCloud", "set_conflict-20261216-101112.dfc"}),
                         [](const ::testing::TestParamInfo<Pattern> &param) { return std::string(param.param.tool); });

// The copy's name in tests where the naming pattern does not matter.
const std::string Copy = "set.sync-conflict-20261216-101112-ABCDEF7.dfc";

// Answering No to the second question drops only the differing answer a2. A4 is still added, and
// the copy goes to the trash all the same because the merge itself was accepted.
TEST_F(ConflictCopiesTest, KeepingTheSetsAnswerAddsOnlyTheNewCards)
{
    chooseSet();
    writeBytes(Copy, CopyCards);
    harness.dialogs.expectMessage(mergeQuestion(QString::fromStdString(Copy)), MessageButtons::YesNo,
                                  MessageIcon::Question, Title, MessageAnswer::Yes);
    harness.dialogs.expectMessage(KeepBothQuestion, MessageButtons::YesNo, MessageIcon::Question, Title,
                                  MessageAnswer::No);
    open();

    EXPECT_EQ(readBytes("set.dfc"), SetCards + records({{"A4", "B4"}}));
    EXPECT_EQ(trash.taken, QStringList{QString::fromStdString(Copy)});
}

TEST_F(ConflictCopiesTest, DecliningLeavesEveryFileAsItWas)
{
    chooseSet();
    writeBytes(Copy, CopyCards);
    harness.dialogs.expectMessage(mergeQuestion(QString::fromStdString(Copy)), MessageButtons::YesNo,
                                  MessageIcon::Question, Title, MessageAnswer::No);
    open();

    EXPECT_EQ(readBytes("set.dfc"), SetCards);
    EXPECT_EQ(readBytes(Copy), CopyCards);
    EXPECT_TRUE(trash.taken.isEmpty());
    // The whole folder is listed, so a leftover temporary file, a backup or a trash folder would
    // fail the test as well as a changed set.
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"app", "set.dfc", Copy}));
    EXPECT_EQ(harness.set().TotalCards, 3);
}

// Each copy is counted against the set alone, so the question offers 1 and 2 new cards though A4
// is in both. The merge then adds A4 from the first copy and only A5 from the second: two cards,
// not three. Both copies still go to the trash.
TEST_F(ConflictCopiesTest, TwoCopiesHoldingTheSameNewCardAddItOnce)
{
    chooseSet();
    const std::string second = "set_conflict-20261216-101112.dfc";
    writeBytes(Copy, records({{"A4", "B4"}}));
    writeBytes(second, records({{"A4", "B4"}, {"A5", "B5"}}));
    harness.dialogs.expectMessage(
        "A sync tool left conflict copies of the set file set.dfc beside it:\n" + QString::fromStdString(Copy)
            + ": 1 new flashcards, 0 with another answer than the set's\n" + QString::fromStdString(second)
            + ": 2 new flashcards, 0 with another answer than the set's\n\nDo you want to merge them into the set? "
              "Each merged copy then goes to the trash.",
        MessageButtons::YesNo, MessageIcon::Question, Title, MessageAnswer::Yes);
    open();

    EXPECT_EQ(readBytes("set.dfc"), SetCards + records({{"A4", "B4"}, {"A5", "B5"}}));
    EXPECT_EQ(trash.taken.size(), 2);
}

// A question the set does not hold is new to the user with every answer the copies bring:
// none of those cards conflicts, so none is dropped and the user is not asked about answers.
struct NewQuestionCase {
    const char *name;
    std::vector<std::pair<std::string, std::string>> copies; // name, bytes
    // The lines of the question that name the copies and their counts, without the text around
    // them, which is the same in all cases.
    QString offered;
    // The records expected after SetCards, in the order in which they are appended.
    std::string added;
};

void PrintTo(const NewQuestionCase &c, std::ostream *out)
{
    *out << c.name;
}

class NewQuestionTest : public ConflictCopiesTest, public ::testing::WithParamInterface<NewQuestionCase> {};

TEST_P(NewQuestionTest, KeepsEveryAnswerWithoutAsking)
{
    chooseSet();
    for (const auto &[name, bytes] : GetParam().copies)
        writeBytes(name, bytes);
    // This is the only box scripted, so a question about keeping both answers would be one too
    // many.
    harness.dialogs.expectMessage("A sync tool left conflict copies of the set file set.dfc beside it:\n"
                                      + GetParam().offered
                                      + "\n\nDo you want to merge them into the set? Each merged copy then goes to the "
                                        "trash.",
                                  MessageButtons::YesNo, MessageIcon::Question, Title, MessageAnswer::Yes);
    open();

    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(readBytes("set.dfc"), SetCards + GetParam().added);
    EXPECT_EQ(trash.taken.size(), GetParam().copies.size());
}

// In the first case A4 and a4 are the same question within one copy, and in the second A4 comes
// from two copies. Both times the answers are B4 and C4, the set has no answer of its own to
// conflict with, and both cards are added.
INSTANTIATE_TEST_SUITE_P(
    Copies, NewQuestionTest,
    ::testing::Values(
        NewQuestionCase{"OneCopyWithTwoAnswers",
                        {{Copy, records({{"A4", "B4"}, {"a4", "C4"}})}},
                        QString::fromStdString(Copy) + ": 2 new flashcards, 0 with another answer than the set's",
                        records({{"A4", "B4"}, {"a4", "C4"}})},
        NewQuestionCase{
            "TwoCopiesWithDifferentAnswers",
            {{Copy, records({{"A4", "B4"}})}, {"set_conflict-20261216-101112.dfc", records({{"A4", "C4"}})}},
            QString::fromStdString(Copy)
                + ": 1 new flashcards, 0 with another answer than the set's\n"
                  "set_conflict-20261216-101112.dfc: 1 new flashcards, 0 with another answer than the set's",
            records({{"A4", "B4"}, {"A4", "C4"}})}),
    [](const ::testing::TestParamInfo<NewQuestionCase> &param) { return std::string(param.param.name); });

// The set's questions are still the set's after the merge converts it to UTF-8.
TEST_F(ConflictCopiesTest, AConflictStaysAConflictWhenTheSetIsConverted)
{
    // The set holds its accented letter as the single byte E9, the copy as the UTF-8 pair C3 A9,
    // yet both are the same question, with the answers x and z. The copy's other question has no
    // form in the set's encoding and forces the conversion. The conflict must be found across the
    // two encodings, or z would be offered as a new card.
    writeBytes("set.dfc", records({{"caf\xE9", "x"}}));
    writeBytes(Copy, records({{"caf\xC3\xA9", "z"}, {"\xE6\x97\xA5", "sun"}}));
    harness.dialogs.expectOpenFile(QString::fromStdString((harness.folder.path() / "set.dfc").string()));
    harness.dialogs.expectMessage(
        "A sync tool left conflict copies of the set file set.dfc beside it:\n" + QString::fromStdString(Copy)
            + ": 1 new flashcards, 1 with another answer than the set's\n\nSome of their flashcards hold characters "
              "the set cannot store, so the set will be converted to UTF-8. Do you want to merge them into the set? "
              "Each merged copy then goes to the trash.",
        MessageButtons::YesNo, MessageIcon::Question, Title, MessageAnswer::Yes);
    harness.dialogs.expectMessage(KeepBothQuestion, MessageButtons::YesNo, MessageIcon::Question, Title,
                                  MessageAnswer::No);
    open();

    EXPECT_TRUE(harness.dialogs.allAnswered());
    // The file now starts with the UTF-8 byte order mark and the set's own card is rewritten with
    // C3 A9. Its answer x stays and z is dropped, as the user said No; the new card follows.
    EXPECT_EQ(readBytes("set.dfc"), "\xEF\xBB\xBF" + records({{"caf\xC3\xA9", "x"}, {"\xE6\x97\xA5", "sun"}}));
}

TEST_F(ConflictCopiesTest, ACopyTheTrashRefusesStaysAndTheUserIsTold)
{
    chooseSet();
    // Set before the set is opened; the trash reads it at each call.
    trash.refuses = true;
    writeBytes(Copy, CopyCards);
    harness.dialogs.expectMessage(mergeQuestion(QString::fromStdString(Copy)), MessageButtons::YesNo,
                                  MessageIcon::Question, Title, MessageAnswer::Yes);
    harness.dialogs.expectMessage(KeepBothQuestion, MessageButtons::YesNo, MessageIcon::Question, Title,
                                  MessageAnswer::No);
    // The warning comes last because the copy is only moved once the cards are in the set. The
    // merge stands even though the move failed.
    harness.dialogs.expectMessage("The flashcards were merged, but these copies could not be moved to the trash and "
                                  "are still beside the set:\n"
                                      + QString::fromStdString(Copy),
                                  MessageButtons::Ok, MessageIcon::Warning, Title);
    open();

    EXPECT_EQ(readBytes("set.dfc"), SetCards + records({{"A4", "B4"}}));
    EXPECT_EQ(readBytes(Copy), CopyCards);
}

// Each file is read by its own encoding, and the cards are written in the set's.
struct EncodingCase {
    const char *name;
    std::string set;
    std::string copy;
    // Empty when the set can hold every new card. Otherwise it ends with a space, as it is put
    // directly before the question that follows it.
    QString convertSentence;
    // The complete bytes of the set after the merge, with the byte order mark where the set is
    // UTF-8, so a change to the old cards would show too.
    std::string merged;
};

void PrintTo(const EncodingCase &c, std::ostream *out)
{
    *out << c.name;
}

class MergeEncodingTest : public ConflictCopiesTest, public ::testing::WithParamInterface<EncodingCase> {};

// None of these copies has another answer to a question of the set, so the merge question is the
// only box, whichever encodings meet.
TEST_P(MergeEncodingTest, CardsFollowTheSetsEncoding)
{
    writeBytes(Copy, GetParam().copy);
    writeBytes("set.dfc", GetParam().set);
    harness.dialogs.expectOpenFile(QString::fromStdString((harness.folder.path() / "set.dfc").string()));
    harness.dialogs.expectMessage(
        "A sync tool left conflict copies of the set file set.dfc beside it:\n" + QString::fromStdString(Copy)
            + ": 1 new flashcards, 0 with another answer than the set's\n\n" + GetParam().convertSentence
            + "Do you want to merge them into the set? Each merged copy then goes to the "
              "trash.",
        MessageButtons::YesNo, MessageIcon::Question, Title, MessageAnswer::Yes);
    open();

    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(readBytes("set.dfc"), GetParam().merged);
}

// Where a set has an odd number of fields, one empty field is put before the new card so that the
// card starts a pair. The set with a third field has five: the quoted sentence, the accented word,
// third, q2 and a2. The added empty field makes six, and the new question and answer are seven and
// eight. Without it the new question would be taken as the answer to a2.
INSTANTIATE_TEST_SUITE_P(
    Encodings, MergeEncodingTest,
    ::testing::Values(
        // The same card in both encodings is the same card.
        EncodingCase{"Windows1252CopyIntoUtf8Set", "\xEF\xBB\xBF" + records({{"caf\xC3\xA9", "x"}}),
                     records({{"caf\xE9", "x"}, {"th\xE9", "y"}}), "",
                     "\xEF\xBB\xBF" + records({{"caf\xC3\xA9", "x"}, {"th\xC3\xA9", "y"}})},
        EncodingCase{"Utf8CopyIntoWindows1252Set", records({{"caf\xE9", "x"}}),
                     records({{"caf\xC3\xA9", "x"}, {"th\xC3\xA9", "y"}}), "",
                     records({{"caf\xE9", "x"}, {"th\xE9", "y"}})},
        // Characters Windows-1252 has not: the set is converted rather than a card lost.
        EncodingCase{"Utf8CopyTheSetCannotHold", records({{"caf\xE9", "x"}}),
                     records({{"caf\xC3\xA9", "x"}, {"\xE6\x97\xA5", "sun"}}),
                     "Some of their flashcards hold characters the set cannot store, so the set will be converted to "
                     "UTF-8. ",
                     "\xEF\xBB\xBF" + records({{"caf\xC3\xA9", "x"}, {"\xE6\x97\xA5", "sun"}})},
        // The conversion changes the set's encoding and nothing else: a doubled quote and a third
        // field stay where they were, never paired anew.
        EncodingCase{"ConvertedSetWithADoubledQuoteAndAThirdField",
                     "\"He said \"\"hi\"\"\",\"caf\xE9\",\"third\"\r\n\"q2\",\"a2\"\r\n",
                     records({{"\xE6\x97\xA5", "sun"}}),
                     "Some of their flashcards hold characters the set cannot store, so the set will be converted to "
                     "UTF-8. ",
                     "\xEF\xBB\xBF\"He said \"\"hi\"\"\",\"caf\xC3\xA9\",\"third\"\r\n\"q2\",\"a2\"\r\n\"\"\r\n"
                         + records({{"\xE6\x97\xA5", "sun"}})},
        // A copy is read as opening it shows it: after its blank line the reader pairs an
        // answer with the next question, which is no card to merge.
        EncodingCase{"ACopyEndsAtItsBlankLine", records({{"A1", "B1"}}),
                     "\"A4\",\"B4\"\r\n\r\n\"q2\",\"a2\"\r\n\"q3\",\"a3\"\r\n", "",
                     records({{"A1", "B1"}, {"A4", "B4"}})}),
    [](const ::testing::TestParamInfo<EncodingCase> &param) { return std::string(param.param.name); });

// The fields after a blank line stay where they were through the merge's conversion, paired as
// before; the set opens as it did, stopping at the blank line.
TEST_F(ConflictCopiesTest, TheConversionOfAMergeKeepsTheCardsAfterABlankLine)
{
    // The blank line counts as an empty field, so the pairs after the first card are blank with
    // q2, a2 with q3, and a3 with nothing yet. The reader stops at the first pair without a
    // question, which is why one card is shown.
    writeBytes("set.dfc", "\"caf\xE9\",\"coffee\"\r\n\r\n\"q2\",\"a2\"\r\n\"q3\",\"a3\"\r\n");
    writeBytes(Copy, records({{"\xE6\x97\xA5", "sun"}}));
    harness.dialogs.expectOpenFile(QString::fromStdString((harness.folder.path() / "set.dfc").string()));
    harness.dialogs.expectMessage(
        "A sync tool left conflict copies of the set file set.dfc beside it:\n" + QString::fromStdString(Copy)
            + ": 1 new flashcards, 0 with another answer than the set's\n\nSome of their flashcards hold characters "
              "the set cannot store, so the set will be converted to UTF-8. Do you want to merge them into the set? "
              "Each merged copy then goes to the trash.",
        MessageButtons::YesNo, MessageIcon::Question, Title, MessageAnswer::Yes);
    // This warning is scripted after the merge question: the set is shown only once the merge has
    // been written.
    harness.dialogs.expectMessage(
        "Reading the set file set.dfc stopped after flashcard 1: the next line is blank or holds a flashcard without "
        "a question, and a set ends there. The flashcards after it stay in the file but are not shown; remove the "
        "blank line (in a text editor, for example) to see them.",
        MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Reading Stopped"));
    open();

    EXPECT_TRUE(harness.dialogs.allAnswered());
    // Seven fields, the blank line among them, are filled up to eight by an empty one, and the new
    // card starts at the ninth. The blank line itself is kept and not rewritten, so the old fields
    // keep their pairs.
    EXPECT_EQ(readBytes("set.dfc"),
              "\xEF\xBB\xBF\"caf\xC3\xA9\",\"coffee\"\r\n\r\n\"q2\",\"a2\"\r\n\"q3\",\"a3\"\r\n\"\"\r\n"
                  + records({{"\xE6\x97\xA5", "sun"}}));
}

// The merge's rename is its commit: a folder not flushed after it leaves the cards merged, which
// the user hears, and the copy stays beside the set rather than going to the trash with the
// cards a power cut could take back.
TEST_F(ConflictCopiesTest, AMergeNotConfirmedOnDiskKeepsTheCopyAndSaysSo)
{
    chooseSet();
    writeBytes(Copy, CopyCards);
    harness.dialogs.expectMessage(mergeQuestion(QString::fromStdString(Copy)), MessageButtons::YesNo,
                                  MessageIcon::Question, Title, MessageAnswer::Yes);
    harness.dialogs.expectMessage(KeepBothQuestion, MessageButtons::YesNo, MessageIcon::Question, Title,
                                  MessageAnswer::No);
    // A warning and not a failure: the cards are in the file, and what is in doubt is only whether
    // they would outlast a power cut.
    harness.dialogs.expectMessage("The flashcards of " + QString::fromStdString(Copy)
                                      + " were merged, and the copy stays beside the set. The system could not "
                                        "confirm that the change to the set file set.dfc reached the disk, so it may "
                                        "be lost if the power fails.",
                                  MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Not Confirmed on Disk"));
    // Makes just the flush of the folder fail, while the steps before it, the rename among them,
    // go through. It is set right before the opening, so it does not touch the writing of the
    // test's own files.
    storage::setFaultHook([](storage::FileStep step) { return step == storage::FileStep::FlushFolder; });
    open();
    // The hook is not part of the fixture, so it is cleared here or it would stay in force for the
    // tests that follow.
    storage::setFaultHook({});

    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(readBytes("set.dfc"), SetCards + records({{"A4", "B4"}}));
    EXPECT_EQ(readBytes(Copy), CopyCards);
    EXPECT_TRUE(trash.taken.isEmpty());
}

TEST_F(ConflictCopiesTest, AFolderOrFifoWithACopysNameIsPassedOver)
{
    chooseSet();
    // Both names follow patterns that are recognized on ordinary files in the tests above, so only
    // the kind of file can be the reason to pass them over.
    fs::create_directory("set (conflict 2026-12-16-10-11-12).dfc");
    // Opening a FIFO for reading waits until something writes to it, and nothing does here, so a
    // merge that tried to read it would hang.
    ASSERT_EQ(mkfifo(Copy.c_str(), 0600), 0);
    // No box at all: the scripted boxes fail the test on any.
    open();

    EXPECT_EQ(readBytes("set.dfc"), SetCards);
    EXPECT_TRUE(trash.taken.isEmpty());
    EXPECT_EQ(harness.set().TotalCards, 3);
}

// Copies that are no set, or too large to be one, are named with the reason and never read.
struct Unmergeable {
    const char *name;
    // A function and not ready bytes, because the parameters are made before any test has its
    // folder. The test calls it once the harness exists.
    std::function<void()> make;
    // Follows the copy's name directly in the message, so it starts with a space.
    QString reason;
};

void PrintTo(const Unmergeable &copy, std::ostream *out)
{
    *out << copy.name;
}

class UnmergeableCopyTest : public ConflictCopiesTest, public ::testing::WithParamInterface<Unmergeable> {};

TEST_P(UnmergeableCopyTest, IsNamedAndLeftAlone)
{
    chooseSet();
    GetParam().make();
    // Taken after the copy is made and before the set is opened, so that the comparison at the end
    // covers the whole file whatever make wrote.
    const std::string before = readBytes(Copy);
    // With nothing to merge there is no question, only a warning with Ok, and the set then opens
    // with its own three cards.
    harness.dialogs.expectMessage("A sync tool left conflict copies of the set file set.dfc beside it, but none of "
                                  "them can be merged.\n\nLeft as they are:\n"
                                      + QString::fromStdString(Copy) + GetParam().reason,
                                  MessageButtons::Ok, MessageIcon::Warning, Title);
    open();

    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(readBytes("set.dfc"), SetCards);
    EXPECT_EQ(readBytes(Copy), before);
    EXPECT_EQ(harness.set().TotalCards, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, UnmergeableCopyTest,
    ::testing::Values(Unmergeable{"Binary",
                                  [] {
                                      // The length of 10 is given because the last three bytes are
                                      // zero and would otherwise end the string early. The literal
                                      // is split after 7F because the E that follows is a hex
                                      // digit and would be read as part of the escape. A
                                      // well-formed card comes after these bytes, so the file is
                                      // refused for how it begins and not for lack of cards.
                                      writeBytes(Copy, std::string("\x7F"
                                                                   "ELF\x02\x01\x01\x00\x00\x00",
                                                                   10)
                                                           + "\"A\",\"B\"\r\n");
                                  },
                                  " is not a set file."},
                      Unmergeable{"Huge",
                                  [] {
                                      // The file begins with cards that would merge, and growing
                                      // it fills the rest with zeros. At 65 MB it is just over the
                                      // limit of 64, so its size is the reason given.
                                      writeBytes(Copy, CopyCards);
                                      // Sparse: as large as a disk image without filling the disk.
                                      fs::resize_file(Copy, std::uintmax_t{65} * 1024 * 1024);
                                  },
                                  " is larger than 64 MB, too large for a copy of a set; it is not read."}),
    [](const ::testing::TestParamInfo<Unmergeable> &param) { return std::string(param.param.name); });

} // namespace
