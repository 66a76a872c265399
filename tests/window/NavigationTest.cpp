/*
 * Drives the study window through its buttons and checks which card, texts, colours and enabled
 * states follow. A step is always two clicks: cmdNextSideB reveals the answer and thereby enables
 * cmdNextSideA, which then moves to the next card. expectQuestionPhase describes the state the
 * window has to be in after such a move, in the widgets as well as in the set behind them. The
 * shuffle tests recompute the expected cards from a second random source in the same starting
 * state, and the jump tests run from a table that begins with an answer on display, so they also
 * show which entries hide it.
 */
#include "storage/FlashcardSet.h"
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Usable only with sets from numberedRecords, where card n reads "An" in front and "Bn" behind, so
// the text alone tells which card is on display.
void expectQuestionPhase(WindowHarness &harness, int card)
{
    EXPECT_EQ(harness.text("txtSideA"), QString("A%1").arg(card));
    EXPECT_EQ(harness.text("txtSideB"), "");
    EXPECT_EQ(harness.text("Label4"), QString::number(card));
    EXPECT_FALSE(harness.enabled("cmdNextSideA"));
    EXPECT_EQ(harness.back("cmdNextSideA"), QColor(255, 0, 0));
    EXPECT_TRUE(harness.enabled("cmdNextSideB"));
    EXPECT_EQ(harness.back("cmdNextSideB"), QColor(0, 255, 0));
    EXPECT_FALSE(harness.item("mnuEditFlashcard")->isEnabled());
    // The set's own number is compared as well as the label, because the label could be right
    // while the next step starts from another card.
    EXPECT_EQ(harness.set().CardNumber, card);
}

TEST(Navigation, RevealThenNextStepsThroughTheCardsAndWraps)
{
    WindowHarness harness;
    harness.openSet("set.dfc", numberedRecords(3));
    // From card 1 of 3 the rounds end on 2, 3, 1 and 2: the third shows the wrap, the fourth that
    // stepping goes on normally after it.
    for (const int expected : {2, 3, 1, 2}) {
        harness.click("cmdNextSideB");
        EXPECT_TRUE(harness.enabled("cmdNextSideA"));
        EXPECT_EQ(harness.back("cmdNextSideA"), QColor(0, 255, 0));
        EXPECT_FALSE(harness.enabled("cmdNextSideB"));
        EXPECT_EQ(harness.back("cmdNextSideB"), QColor(255, 0, 0));
        EXPECT_TRUE(harness.item("mnuEditFlashcard")->isEnabled());
        harness.click("cmdNextSideA");
        expectQuestionPhase(harness, expected);
        EXPECT_EQ(harness.control("Label4")->toolTip(), QString("Flashcard Number %1").arg(expected));
    }
}

TEST(Navigation, RevealShowsTheAnswerOfTheCardOnDisplay)
{
    WindowHarness harness;
    // Two unlike answers, so a reveal that had already moved on to card 2 would show "Lima".
    harness.openSet("set.dfc", records({{"Capital of France?", "Paris"}, {"Capital of Peru?", "Lima"}}));
    harness.click("cmdNextSideB");
    EXPECT_EQ(harness.text("txtSideB"), "Paris");
    EXPECT_EQ(harness.text("Label4"), "1");
}

TEST(Navigation, OneCardAlwaysGivesCardOneAlsoShuffled)
{
    WindowHarness harness;
    harness.openSet("set.dfc", numberedRecords(1));
    // The same window does three rounds in order and then three shuffled. With a single card there
    // is no other card to pick, so a draw among the others would have an empty range; card 1 has
    // to come back.
    for (const bool shuffled : {false, true}) {
        if (shuffled)
            harness.click("Check2");
        for (int i = 0; i < 3; ++i) {
            harness.click("cmdNextSideB");
            harness.click("cmdNextSideA");
            expectQuestionPhase(harness, 1);
        }
    }
}

TEST(Navigation, ShuffledLastCardIsFollowedByCardOne)
{
    WindowHarness harness;
    harness.openSet("set.dfc", numberedRecords(5));
    // Puts the window on the last card before shuffling is switched on. The successor of the last
    // card is fixed, so the result does not depend on the random numbers.
    harness.setText("txtJump", "5");
    harness.click("cmdJump");
    harness.click("Check2");
    harness.click("cmdNextSideB");
    harness.click("cmdNextSideA");
    expectQuestionPhase(harness, 1);
}

TEST(Navigation, ShuffleBoxShowsItsState)
{
    WindowHarness harness;
    harness.openSet("set.dfc", numberedRecords(2));
    harness.click("Check2");
    EXPECT_EQ(harness.text("Check2"), "&Shuffle On");
    EXPECT_EQ(harness.back("Check2"), QColor(0, 255, 0));
    harness.click("Check2");
    EXPECT_EQ(harness.text("Check2"), "&Shuffle Off");
    EXPECT_EQ(harness.back("Check2"), QColor(255, 0, 0));
}

// Builds a new harness per call, so its random source begins from the start again; that is what
// makes two calls comparable. The result holds the card reached after each step and leaves out
// card 1, where the set opens.
std::vector<storage::CardCount> shuffledSequence(int steps)
{
    WindowHarness harness;
    harness.openSet("set.dfc", numberedRecords(50));
    harness.click("Check2");
    std::vector<storage::CardCount> cards;
    for (int i = 0; i < steps; ++i) {
        harness.click("cmdNextSideB");
        harness.click("cmdNextSideA");
        cards.push_back(harness.set().CardNumber);
    }
    return cards;
}

TEST(Navigation, ShuffledOrderIsTheSameFromTheSameSourceAndDrawsFromIt)
{
    const std::vector<storage::CardCount> first = shuffledSequence(30);
    EXPECT_EQ(shuffledSequence(30), first);

    // Each pick is floor(r * 49) + 1 among the other cards (those from the one on display on
    // counted one higher), with the next draw of a source in its starting state, except after
    // the last card, which wraps to card 1 without a draw.
    study::SeededRandomSource source;
    // The walk begins at card 1, which the recorded sequence does not contain.
    storage::CardCount previous = 1;
    for (const storage::CardCount card : first) {
        storage::CardCount expected = 1;
        if (previous != 50) {
            // With card 10 on display a draw of 0.1 gives floor(4.9) + 1 = 5, which stays, while
            // 0.5 gives floor(24.5) + 1 = 25, which is raised to 26. Skipping the card on display
            // this way keeps the other 49 equally likely without drawing again.
            expected = static_cast<storage::CardCount>(std::floor(source.next() * 49.0)) + 1;
            if (expected >= previous)
                ++expected;
        }
        EXPECT_EQ(card, expected);
        EXPECT_NE(card, previous);
        previous = card;
    }
    // A source that kept returning nearly the same value would pass the checks above, since they
    // use that same source; more than 10 different cards in 30 steps rules it out.
    EXPECT_GT(std::set<storage::CardCount>(first.begin(), first.end()).size(), 10u);
}

struct JumpCase {
    const char *name;
    QString entry;
    int cardAfter;      // card on display afterwards
    QString message;    // box shown, if any
    QString entryAfter; // text left in the jump box
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
// reports instead of the raw bytes of the struct.
void PrintTo(const JumpCase &c, std::ostream *os)
{
    *os << c.name;
}

class Jump : public ::testing::TestWithParam<JumpCase> {};

// The test chooses the icon and title of the expected box by comparing a case's message with these
// two constants, so a case with any other text would set up no box at all.
const QString MustEnter = "You must enter a flashcard number";
const QString OutOfRange = "Flashcard number out of range";

TEST_P(Jump, FromTheAnswerOfCardTwo)
{
    const JumpCase &c = GetParam();
    WindowHarness harness;
    harness.openSet("set.dfc", numberedRecords(5));
    // Reveal, move on, reveal: card 2 with its answer visible, the state in which hiding and
    // keeping the answer can be told apart.
    harness.click("cmdNextSideB");
    harness.click("cmdNextSideA");
    harness.click("cmdNextSideB");
    ASSERT_EQ(harness.text("txtSideB"), "B2");

    // The box comes up during the click on cmdJump, so what it has to say must be registered
    // before that click.
    if (c.message == MustEnter)
        harness.dialogs.expectMessage(MustEnter, MessageButtons::Ok, MessageIcon::Information, "Information");
    if (c.message == OutOfRange)
        harness.dialogs.expectMessage(OutOfRange, MessageButtons::Ok, MessageIcon::Warning, "Out of Range");
    harness.setText("txtJump", c.entry);
    harness.click("cmdJump");

    EXPECT_EQ(harness.text("txtJump"), c.entryAfter);
    // Editing is off after every outcome in the table, also after an out-of-range entry that
    // leaves the answer on display.
    EXPECT_FALSE(harness.item("mnuEditFlashcard")->isEnabled());
    EXPECT_EQ(harness.set().CardNumber, c.cardAfter);
    EXPECT_EQ(harness.text("txtSideA"), QString("A%1").arg(c.cardAfter));
    EXPECT_EQ(harness.text("Label4"), QString::number(c.cardAfter));
    if (c.message == OutOfRange) {
        // The card on display stays as it was, answer included.
        EXPECT_EQ(harness.text("txtSideB"), "B2");
    } else {
        // Reached by accepted jumps and by entries that are no number. The latter stay on card 2
        // but lose its answer.
        expectQuestionPhase(harness, c.cardAfter);
    }
}

// The number is floored before the range check: 3.7 becomes 3, and -0.5 becomes -1. 1e300 is a
// valid number that fits no integer type, so it has to be refused before any conversion. Accepted
// entries stay in the box, refused ones are cleared.
INSTANTIATE_TEST_SUITE_P(Entries, Jump,
                         ::testing::Values(JumpCase{"Whole", "4", 4, "", "4"},
                                           JumpCase{"FractionIsFloored", "3.7", 3, "", "3.7"},
                                           JumpCase{"Exponent", "5e0", 5, "", "5e0"},
                                           JumpCase{"Zero", "0", 2, OutOfRange, ""},
                                           JumpCase{"AboveTheTotal", "6", 2, OutOfRange, ""},
                                           JumpCase{"NegativeFractionFloorsBelowZero", "-0.5", 2, OutOfRange, ""},
                                           JumpCase{"Huge", "1e300", 2, OutOfRange, ""},
                                           JumpCase{"LettersHideTheAnswerAgain", "abc", 2, MustEnter, ""},
                                           JumpCase{"EmptyHidesTheAnswerAgain", "", 2, MustEnter, ""}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(Navigation, AfterAnOutOfRangeJumpTheRevealedAnswerBelongsToTheCardShown)
{
    WindowHarness harness;
    harness.openSet("set.dfc", numberedRecords(5));
    harness.setText("txtJump", "4");
    harness.click("cmdJump");
    harness.dialogs.expectMessage(OutOfRange, MessageButtons::Ok, MessageIcon::Warning, "Out of Range");
    harness.setText("txtJump", "9");
    harness.click("cmdJump");
    harness.click("cmdNextSideB");
    // The refused 9 must leave no trace: question, answer and label still belong to card 4,
    // reached by the jump before it.
    EXPECT_EQ(harness.text("txtSideA"), "A4");
    EXPECT_EQ(harness.text("txtSideB"), "B4");
    EXPECT_EQ(harness.text("Label4"), "4");
}

TEST(Navigation, CardsBeyondTheThousandthHaveANumberButNoText)
{
    WindowHarness harness;
    harness.openSet("big.dfc", numberedRecords(1005));
    // Card 1000 is the last one with text, so a single step from here crosses the limit.
    harness.setText("txtJump", "1000");
    harness.click("cmdJump");
    EXPECT_EQ(harness.text("txtSideA"), "A1000");
    harness.click("cmdNextSideB");
    harness.click("cmdNextSideA");
    EXPECT_EQ(harness.text("Label4"), "1001");
    // Moving to card 1001 changes the label and blanks side B, but the question box keeps the text
    // of card 1000.
    EXPECT_EQ(harness.text("txtSideA"), "A1000");
    EXPECT_EQ(harness.text("txtSideB"), "");
    harness.click("cmdNextSideB");
    EXPECT_EQ(harness.text("txtSideB"), "");
}

} // namespace
