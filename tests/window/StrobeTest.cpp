/*
 * Drives the slow and the fast strobe, which turn the cards by themselves, on a clock that the
 * tests move by hand in milliseconds. A test opens a set, clicks the check box of a mode, advances
 * the clock and compares question, answer and card number with what is due. Most tests take a Mode
 * record and so run for both strobes. The pacer keeps its interval from one run to the next, so
 * the time to a first answer depends on the run before. The shuffle tests predict the drawn cards
 * from a second random source that yields the same sequence as the window's.
 */
#include "platform/IntervalTimer.h"
#include "study/SeededRandomSource.h"
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});
// Seven cards let the schedule test run without wrapping: it starts at card 3 at the latest, and
// three advances bring it to card 6.
const std::string SevenCards =
    records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}, {"A4", "B4"}, {"A5", "B5"}, {"A6", "B6"}, {"A7", "B7"}});

const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Grey(128, 128, 128);
const QColor DarkGrey(64, 64, 64);

// The two modes as the user sees them. The first answer times are those of a fresh process.
struct Mode {
    const char *name;
    const char *box;
    // The box of the opposite mode, which is disabled while this mode runs, so the two strobes
    // cannot run together.
    const char *other;
    const char *onCaption;
    const char *offCaption;
    // Whether lblASpeed is shown between the switch-on and the first answer.
    bool showsNotice;
    // Milliseconds from the switch-on to the first answer, with the pacer at 10 s.
    qint64 firstAnswer;
    // Milliseconds between two changes. Question and answer each take one period, so a card lasts
    // two of them.
    qint64 period;
};

void PrintTo(const Mode &mode, std::ostream *out)
{
    *out << mode.name;
}

// The first answer comes after the pacer's old interval plus one period of the new mode: 10000 +
// 10000 for slow and 10000 + 2000 for fast.
const Mode Slow{"Slow", "Check1", "Check3", "S&low Strobe On", "S&low Strobe Off", false, 20000, 10000};
const Mode Fast{"Fast", "Check3", "Check1", "Fas&t Strobe On", "Fas&t Strobe Off", true, 12000, 2000};

// Builds the texts used in the sets above: side "B" and card 3 give "B3".
QString cardText(const char *side, int card)
{
    return QString::fromLatin1(side) + QString::number(card);
}

bool ticked(const WindowHarness &harness, const char *box)
{
    return harness.control<QCheckBox>(box)->isChecked();
}

bool anyStrobeTimerRunning(WindowHarness &harness)
{
    for (const char *name : {"Timer1", "Timer2", "Timer3"}) {
        auto *timer = harness.window().findChild<IntervalTimer *>(QLatin1String(name));
        // A timer that is not found fails the test here. Without this check a renamed timer would
        // count as stopped.
        EXPECT_NE(timer, nullptr) << "no timer " << name;
        if (timer && timer->isEnabled())
            return true;
    }
    return false;
}

void jumpTo(WindowHarness &harness, int card)
{
    // Card numbers start at 1. The jump controls are disabled while a strobe runs, so the strobe
    // has to be off.
    harness.setText("txtJump", QString::number(card));
    harness.click("cmdJump");
}

// The card on display: its question, its answer or nothing in the answer box, and its number.
::testing::AssertionResult showsCard(const WindowHarness &harness, int card, bool answer)
{
    const QString sideA = harness.text("txtSideA");
    const QString sideB = harness.text("txtSideB");
    const QString number = harness.text("Label4");
    // For a question the answer box has to be empty; an answer left over from the card before
    // makes the comparison fail.
    if (sideA == cardText("A", card) && sideB == (answer ? cardText("B", card) : QString())
        && number == QString::number(card))
        return ::testing::AssertionSuccess();
    // The failure quotes what was on display, because the calling line alone would not tell which
    // of the three texts was wrong.
    return ::testing::AssertionFailure() << "shows \"" << sideA.toStdString() << "\" / \"" << sideB.toStdString()
                                         << "\" as card " << number.toStdString();
}

::testing::AssertionResult showsQuestion(const WindowHarness &harness, int card)
{
    return showsCard(harness, card, false);
}

::testing::AssertionResult showsAnswer(const WindowHarness &harness, int card)
{
    return showsCard(harness, card, true);
}

// Runs a fast strobe up to its first answer and stops it, which leaves the pacer at 2 s.
void runFastStrobeOnce(WindowHarness &harness)
{
    harness.click("Check3");
    // The 12 s bring the first answer just when the pacer stands at 10 s, so this belongs before
    // other fast runs of the same harness.
    harness.clock.advance(Fast.firstAnswer);
    harness.click("Check3");
    EXPECT_FALSE(anyStrobeTimerRunning(harness));
}

// --- The schedule on the clock ---------------------------------------------------------------

struct Schedule {
    const char *name;
    Mode mode;
    // Whether a fast run comes first and leaves the pacer at 2 s instead of 10 s.
    bool afterFastRun;
    // Used in place of the value in mode, which holds for a pacer at 10 s.
    qint64 firstAnswer;
};

void PrintTo(const Schedule &schedule, std::ostream *out)
{
    *out << schedule.name;
}

class StrobeSchedule : public ::testing::TestWithParam<Schedule> {};

// Checks the clock to the millisecond: it stops 1 ms before a change is due, where the old side
// must still be shown, then takes the last millisecond and expects the new one. A change that
// comes early or late fails one of the two checks.
TEST_P(StrobeSchedule, FirstAnswerThenOneChangeEveryPeriod)
{
    const Schedule &schedule = GetParam();
    const Mode &mode = schedule.mode;
    WindowHarness harness;
    harness.openSet("set.dfc", SevenCards);
    if (schedule.afterFastRun)
        runFastStrobeOnce(harness); // stops on the answer of card 2
    // Opening shows card 1 and the switch-on moves to card 2. After the fast run, which stopped on
    // card 2, the switch-on moves to card 3.
    int card = schedule.afterFastRun ? 3 : 2;

    harness.click(mode.box);
    EXPECT_TRUE(showsQuestion(harness, card));
    EXPECT_EQ(harness.shown("lblASpeed"), mode.showsNotice);

    harness.clock.advance(schedule.firstAnswer - 1);
    EXPECT_TRUE(showsQuestion(harness, card));
    EXPECT_EQ(harness.shown("lblASpeed"), mode.showsNotice);

    harness.clock.advance(1);
    EXPECT_TRUE(showsAnswer(harness, card));
    // The notice goes with the first answer; from there on the strobe keeps its regular period.
    EXPECT_FALSE(harness.shown("lblASpeed"));

    // Each round covers a whole card: one period until the next question and one until its answer.
    for (int change = 0; change < 3; ++change) {
        harness.clock.advance(mode.period - 1);
        EXPECT_TRUE(showsAnswer(harness, card));
        harness.clock.advance(1);
        EXPECT_TRUE(showsQuestion(harness, ++card));
        harness.clock.advance(mode.period - 1);
        EXPECT_TRUE(showsQuestion(harness, card));
        harness.clock.advance(1);
        EXPECT_TRUE(showsAnswer(harness, card));
    }
}

// The four sums of old interval and new period: 10 + 10 s, 2 + 10 s, 10 + 2 s and 2 + 2 s. Slow
// after fast thus answers at 12 s, earlier than a fresh slow run.
INSTANTIATE_TEST_SUITE_P(Modes, StrobeSchedule,
                         ::testing::Values(Schedule{"SlowFresh", Slow, false, 20000},
                                           Schedule{"SlowAfterFast", Slow, true, 12000},
                                           Schedule{"FastFresh", Fast, false, 12000},
                                           Schedule{"FastAfterFast", Fast, true, 4000}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The tooltip has two wordings: "Flash Card Number" at the switch-on and at an answer, "Flashcard
// Number" at an advance. The difference shows that a reveal renews the tooltip too, although the
// card number stays the same.
TEST(StrobeSchedule, CardNumberTooltipIsRenewedAtEveryRevealAndAdvance)
{
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    harness.click("Check3");
    EXPECT_EQ(harness.control("Label4")->toolTip(), "Flash Card Number 2");
    // One step of 14 s crosses two changes, the answer of card 2 at 12 s and the question of card
    // 3 at 14 s, and both have to take effect in order.
    harness.clock.advance(Fast.firstAnswer + Fast.period);
    EXPECT_TRUE(showsQuestion(harness, 3));
    EXPECT_EQ(harness.control("Label4")->toolTip(), "Flashcard Number 3");
    harness.clock.advance(Fast.period);
    EXPECT_TRUE(showsAnswer(harness, 3));
    EXPECT_EQ(harness.control("Label4")->toolTip(), "Flash Card Number 3");
    harness.clock.advance(Fast.period);
    EXPECT_TRUE(showsQuestion(harness, 1));
    EXPECT_EQ(harness.control("Label4")->toolTip(), "Flashcard Number 1");
}

// --- Switching on ----------------------------------------------------------------------------

class StrobeSwitchOn : public ::testing::TestWithParam<Mode> {};

TEST_P(StrobeSwitchOn, LocksTheStudyCommandsAndGreysTheAnswerArea)
{
    const Mode &mode = GetParam();
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    // Put in beforehand so that the check further down can show that the switch-on empties the
    // box.
    harness.setText("txtJump", "3");

    harness.click(mode.box);

    EXPECT_TRUE(ticked(harness, mode.box));
    EXPECT_EQ(harness.text(mode.box), mode.onCaption);
    EXPECT_EQ(harness.back(mode.box), Green);
    EXPECT_FALSE(harness.enabled(mode.other));
    EXPECT_EQ(harness.window().windowTitle(), "Corvanta Flashcards Auto Strobe Mode On");
    EXPECT_FALSE(harness.enabled("cmdNextSideA"));
    EXPECT_FALSE(harness.enabled("cmdNextSideB"));
    // These are the colours of a question on display, with side B as the next to come, although
    // both buttons are disabled.
    EXPECT_EQ(harness.back("cmdNextSideA"), Red);
    EXPECT_EQ(harness.back("cmdNextSideB"), Green);
    // The caption is compared with its ampersand, as a lost one would take the access key away.
    EXPECT_EQ(harness.text("cmdNextSideB"), "Flashcard Side &B");
    EXPECT_FALSE(harness.enabled("cmdJump"));
    EXPECT_FALSE(harness.enabled("txtJump"));
    EXPECT_EQ(harness.text("txtJump"), "");
    EXPECT_FALSE(harness.item("mnuPrint")->isEnabled());
    EXPECT_FALSE(harness.item("mnuEditFlashcard")->isEnabled());
    EXPECT_EQ(harness.back("txtSideB"), Grey);
    EXPECT_EQ(harness.fore("txtSideB"), QColor(Qt::white));
    for (const char *strip : {"lblleftgreen", "lblrightGreen", "lblbottom"}) {
        EXPECT_TRUE(harness.shown(strip)) << strip;
        EXPECT_EQ(harness.back(strip), Grey) << strip;
    }
    EXPECT_EQ(harness.shown("lblASpeed"), mode.showsNotice);
    // Shuffle, the font menus and the other set commands stay at hand.
    EXPECT_TRUE(harness.enabled("Check2"));
    // These commands stay enabled during a run, so each has to cope with a strobe in progress.
    // Editing and printing are locked instead, as checked above.
    for (const char *item :
         {"mnuOpenGame", "mnuCreatGame", "mnuAddFlashcard", "mnuFlashcard", "mnuDeleteSet", "mnuRed", "mnuLargeFont"})
        EXPECT_TRUE(harness.item(item)->isEnabled()) << item;
    EXPECT_EQ(harness.control("Label4")->toolTip(), "Flash Card Number 2");
}

INSTANTIATE_TEST_SUITE_P(Modes, StrobeSwitchOn, ::testing::Values(Slow, Fast),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

struct StartCard {
    const char *name;
    // The card on display before the switch-on.
    int shown;
    // The card that the switch-on has to bring.
    int next;
};

void PrintTo(const StartCard &start, std::ostream *out)
{
    *out << "card " << start.shown;
}

class StrobeStartCard : public ::testing::TestWithParam<StartCard> {};

TEST_P(StrobeStartCard, SwitchingOnShowsTheNextCardInOrder)
{
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    // The jump has to come before the switch-on, which disables it.
    jumpTo(harness, GetParam().shown);
    harness.click("Check1");
    EXPECT_TRUE(showsQuestion(harness, GetParam().next));
    // The set's own card number has to agree with the display, since the advances that follow
    // count on from it.
    EXPECT_EQ(harness.set().CardNumber, GetParam().next);
}

// With three cards, 1 leads to 2 and 2 to 3, while 3 wraps round to 1.
INSTANTIATE_TEST_SUITE_P(Cards, StrobeStartCard,
                         ::testing::Values(StartCard{"FirstCard", 1, 2}, StartCard{"MiddleCard", 2, 3},
                                           StartCard{"LastCardWrapsToFirst", 3, 1}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The switch-on moves to the next card whichever side is shown: from the answer of card 1 it goes
// to the question of card 2 and empties the answer box.
TEST(StrobeStartCard, SwitchingOnWhileAnAnswerIsShownGoesToTheNextQuestion)
{
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    harness.click("cmdNextSideB");
    EXPECT_TRUE(showsAnswer(harness, 1));
    harness.click("Check3");
    EXPECT_TRUE(showsQuestion(harness, 2));
    EXPECT_EQ(harness.back("txtSideB"), Grey);
}

// --- Stopping --------------------------------------------------------------------------------

enum class Phase { Starting, Answer, NextQuestion };

const char *phaseName(Phase phase)
{
    // NextQuestion leaves the switch and meets the return below, so the function returns a name on
    // each path. There is no default label, which lets a compiler that checks enum switches report
    // a value that is not handled.
    switch (phase) {
    case Phase::Starting:
        return "Starting";
    case Phase::Answer:
        return "Answer";
    case Phase::NextQuestion:
        break;
    }
    return "NextQuestion";
}

struct StopCase {
    Mode mode;
    Phase phase;
};

void PrintTo(const StopCase &stop, std::ostream *out)
{
    *out << stop.mode.name << phaseName(stop.phase);
}

class StrobeStop : public ::testing::TestWithParam<StopCase> {};

// Stops a run at one of three points by a second click on its box. The card must stay as it is,
// and the controls must fit the side that is on display.
TEST_P(StrobeStop, RestoresThePhaseOnDisplayAndUnlocksTheCommands)
{
    const Mode &mode = GetParam().mode;
    const Phase phase = GetParam().phase;
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    harness.click(mode.box);
    // For slow the run lasts 0, 20 or 30 s, for fast 0, 12 or 14 s. Each time ends exactly on the
    // change that brings the wanted phase.
    const qint64 runFor = phase == Phase::Starting ? 0
                          : phase == Phase::Answer ? mode.firstAnswer
                                                   : mode.firstAnswer + mode.period;
    harness.clock.advance(runFor);
    // The switch-on shows card 2, and its answer belongs to the same card; the change after that
    // answer is the first to reach card 3.
    const int card = phase == Phase::NextQuestion ? 3 : 2;
    const bool answerShown = phase == Phase::Answer;

    harness.click(mode.box);

    EXPECT_TRUE(showsCard(harness, card, answerShown));
    // Exactly one side button comes back: A for the next question when an answer is shown, B for
    // the answer when a question is shown.
    EXPECT_EQ(harness.enabled("cmdNextSideA"), answerShown);
    EXPECT_EQ(harness.enabled("cmdNextSideB"), !answerShown);
    EXPECT_EQ(harness.back("cmdNextSideA"), answerShown ? Green : Red);
    EXPECT_EQ(harness.back("cmdNextSideB"), answerShown ? Red : Green);
    // The caption comes back exactly, with its own access key (Alt+A is Fast Strobe's).
    EXPECT_EQ(harness.text("cmdNextSideB"), "Flashcard Side &B");
    // Editing stays locked after a stop, even with the answer on display. It comes back when an
    // answer is revealed with cmdNextSideB, as the test further down shows.
    EXPECT_FALSE(harness.item("mnuEditFlashcard")->isEnabled());
    EXPECT_TRUE(harness.item("mnuPrint")->isEnabled());
    EXPECT_TRUE(harness.enabled("cmdJump"));
    EXPECT_TRUE(harness.enabled("txtJump"));
    EXPECT_EQ(harness.window().windowTitle(), "Corvanta Flashcards");
    EXPECT_FALSE(ticked(harness, mode.box));
    EXPECT_EQ(harness.text(mode.box), mode.offCaption);
    EXPECT_EQ(harness.back(mode.box), Red);
    EXPECT_TRUE(harness.enabled(mode.other));
    EXPECT_FALSE(harness.shown("lblASpeed"));
    EXPECT_EQ(harness.back("txtSideB"), QColor(Qt::white));
    EXPECT_EQ(harness.fore("txtSideB"), DarkGrey);
    for (const char *strip : {"lblleftgreen", "lblrightGreen", "lblbottom"})
        EXPECT_FALSE(harness.shown(strip)) << strip;
    // The timers are checked directly, since a display that has not changed yet does not prove
    // that they are off.
    EXPECT_FALSE(anyStrobeTimerRunning(harness));

    harness.clock.advance(60000);
    EXPECT_TRUE(showsCard(harness, card, answerShown));
}

INSTANTIATE_TEST_SUITE_P(ModesAndPhases, StrobeStop,
                         ::testing::Values(StopCase{Slow, Phase::Starting}, StopCase{Slow, Phase::Answer},
                                           StopCase{Slow, Phase::NextQuestion}, StopCase{Fast, Phase::Starting},
                                           StopCase{Fast, Phase::Answer}, StopCase{Fast, Phase::NextQuestion}),
                         [](const auto &paramInfo) {
                             // Mode and phase together give names such as "SlowStarting", which
                             // are unique because each pair occurs once.
                             return std::string(paramInfo.param.mode.name) + phaseName(paramInfo.param.phase);
                         });

TEST(StrobeStop, TheStudyButtonsWorkAgainAfterAStop)
{
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    harness.click("Check1");
    // Stops on the answer of card 2, so side A is the enabled button and leads on to card 3.
    harness.clock.advance(Slow.firstAnswer);
    harness.click("Check1");
    harness.click("cmdNextSideA");
    EXPECT_TRUE(showsQuestion(harness, 3));
    harness.click("cmdNextSideB");
    EXPECT_TRUE(showsAnswer(harness, 3));
    EXPECT_TRUE(harness.item("mnuEditFlashcard")->isEnabled());
    EXPECT_EQ(harness.text("cmdNextSideB"), "Flashcard Side &B");
}

struct MarkedColour {
    const char *item; // nullptr: no colour chosen
    // The colour of the answer text once the strobe has stopped.
    QColor answer;
};

void PrintTo(const MarkedColour &marked, std::ostream *out)
{
    *out << (marked.item ? marked.item : "no colour chosen");
}

class StrobeStopColour : public ::testing::TestWithParam<MarkedColour> {};

// While a strobe runs, the answer text is white whatever the menu says. The window takes up the
// marked colour when the strobe stops.
TEST_P(StrobeStopColour, AnswerTextTakesTheColourMarkedInTheMenu)
{
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    harness.click("Check3");
    harness.clock.advance(Fast.firstAnswer);
    // setChecked marks the entry without triggering its command, so the text does not change yet
    // and the colour can come from the stop alone.
    if (GetParam().item)
        harness.item(GetParam().item)->setChecked(true);
    EXPECT_EQ(harness.fore("txtSideB"), QColor(Qt::white));

    harness.click("Check3");

    EXPECT_EQ(harness.fore("txtSideB"), GetParam().answer);
    // The question keeps its own colour.
    EXPECT_EQ(harness.fore("txtSideA"), DarkGrey);
}

// With no entry marked, the answer falls back to dark grey, the colour it has in the original
// design of the text boxes.
INSTANTIATE_TEST_SUITE_P(Menu, StrobeStopColour,
                         ::testing::Values(MarkedColour{nullptr, DarkGrey}, MarkedColour{"mnuGreen", QColor(0, 128, 0)},
                                           MarkedColour{"mnuRed", QColor(128, 0, 0)},
                                           MarkedColour{"mnuBlue", QColor(0, 0, 128)},
                                           MarkedColour{"mnuBlack", QColor(0, 0, 0)}),
                         [](const auto &paramInfo) {
                             // A null item cannot make a string, and the text printed by PrintTo
                             // contains spaces, which a test name must not have.
                             return std::string(paramInfo.param.item ? paramInfo.param.item : "NoColourChosen");
                         });

// --- Shuffle ---------------------------------------------------------------------------------

// Any card but the one on display: the draw picks among the others, and those from the one on
// display on count one higher.
int drawnCard(study::RandomSource &source, int totalCards, int onDisplay)
{
    // In double, as the window draws: a float product can round up to the next card.
    const double draw = source.next();
    // With a draw from 0 up to but not including 1, this gives 1 to totalCards - 1, one value for
    // each card not on display. For seven cards a draw of 0.5 gives floor(3.0) + 1 = 4.
    const int card = static_cast<int>(std::floor(draw * (totalCards - 1))) + 1;
    // Closes the gap at the card on display: with card 3 shown, 4 becomes 5 while 1 and 2 stay.
    // The set needs at least two cards, because a single one would give card 2, which does not
    // exist.
    return card >= onDisplay ? card + 1 : card;
}

TEST(StrobeShuffle, SwitchingOnKeepsTheOrderAndEveryAdvanceDrawsFromTheRandomSource)
{
    WindowHarness harness;
    harness.openSet("set.dfc", SevenCards);
    harness.click("Check2");
    harness.click("Check3");
    EXPECT_TRUE(showsQuestion(harness, 2));

    // Nothing was drawn at the switch-on: the advances take the source's draws from the first.
    study::SeededRandomSource expected;
    // Reveals the answer of card 2. A reveal takes no draw, so both sources are still at their
    // start.
    harness.clock.advance(Fast.firstAnswer);
    int onDisplay = 2;
    // Window and test have to take one draw per advance each; a draw too many or too few on one
    // side would make the cards that follow differ.
    for (int advance = 0; advance < 8; ++advance) {
        harness.clock.advance(Fast.period);
        const int card = drawnCard(expected, 7, onDisplay);
        // The next draw leaves out this card, so the prediction has to follow the display.
        onDisplay = card;
        EXPECT_TRUE(showsQuestion(harness, card));
        EXPECT_EQ(harness.control("Label4")->toolTip(), "Flashcard Number " + QString::number(card));
        harness.clock.advance(Fast.period);
        EXPECT_TRUE(showsAnswer(harness, card));
    }
}

TEST(StrobeShuffle, TickingShuffleDuringARunTakesEffectAtTheNextAdvance)
{
    WindowHarness harness;
    harness.openSet("set.dfc", SevenCards);
    harness.click("Check3");
    // At 14 s the strobe has made one advance in order, from card 2 to card 3, without using the
    // random source.
    harness.clock.advance(Fast.firstAnswer + Fast.period);
    EXPECT_TRUE(showsQuestion(harness, 3));

    harness.click("Check2");
    study::SeededRandomSource expected;
    // Two periods: the first reveals the answer of card 3, the second brings the first drawn card.
    // The expected source therefore starts at its first draw here.
    harness.clock.advance(2 * Fast.period);
    const int first = drawnCard(expected, 7, 3);
    EXPECT_TRUE(showsQuestion(harness, first));
    harness.clock.advance(2 * Fast.period);
    EXPECT_TRUE(showsQuestion(harness, drawnCard(expected, 7, first)));
}

// --- Stopped by other commands, and with no card shown ---------------------------------------

class StrobeOtherCommands : public ::testing::TestWithParam<Mode> {};

TEST_P(StrobeOtherCommands, OpeningASetStopsTheStrobeBeforeShowingTheNewSet)
{
    const Mode &mode = GetParam();
    WindowHarness harness;
    harness.openSet("first.dfc", ThreeCards);
    harness.click(mode.box);
    // Stops 1 ms short of the first answer, so a timer that was left on would write into the new
    // set almost at once.
    harness.clock.advance(mode.firstAnswer - 1);

    harness.openSet("second.dfc", records({{"X1", "Y1"}, {"X2", "Y2"}}));

    EXPECT_FALSE(ticked(harness, mode.box));
    EXPECT_EQ(harness.text(mode.box), mode.offCaption);
    EXPECT_TRUE(harness.enabled(mode.other));
    EXPECT_EQ(harness.window().windowTitle(), "Corvanta Flashcards");
    EXPECT_FALSE(harness.shown("lblASpeed"));
    EXPECT_EQ(harness.back("txtSideB"), QColor(Qt::white));
    EXPECT_FALSE(harness.shown("lblleftgreen"));
    EXPECT_FALSE(anyStrobeTimerRunning(harness));
    EXPECT_EQ(harness.text("txtSideA"), "X1");
    // The new set starts on the question of its first card, so B is enabled and A is not, as
    // without a strobe before it.
    EXPECT_TRUE(harness.enabled("cmdNextSideB"));
    EXPECT_FALSE(harness.enabled("cmdNextSideA"));

    // A minute later the new set must still show its first question; no change from the old run
    // may reach it.
    harness.clock.advance(60000);
    EXPECT_EQ(harness.text("txtSideA"), "X1");
    EXPECT_EQ(harness.text("txtSideB"), "");
    EXPECT_EQ(harness.text("Label4"), "1");
}

// Opening a set empties the card boxes before it stops the strobe; cancelling the dialog then
// leaves no card shown and both side buttons disabled, with the boxes still at hand.
void stopByCancelledOpen(WindowHarness &harness)
{
    harness.openSet("set.dfc", ThreeCards);
    harness.click("Check1");
    harness.clock.advance(Slow.firstAnswer);
    // An empty path stands for a cancelled dialog.
    harness.dialogs.expectOpenFile(QString());
    harness.choose("mnuOpenGame");
    // A failed ASSERT leaves just this function, not the test that called it, so the callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE. ASSERT also requires that the function returns void.
    ASSERT_EQ(harness.text("txtSideA"), "");
    ASSERT_FALSE(harness.enabled("cmdNextSideA"));
    ASSERT_FALSE(harness.enabled("cmdNextSideB"));
    // The jump stays enabled, which gives a way back to a card without opening a set again.
    ASSERT_TRUE(harness.enabled("cmdJump"));
}

// Both side buttons are disabled here, so the click finds no side to go on from. It has to leave
// the box unticked, the other mode available and the timers off.
TEST_P(StrobeOtherCommands, WithNoCardShownAClickOnABoxStartsNothing)
{
    const Mode &mode = GetParam();
    WindowHarness harness;
    ASSERT_NO_FATAL_FAILURE(stopByCancelledOpen(harness));
    // The number is kept for comparison, because what matters is that the click and the minute
    // after it do not change it.
    const QString cardNumber = harness.text("Label4");
    // Marking a colour leaves a trace of the click: without it, a click that did nothing at all
    // would look the same.
    harness.item("mnuRed")->setChecked(true);

    harness.click(mode.box);

    // The stop branch ran: it recoloured the answer box from the menu.
    EXPECT_EQ(harness.fore("txtSideB"), QColor(128, 0, 0));

    EXPECT_FALSE(anyStrobeTimerRunning(harness));
    EXPECT_EQ(harness.window().windowTitle(), "Corvanta Flashcards");
    EXPECT_FALSE(ticked(harness, mode.box));
    EXPECT_EQ(harness.text(mode.box), mode.offCaption);
    // The box has to look switched off as well, with its colour and caption reset after the click.
    EXPECT_EQ(harness.back(mode.box), Red);
    EXPECT_TRUE(harness.enabled(mode.other));
    EXPECT_FALSE(harness.shown("lblASpeed"));
    EXPECT_FALSE(harness.shown("lblbottom"));
    EXPECT_FALSE(harness.enabled("cmdNextSideA"));
    EXPECT_FALSE(harness.enabled("cmdNextSideB"));

    // Longer than the first answer time of either mode, so a strobe that had started would have
    // had time to put text into the boxes.
    harness.clock.advance(60000);
    EXPECT_EQ(harness.text("txtSideA"), "");
    EXPECT_EQ(harness.text("txtSideB"), "");
    EXPECT_EQ(harness.text("Label4"), cardNumber);
}

TEST_P(StrobeOtherCommands, AfterAClickWithNoCardShownTheNextStrobeRunsNormally)
{
    const Mode &mode = GetParam();
    WindowHarness harness;
    ASSERT_NO_FATAL_FAILURE(stopByCancelledOpen(harness));
    // This click starts nothing, and it must not count as a first click that the next one would
    // undo.
    harness.click(mode.box);
    // Puts card 2 on display, which the strobe needs in order to start; the switch-on then moves
    // to card 3.
    jumpTo(harness, 2);

    harness.click(mode.box);

    EXPECT_TRUE(ticked(harness, mode.box));
    EXPECT_EQ(harness.text(mode.box), mode.onCaption);
    EXPECT_TRUE(showsQuestion(harness, 3));
    // The run before was slow, so the pacer starts from 10 s as in a fresh process.
    harness.clock.advance(mode.firstAnswer);
    EXPECT_TRUE(showsAnswer(harness, 3));
    harness.clock.advance(mode.period);
    // Card 3 is the last one, so the advance wraps round to card 1.
    EXPECT_TRUE(showsQuestion(harness, 1));
    harness.clock.advance(mode.period);
    EXPECT_TRUE(showsAnswer(harness, 1));
}

INSTANTIATE_TEST_SUITE_P(Modes, StrobeOtherCommands, ::testing::Values(Slow, Fast),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
