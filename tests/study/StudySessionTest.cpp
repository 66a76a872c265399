/*
 * Drives a StudySession through gtest against real set files and checks the card on display, the
 * phase and the bytes left on disk. Most groups pair a struct of inputs and expected results with
 * a fixture derived from Session and a table of cases. A test writes set.dfc, opens it or starts
 * input on it, performs the steps under test, then reads the state or the file back. Shuffled
 * steps take their random numbers from a list the test fills in, except in the long runs and seed
 * tests, which use the seeded source.
 */
#include "study/StudySession.h"

#include "storage/FlashcardSet.h"
#include "study/RandomSource.h"
#include "study/SeededRandomSource.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using study::CardOutcome;
using study::Phase;

// Draws from a list the test writes.
class ListedDraws : public study::RandomSource {
public:
    // Numbers still to be handed out, front first. Tests assign the whole list after the session
    // has been built, and the session sees the change because it draws from this same object.
    std::deque<double> draws;
    double next() override
    {
        // An empty list yields 0.0 instead of failing, so a test that never shuffles need not fill
        // it in.
        const double draw = draws.empty() ? 0.0 : draws.front();
        if (!draws.empty())
            draws.pop_front();
        return draw;
    }
};

// Member order matters here: members are built top to bottom and destroyed in reverse. folder
// comes first so that the working directory, which relative names such as set.dfc depend on, is
// settled before session exists and until after it is gone. draws must precede session because
// session is constructed from it.
class Session : public ::testing::Test {
protected:
    // Writes the bytes and requires a clean Opened, so cases that expect another outcome call
    // session.open themselves. ASSERT_EQ returns from the function it stands in, which is why this
    // helper returns void; a failure is recorded for the test but does not by itself end the
    // caller.
    void open(const std::string &bytes)
    {
        writeBytes("set.dfc", bytes);
        ASSERT_EQ(session.open("set.dfc"), study::OpenOutcome::Opened);
    }
    // Brings a card up with both sides on display, the state from which the edit tests begin. The
    // card number counts from one.
    void showAnswerOf(int card)
    {
        ASSERT_FALSE(session.jump(card).outOfRange);
        session.revealAnswer();
    }

    ScopedWorkingDirectory folder;
    ListedDraws draws;
    study::StudySession session{draws};
};

// numberedRecords(n) supplies cards whose questions are A1, A2 and so on, so the text in a box
// tells which card it came from. Side B stays blank until revealAnswer is called, which is what
// separates the question phase from the answer phase.
TEST_F(Session, OpeningShowsCardOneInTheQuestionPhase)
{
    open(numberedRecords(3));
    EXPECT_EQ(session.cardNumber(), 1);
    EXPECT_EQ(session.phase(), Phase::Question);
    EXPECT_EQ(session.display().sideA(), "A1");
    EXPECT_EQ(session.display().sideB(), "");
    EXPECT_TRUE(session.cardShown());
    EXPECT_EQ(session.set().TotalCards, 3);
}

struct OpenCase {
    const char *name;
    std::string bytes;
    study::OpenOutcome outcome;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside the
// struct. Printing the name keeps raw record bytes out of failure messages.
void PrintTo(const OpenCase &c, std::ostream *os)
{
    *os << c.name;
}

class Opening : public Session, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(Opening, GivesItsOutcome)
{
    writeBytes("set.dfc", GetParam().bytes);
    EXPECT_EQ(session.open("set.dfc"), GetParam().outcome);
    // This equality holds for the files in this table, where a stop at a blank line means that no
    // card came before it. A blank line further in gives the same outcome with a card on display,
    // so that case has a test of its own.
    EXPECT_EQ(session.cardShown(), GetParam().outcome == study::OpenOutcome::Opened);
}

// Reading ends at the blank line, so A3 is not part of the set. With two cards left, two steps go
// from 1 to 2 and back to 1; had the third card been counted, the second step would have reached
// it.
TEST_F(Session, ABlankLineInsideShowsTheFirstOfTheCardsBeforeIt)
{
    writeBytes("set.dfc", numberedRecords(2) + "\r\n" + records({{"A3", "B3"}}));
    EXPECT_EQ(session.open("set.dfc"), study::OpenOutcome::StoppedAtBlankLine);
    EXPECT_TRUE(session.cardShown());
    EXPECT_EQ(session.cardNumber(), 1);
    EXPECT_EQ(session.display().sideA(), "A1");
    EXPECT_EQ(session.set().TotalCards, 2);
    session.nextQuestion();
    session.nextQuestion();
    EXPECT_EQ(session.display().sideA(), "A1");
}

// A blank line counts as a stop when records follow it, even if it is the very first line. Blank
// lines with nothing after them are just the end of the file, so that set still opens normally.
INSTANTIATE_TEST_SUITE_P(
    Files, Opening,
    ::testing::Values(OpenCase{"Cards", numberedRecords(2), study::OpenOutcome::Opened},
                      OpenCase{"NoCards", "", study::OpenOutcome::Empty},
                      OpenCase{"BlankFirstLine", "\r\n" + numberedRecords(2), study::OpenOutcome::StoppedAtBlankLine},
                      OpenCase{"BlankLinesAtTheEnd", numberedRecords(2) + "\r\n\r\n", study::OpenOutcome::Opened}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The session takes on the file name even when the open fails, so a caller cannot use a non-empty
// setFileName as proof that a set was read.
TEST_F(Session, AMissingFileIsNamedButNotRead)
{
    EXPECT_EQ(session.open("missing.dfc"), study::OpenOutcome::Missing);
    EXPECT_EQ(session.setFileName(), "missing.dfc");
    EXPECT_FALSE(session.cardShown());
}

// One step from card "from" to card "expected". The draw has a bearing on the result only in
// shuffled cases; the ordered ones list 0.0 as filler.
struct StepCase {
    const char *name;
    int cards;
    int from;
    bool shuffled;
    double draw;
    int expected;
};

void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << c.name;
}

class NextQuestion : public Session, public ::testing::WithParamInterface<StepCase> {};

TEST_P(NextQuestion, FollowsTheOrderOrTheDraw)
{
    open(numberedRecords(GetParam().cards));
    ASSERT_FALSE(session.jump(GetParam().from).outOfRange);
    session.setShuffled(GetParam().shuffled);
    // The list is filled just before the step, so the single draw belongs to nextQuestion and not
    // to the opening or the jump.
    draws.draws = {GetParam().draw};
    session.nextQuestion();
    EXPECT_EQ(session.cardNumber(), GetParam().expected);
    EXPECT_EQ(session.display().sideA(), "A" + std::to_string(GetParam().expected));
    EXPECT_EQ(session.phase(), Phase::Question);
}

INSTANTIATE_TEST_SUITE_P(Steps, NextQuestion,
                         ::testing::Values(StepCase{"InOrder", 3, 1, false, 0.0, 2},
                                           StepCase{"LastToFirst", 3, 3, false, 0.0, 1},
                                           StepCase{"ShuffledDraw", 5, 1, true, 0.99, 5},
                                           StepCase{"ShuffledLastToFirst", 5, 5, true, 0.5, 1},
                                           // The draw is among the other cards: those from the one on
                                           // display on move up by one.
                                           StepCase{"ShuffledDrawBelowTheCardOnDisplay", 5, 2, true, 0.2, 1},
                                           StepCase{"ShuffledDrawFromTheCardOnDisplaySkipsIt", 5, 2, true, 0.3, 3},
                                           StepCase{"ShuffledHighestDraw", 5, 4, true, 0.999, 5},
                                           StepCase{"ShuffledOneCard", 1, 1, true, 0.5, 1}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// An empty entry stands for input that could not be read as a number. The two flags are separate
// reasons for refusal, and no case sets both.
struct JumpCase {
    const char *name;
    std::optional<double> entry;
    bool notANumber;
    bool outOfRange;
    int shown;
};

void PrintTo(const JumpCase &c, std::ostream *os)
{
    *os << c.name;
}

class Jump : public Session, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(Jump, ShowsTheCardOrSaysWhy)
{
    open(numberedRecords(4));
    // Moves off card 1 first, so a refused jump must leave card 2 on display. A jump that fell
    // back to the first card would then be noticed.
    session.nextQuestion();
    const study::JumpResult result = session.jump(GetParam().entry);
    EXPECT_EQ(result.notANumber, GetParam().notANumber);
    EXPECT_EQ(result.outOfRange, GetParam().outOfRange);
    EXPECT_EQ(session.cardNumber(), GetParam().shown);
    EXPECT_EQ(session.display().sideA(), "A" + std::to_string(GetParam().shown));
}

// Fractions are cut, not rounded: 3.7 shows card 3. The entry 1e300 fits no integer type, so the
// range has to be judged before the number is converted.
INSTANTIATE_TEST_SUITE_P(
    Entries, Jump,
    ::testing::Values(JumpCase{"Whole", 3.0, false, false, 3}, JumpCase{"Fraction", 3.7, false, false, 3},
                      JumpCase{"Zero", 0.0, false, true, 2}, JumpCase{"PastTheEnd", 5.0, false, true, 2},
                      JumpCase{"Huge", 1e300, false, true, 2}, JumpCase{"NoNumber", std::nullopt, true, false, 2}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// Deleting and editing key on the bytes of the card on display as stored.

struct KeyCase {
    const char *name;
    std::string before;
    // Place of the card to delete, counted from one. It matters for identical twins, which their
    // bytes cannot tell apart.
    int shown;
    // The entire file expected afterwards. The remaining records keep their order and their exact
    // line break bytes.
    std::string afterDelete;
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.name;
}

class DeleteByStoredBytes : public Session, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DeleteByStoredBytes, TakesOutTheShownCardAndNoOther)
{
    open(GetParam().before);
    ASSERT_FALSE(session.jump(GetParam().shown).outOfRange);
    EXPECT_EQ(session.deleteShownCard().outcome, CardOutcome::Removed);
    EXPECT_EQ(readBytes("set.dfc"), GetParam().afterDelete);
}

// Line breaks are compared as stored: a bare line feed, a bare carriage return and the pair are
// three different texts, so none may be normalised before the record is looked up. In the last
// case both Q records match byte for byte, and the place decides: deleting card 1 leaves A2 ahead
// of the second Q.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteByStoredBytes,
    ::testing::Values(
        KeyCase{"BareLineFeed", records({{"A1", "B1"}, {"line\nbreak", "B2"}}), 2, records({{"A1", "B1"}})},
        KeyCase{"BareCarriageReturn", records({{"line\rbreak", "B1"}, {"A2", "B2"}}), 1, records({{"A2", "B2"}})},
        KeyCase{"CrLf", records({{"line\r\nbreak", "B1"}, {"line\nbreak", "B2"}}), 1, records({{"line\nbreak", "B2"}})},
        KeyCase{"NoBreakSpace", records({{"keep", "1"}, {"100\xa0km", "far"}}), 2, records({{"keep", "1"}})},
        // A card that shares only the question is a card the user did not see: it stays.
        KeyCase{"NotTheTwinWithAnotherAnswer", records({{"Q", "1"}, {"A2", "B2"}, {"Q", "2"}}), 3,
                records({{"Q", "1"}, {"A2", "B2"}})},
        KeyCase{"NotTheIdenticalTwin", records({{"Q", "1"}, {"A2", "B2"}, {"Q", "1"}}), 1,
                records({{"A2", "B2"}, {"Q", "1"}})}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// sideA and sideB are the texts handed to saveEdit, and after is the whole file expected then. For
// a refused or unchanged edit, after equals before.
struct EditCase {
    const char *name;
    std::string before;
    int shown;
    std::string sideA;
    std::string sideB;
    CardOutcome outcome;
    std::string after;
};

void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << c.name;
}

class Edit : public Session, public ::testing::WithParamInterface<EditCase> {};

TEST_P(Edit, ReplacesTheShownRecordAlone)
{
    open(GetParam().before);
    showAnswerOf(GetParam().shown);
    // beginEdit returns a reason when it refuses, so an empty optional means that editing may
    // start.
    ASSERT_EQ(session.beginEdit(), std::nullopt);
    EXPECT_EQ(session.saveEdit(GetParam().sideA, GetParam().sideB).outcome, GetParam().outcome);
    EXPECT_EQ(readBytes("set.dfc"), GetParam().after);
}

// An edited record moves to the end of the file: changing B1 in A1, A2 leaves A2, A1. The
// duplicate check ignores case but leaves out the card being edited, so A1 may become a1 while a2
// is refused when A2 is another card. Replacing a bare line break with the pair counts as a
// change, even though the visible text is the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, Edit,
    ::testing::Values(EditCase{"AnswerChanged", records({{"A1", "B1"}, {"A2", "B2"}}), 1, "A1", "new",
                               CardOutcome::Edited, records({{"A2", "B2"}, {"A1", "new"}})},
                      EditCase{"QuestionOfOneOfTwoTwins", records({{"say ''hi''", "1"}, {"say ''hi''", "2"}}), 1,
                               "hello", "1", CardOutcome::Edited, records({{"say ''hi''", "2"}, {"hello", "1"}})},
                      EditCase{"BareLineFeedSide", records({{"a\nb", "B1"}, {"A2", "B2"}}), 1, "a\r\nb", "B1",
                               CardOutcome::Edited, records({{"A2", "B2"}, {"a\r\nb", "B1"}})},
                      EditCase{"BareCarriageReturnAnswer", records({{"A1", "x\ry"}}), 1, "A1", "x\r\ny",
                               CardOutcome::Edited, records({{"A1", "x\r\ny"}})},
                      EditCase{"NothingChanged", records({{"A1", "B1"}}), 1, "A1", "B1", CardOutcome::Unchanged,
                               records({{"A1", "B1"}})},
                      EditCase{"OnlyTheCaseOfTheQuestion", records({{"A1", "B1"}}), 1, "a1", "B1", CardOutcome::Edited,
                               records({{"a1", "B1"}})},
                      EditCase{"QuestionOfAnotherCard", records({{"A1", "B1"}, {"A2", "B2"}}), 1, "a2", "B1",
                               CardOutcome::Duplicate, records({{"A1", "B1"}, {"A2", "B2"}})},
                      EditCase{"EmptyAnswer", records({{"A1", "B1"}}), 1, "A1", "", CardOutcome::EmptySide,
                               records({{"A1", "B1"}})}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// Another program may store two cards with the same question byte for byte. An edit replaces
// the record the card on display was read from, known by both its sides and, for identical
// twins, by its place; when another program moved the records meanwhile, the place alone
// would name the wrong one.
struct TwinCase {
    const char *name;
    std::string read;      // the set as opened
    std::string meanwhile; // the set as another program left it before the edit is saved
    int shown;
    std::string after;
};

void PrintTo(const TwinCase &c, std::ostream *os)
{
    *os << c.name;
}

class EditOfATwin : public Session, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(EditOfATwin, ReplacesTheRecordItWasReadFromAlone)
{
    open(GetParam().read);
    showAnswerOf(GetParam().shown);
    ASSERT_EQ(session.beginEdit(), std::nullopt);
    // The file is rewritten between beginEdit and saveEdit, so saving has to find the record in
    // the file as it is now and not as it was when opened.
    writeBytes("set.dfc", GetParam().meanwhile);
    EXPECT_EQ(session.saveEdit("Q", "edited").outcome, CardOutcome::Edited);
    EXPECT_EQ(readBytes("set.dfc"), GetParam().after);
}

// In the moved case card 2 was read as Q, 2, but place 2 now holds Q, 1; matching both sides still
// finds the right record. For the identical twins the order of the result tells which was
// replaced: taking the first by mistake would leave A2, B2 at the front.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditOfATwin,
    ::testing::Values(TwinCase{"SecondOfTwoQuestions", records({{"Q", "1"}, {"Q", "2"}}),
                               records({{"Q", "1"}, {"Q", "2"}}), 2, records({{"Q", "1"}, {"Q", "edited"}})},
                      TwinCase{"SecondOfTwoQuestionsMovedOnByACardBefore", records({{"Q", "1"}, {"Q", "2"}}),
                               records({{"new", "card"}, {"Q", "1"}, {"Q", "2"}}), 2,
                               records({{"new", "card"}, {"Q", "1"}, {"Q", "edited"}})},
                      TwinCase{"SecondOfIdenticalTwins", records({{"Q", "1"}, {"A2", "B2"}, {"Q", "1"}}),
                               records({{"Q", "1"}, {"A2", "B2"}, {"Q", "1"}}), 3,
                               records({{"Q", "1"}, {"A2", "B2"}, {"Q", "edited"}})}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

struct AddCase {
    const char *name;
    std::string before;
    std::string sideA;
    CardOutcome outcome;
};

void PrintTo(const AddCase &c, std::ostream *os)
{
    *os << c.name;
}

// Adding begins with startInput on the file, not with open, so these cases need no card on
// display. That also allows the empty file as a starting point.
class Add : public Session, public ::testing::WithParamInterface<AddCase> {};

TEST_P(Add, RefusesAStoredQuestionButNoMereLookalike)
{
    writeBytes("set.dfc", GetParam().before);
    session.startInput("set.dfc");
    EXPECT_EQ(session.addCard(GetParam().sideA, "answer").outcome, GetParam().outcome);
    const bool added = GetParam().outcome == CardOutcome::Added;
    // A new card goes at the very end and the earlier bytes stay as they were. A refused card
    // leaves the file identical, so nothing may be written before the duplicate check.
    EXPECT_EQ(readBytes("set.dfc"), GetParam().before + (added ? records({{GetParam().sideA, "answer"}}) : ""));
}

// Questions that differ only in case count as the same, but the sharp s is not folded into ss, so
// Masse does not block it. Its literal is split because a hex escape takes in every hex digit that
// follows, and the e would become part of the escape.
INSTANTIATE_TEST_SUITE_P(Cases, Add,
                         ::testing::Values(AddCase{"New", records({{"A1", "B1"}}), "A2", CardOutcome::Added},
                                           AddCase{"OtherCase", records({{"Paris", "B1"}}), "PARIS",
                                                   CardOutcome::Duplicate},
                                           AddCase{"QuoteStoredAsApostrophes", records({{"say ''hi''", "B1"}}),
                                                   "say ''hi''", CardOutcome::Duplicate},
                                           AddCase{"SharpS", records({{"Masse", "B1"}}),
                                                   "Ma\xdf"
                                                   "e",
                                                   CardOutcome::Added},
                                           AddCase{"EmptyFile", "", "A1", CardOutcome::Added}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// Edit and delete are refused where the boxes show no card of the set, and change nothing.

TEST_F(Session, NoCardShownAfterTheCardWasPutAway)
{
    open(numberedRecords(3));
    // The set stays open with its three cards; just the display is given up. Edit and delete
    // therefore have to look at what is shown and not at whether a set is loaded.
    session.putCardAway();
    EXPECT_EQ(session.beginEdit(), CardOutcome::NoCardShown);
    EXPECT_EQ(session.deleteShownCard().outcome, CardOutcome::NoCardShown);
    EXPECT_EQ(readBytes("set.dfc"), numberedRecords(3));
}

// Two readable cards stand before the blank line, yet after this reload delete still finds no card
// shown. Opening a file that stops at an inner blank line behaves differently: there the first
// card comes up.
TEST_F(Session, NoCardShownAfterLeavingTheInputScreenOnABlankLine)
{
    writeBytes("set.dfc", numberedRecords(2) + "\r\n" + records({{"", "x"}}));
    session.startInput("set.dfc");
    EXPECT_EQ(session.reloadAfterInput(), study::ReloadOutcome::Stopped);
    EXPECT_EQ(session.deleteShownCard().outcome, CardOutcome::NoCardShown);
    EXPECT_EQ(readBytes("set.dfc"), numberedRecords(2) + "\r\n" + records({{"", "x"}}));
}

// The card number can run past the cards held in memory. From 1000 two steps lead to 1002, while
// the boxes keep the text of card 1000. Edit and delete must refuse here, because the number and
// the visible text name different records.
TEST_F(Session, PastTheSlotsTheCardIsNotLoaded)
{
    open(numberedRecords(1002));
    ASSERT_FALSE(session.jump(1000).outOfRange);
    session.revealAnswer();
    session.nextQuestion();
    session.nextQuestion();
    ASSERT_EQ(session.cardNumber(), 1002);
    // The boxes still show card 1000.
    EXPECT_EQ(session.display().sideA(), "A1000");
    EXPECT_EQ(session.beginEdit(), CardOutcome::CardNotLoaded);
    EXPECT_EQ(session.deleteShownCard().outcome, CardOutcome::CardNotLoaded);
    EXPECT_EQ(readBytes("set.dfc"), numberedRecords(1002));
}

// Removing the last remaining card brings CardNumber down to 0, which is outside the usual range
// from 1 to TotalCards, so code that uses it as a place has to allow for an empty set.
TEST_F(Session, DeletingTheOnlyCardLeavesNoPhase)
{
    open(records({{"A1", "B1"}}));
    EXPECT_EQ(session.deleteShownCard().outcome, CardOutcome::Removed);
    EXPECT_EQ(session.phase(), Phase::None);
    EXPECT_FALSE(session.cardShown());
    EXPECT_EQ(session.set().CardNumber, 0);
}

struct NameCase {
    const char *name;
    std::string typed;
    study::CreateOutcome outcome;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.name;
}

// The typed name comes without its extension: createSet adds .dfc, so "taken" collides with the
// taken.dfc written at the start of the test. Names with either slash, and the two dot names, are
// refused before they can act as paths.
class CreateSet : public Session, public ::testing::WithParamInterface<NameCase> {};

TEST_P(CreateSet, MakesAnEmptyFileOrSaysWhyNot)
{
    writeBytes("taken.dfc", numberedRecords(1));
    EXPECT_EQ(session.createSet(GetParam().typed).outcome, GetParam().outcome);
    if (GetParam().outcome == study::CreateOutcome::Created) {
        EXPECT_EQ(readBytes(GetParam().typed + ".dfc"), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Names, CreateSet,
                         ::testing::Values(NameCase{"New", "verbs", study::CreateOutcome::Created},
                                           NameCase{"Taken", "taken", study::CreateOutcome::Exists},
                                           NameCase{"Slash", "a/b", study::CreateOutcome::NameRefused},
                                           NameCase{"Backslash", "a\\b", study::CreateOutcome::NameRefused},
                                           NameCase{"Dot", ".", study::CreateOutcome::NameRefused},
                                           NameCase{"DotDot", "..", study::CreateOutcome::NameRefused}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(Session, DeletingASetForgetsIt)
{
    open(numberedRecords(2));
    // With {} in place of a trash function, deleteSet removes the file itself.
    EXPECT_EQ(session.deleteSet({}), study::DeleteSetOutcome::Deleted);
    EXPECT_FALSE(std::filesystem::exists("set.dfc"));
    EXPECT_EQ(session.setFileName(), "");
    EXPECT_EQ(session.phase(), Phase::None);
    EXPECT_FALSE(session.cardShown());
}

// What the trash does and what it reports are separate fields, so that a case can make them
// disagree.
struct TrashCase {
    const char *name;
    bool moves;   // whether the trash takes the file away
    bool answers; // what the trash says it did
    study::DeleteSetOutcome outcome;
};

void PrintTo(const TrashCase &c, std::ostream *os)
{
    *os << c.name;
}

class DeleteToTrash : public Session, public ::testing::WithParamInterface<TrashCase> {};

TEST_P(DeleteToTrash, ASetTheTrashDidNotTakeStaysOpenWithItsFile)
{
    open(numberedRecords(2));
    // Records what deleteSet hands over. The comparison below requires exactly one call, with the
    // name of the open set.
    std::vector<std::string> offered;
    const auto trash = [&](const std::string &file) {
        offered.push_back(file);
        if (GetParam().moves)
            std::filesystem::rename(file, "trashed.dfc");
        return GetParam().answers;
    };
    EXPECT_EQ(session.deleteSet(trash), GetParam().outcome);
    EXPECT_EQ(offered, std::vector<std::string>{"set.dfc"});
    const bool deleted = GetParam().outcome == study::DeleteSetOutcome::Deleted;
    EXPECT_EQ(std::filesystem::exists("set.dfc"), !deleted);
    EXPECT_EQ(session.setFileName(), deleted ? "" : "set.dfc");
    EXPECT_EQ(session.cardShown(), !deleted);
    // Looks at a card that is not on display, to show that the loaded records survive a failed
    // deletion and are gone after a successful one. value_or treats an absent side like an empty
    // one.
    EXPECT_EQ(session.set().SideA(2).value_or(""), deleted ? "" : "A2");
}

// A yes from the trash is not enough: if the file is still in its place, the outcome is NotTrashed
// and the set stays open. Otherwise the session would forget a set that still exists.
INSTANTIATE_TEST_SUITE_P(Trash, DeleteToTrash,
                         ::testing::Values(TrashCase{"TakesIt", true, true, study::DeleteSetOutcome::Deleted},
                                           TrashCase{"RefusesIt", false, false, study::DeleteSetOutcome::NotTrashed},
                                           TrashCase{"SaysSoButLeavesIt", false, true,
                                                     study::DeleteSetOutcome::NotTrashed}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// takePhaseFromDisplay works the phase out from what the card area shows: Answer once the answer
// has been revealed, Question after strobeAdvance has brought up the next card.
// strobeFirstQuestion itself already moves on by one, from card 1 to card 2.
TEST_F(Session, StrobeStopTakesThePhaseFromTheCardArea)
{
    open(numberedRecords(3));
    session.strobeFirstQuestion();
    EXPECT_EQ(session.cardNumber(), 2);
    session.revealAnswer();
    session.takePhaseFromDisplay();
    EXPECT_EQ(session.phase(), Phase::Answer);
    session.strobeAdvance();
    session.takePhaseFromDisplay();
    EXPECT_EQ(session.phase(), Phase::Question);
}

// Shuffled steps over many draws, for sets of each size: no card comes twice in a row unless
// the set has one card, and every card comes up.
struct ShuffleCase {
    int cards;
    // Chooses strobeAdvance over nextQuestion, since both ways of stepping must keep the same
    // promise.
    bool strobe;
};

void PrintTo(const ShuffleCase &c, std::ostream *os)
{
    *os << c.cards << (c.strobe ? " cards, strobe" : " cards");
}

// Stands apart from the Session fixture because it needs the seeded source in place of the listed
// draws. The declaration order matters for the same reasons.
class ShuffledOrder : public ::testing::TestWithParam<ShuffleCase> {
protected:
    ScopedWorkingDirectory folder;
    study::SeededRandomSource draws;
    study::StudySession session{draws};
};

TEST_P(ShuffledOrder, NeverShowsTheSameCardTwiceInARowAndReachesEveryCard)
{
    const auto [cards, strobe] = GetParam();
    writeBytes("set.dfc", numberedRecords(cards));
    ASSERT_EQ(session.open("set.dfc"), study::OpenOutcome::Opened);
    // Starts a sequence that differs from run to run, so the promise is checked for more than one
    // fixed order.
    draws.restartFresh();
    session.setShuffled(true);
    // One counter per card, indexed directly by the card number. Numbers start at one, so there is
    // an extra slot and slot 0 stays unused.
    std::vector<int> seen(static_cast<std::size_t>(cards) + 1, 0);
    storage::CardCount before = session.cardNumber();
    for (int step = 0; step < 2000; ++step) {
        if (strobe)
            session.strobeAdvance();
        else
            session.nextQuestion();
        const storage::CardCount now = session.cardNumber();
        // Both bounds are asserted before the number is used as an index into seen, so a wrong
        // card number ends the test instead of writing outside the vector.
        ASSERT_GE(now, 1);
        ASSERT_LE(now, cards);
        // A set of one card can do nothing but repeat it, so the rule against repeats starts at
        // two cards.
        if (cards > 1) {
            ASSERT_NE(now, before) << "step " << step;
        }
        ++seen[static_cast<std::size_t>(now)];
        before = now;
    }
    // 2000 steps over at most 10 cards average 200 or more visits a card, so a count of zero
    // points to a card the shuffle cannot reach.
    for (int card = 1; card <= cards; ++card)
        EXPECT_GT(seen[static_cast<std::size_t>(card)], 0) << "card " << card << " never came";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShuffledOrder,
                         ::testing::Values(ShuffleCase{1, false}, ShuffleCase{2, false}, ShuffleCase{3, false},
                                           ShuffleCase{10, false}, ShuffleCase{2, true}, ShuffleCase{10, true}),
                         [](const auto &paramInfo) {
                             // Test names must be unique and may not contain spaces, so the text
                             // from PrintTo cannot serve here. The suffix keeps 2 and 10 apart
                             // from their strobe versions.
                             return std::to_string(paramInfo.param.cards) + (paramInfo.param.strobe ? "Strobe" : "");
                         });

// Takes the source by reference and moves it on by 16 draws. Comparing 16 values in a row makes a
// chance match between two different sequences negligible.
std::vector<double> firstDraws(study::SeededRandomSource &source)
{
    std::vector<double> drawn;
    for (int i = 0; i < 16; ++i)
        drawn.push_back(source.next());
    return drawn;
}

// Both sources are restarted one right after the other, so a seed that stayed the same over such a
// short time would give equal lists and fail here.
TEST(ShuffleSeed, EachFreshStartDrawsItsOwnOrder)
{
    study::SeededRandomSource one;
    study::SeededRandomSource other;
    one.restartFresh();
    other.restartFresh();
    EXPECT_NE(firstDraws(one), firstDraws(other));
}

// A newly built source already begins with the repeatable order. The second source is first sent
// down another sequence and partly used up, which shows that restartRepeatable goes back to the
// start and keeps nothing of the earlier draws.
TEST(ShuffleSeed, TheRepeatableOrderIsTheSameInEveryRun)
{
    study::SeededRandomSource fresh;
    const std::vector<double> everyRun = firstDraws(fresh);
    study::SeededRandomSource used;
    used.restartFresh();
    firstDraws(used);
    used.restartRepeatable();
    EXPECT_EQ(firstDraws(used), everyRun);
}

// Going back walks the cards shown in the session, newest first, in any order they came.
struct BackCase {
    const char *name;
    bool shuffled;
    std::vector<double> draws;
    // Begins with the card shown on opening, so it is one longer than the number of steps, and a
    // shuffled case needs one draw fewer than it has entries.
    std::vector<int> forward; // the cards shown, from card 1
};

void PrintTo(const BackCase &c, std::ostream *os)
{
    *os << c.name;
}

class PreviousQuestion : public Session, public ::testing::WithParamInterface<BackCase> {};

TEST_P(PreviousQuestion, WalksBackThroughTheCardsShown)
{
    open(numberedRecords(5));
    EXPECT_FALSE(session.hasPreviousCard());
    session.setShuffled(GetParam().shuffled);
    draws.draws = {GetParam().draws.begin(), GetParam().draws.end()};
    for (std::size_t i = 1; i < GetParam().forward.size(); ++i) {
        // Reveals the answer before moving on, so each card is left in the answer phase. Going
        // back must still show it as a question with side B blank.
        session.revealAnswer();
        session.nextQuestion();
        ASSERT_EQ(session.cardNumber(), GetParam().forward[i]);
    }
    // The index is unsigned, so the loop counts down to 1 and reads i - 1; counting down to 0
    // inclusive would wrap around and never end.
    for (std::size_t i = GetParam().forward.size() - 1; i > 0; --i) {
        ASSERT_TRUE(session.previousQuestion());
        EXPECT_EQ(session.cardNumber(), GetParam().forward[i - 1]);
        EXPECT_EQ(session.phase(), Phase::Question);
        EXPECT_EQ(session.display().sideA(), "A" + std::to_string(GetParam().forward[i - 1]));
        EXPECT_EQ(session.display().sideB(), "");
    }
    // Once the first card is reached there is nothing left to go back to: the call returns false
    // and the display stays on that card.
    EXPECT_FALSE(session.previousQuestion());
    EXPECT_EQ(session.cardNumber(), GetParam().forward.front());
}

// In the shuffled case, from card 1 the draw 0.5 * 4 = 2 means the third other card, 4; from 4,
// 0.1 leads to 1; from 1, 0.3 leads to 3. The wrapped case goes back from 1 to 5, so the way back
// comes from a record of the cards shown and not from subtracting one.
INSTANTIATE_TEST_SUITE_P(Orders, PreviousQuestion,
                         ::testing::Values(BackCase{"InOrder", false, {}, {1, 2, 3, 4}},
                                           BackCase{"Shuffled", true, {0.5, 0.1, 0.3}, {1, 4, 1, 3}},
                                           BackCase{"Wrapped", false, {}, {1, 2, 3, 4, 5, 1, 2}}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// Going back from card 4 leads to card 1, the card shown before the jump, and not to its neighbour
// 3.
TEST_F(Session, AJumpIsAStepToGoBackFrom)
{
    open(numberedRecords(5));
    ASSERT_FALSE(session.jump(4).outOfRange);
    ASSERT_TRUE(session.previousQuestion());
    EXPECT_EQ(session.cardNumber(), 1);
}

TEST_F(Session, ReadingTheSetAgainForgetsTheCardsShown)
{
    open(numberedRecords(5));
    session.nextQuestion();
    ASSERT_TRUE(session.hasPreviousCard());
    ASSERT_EQ(session.open("set.dfc"), study::OpenOutcome::Opened);
    EXPECT_FALSE(session.previousQuestion());
    // Takes a new step first, so that there is again a card to go back to. The false below is then
    // the effect of putCardAway and not left over from the second open.
    session.nextQuestion();
    session.putCardAway();
    EXPECT_FALSE(session.previousQuestion());
}

} // namespace
