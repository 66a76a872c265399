/*
 * Checks the same timer rules on a virtual clock that is moved by hand, where tick times can be
 * compared exactly, and on the Qt timer in real time, where only loose bounds are asserted. The
 * last group checks that a tick falling due while a message box is open waits until the handler
 * that opened the box has finished. A held tick needs the Qt event loop to run, so the virtual
 * cases call processEvents before they compare.
 */
#include "support/ScriptedDialogs.h"
#include "support/VirtualClock.h"
#include "window/ModalScope.h"
#include "window/QtDialogs.h"
#include "window/QtIntervalTimer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Records when each tick arrived, on the virtual clock.
struct TickLog {
    // Virtual time and timer name, in order of arrival, so both the moment and the sequence of
    // ticks can be checked.
    std::vector<std::pair<qint64, QString>> ticks;
    // The connection has no context object and lasts as long as the timer, so the log and the
    // clock must stay in place while ticks can come.
    void watch(VirtualClock &clock, IntervalTimer *timer, const QString &name)
    {
        QObject::connect(timer, &IntervalTimer::tick, [this, &clock, name] { ticks.emplace_back(clock.now(), name); });
    }
};

TEST(VirtualTimer, EnablingStartsAFreshCountdownAndTicksOncePerInterval)
{
    VirtualClock clock;
    QObject owner;
    IntervalTimer *timer = clock.createTimer(&owner);
    timer->setInterval(1000);
    TickLog log;
    log.watch(clock, timer, "t");

    clock.advance(5000); // disabled: nothing
    timer->setEnabled(true);
    // Enabled at 5000, the timer is due at 6000, 7000 and 8000; the 500 left over is too short for
    // a fourth tick.
    clock.advance(3500);
    ASSERT_EQ(log.ticks.size(), 3u);
    EXPECT_EQ(log.ticks[0].first, 6000);
    EXPECT_EQ(log.ticks[2].first, 8000);
}

TEST(VirtualTimer, EnablingAgainOrTheSameIntervalLeavesTheCountdown)
{
    VirtualClock clock;
    QObject owner;
    IntervalTimer *timer = clock.createTimer(&owner);
    timer->setInterval(1000);
    TickLog log;
    log.watch(clock, timer, "t");
    timer->setEnabled(true);
    clock.advance(600);
    // Both calls repeat what is already set. Had either restarted the countdown at 600, the tick
    // would be due at 1600 and the log still empty at 1000.
    timer->setEnabled(true);
    timer->setInterval(1000);
    clock.advance(400);
    ASSERT_EQ(log.ticks.size(), 1u);
    EXPECT_EQ(log.ticks[0].first, 1000);
}

TEST(VirtualTimer, NewIntervalOnAnEnabledTimerRestartsIt)
{
    VirtualClock clock;
    QObject owner;
    IntervalTimer *timer = clock.createTimer(&owner);
    timer->setInterval(1000);
    TickLog log;
    log.watch(clock, timer, "t");
    timer->setEnabled(true);
    clock.advance(600);
    timer->setInterval(2000);
    // The change at 600 starts a full countdown of 2000, due at 2600. The clock stops at 3200,
    // before the next one at 4600; the old countdown would have ticked at 1000.
    clock.advance(2600);
    ASSERT_EQ(log.ticks.size(), 1u);
    EXPECT_EQ(log.ticks[0].first, 2600);
}

TEST(VirtualTimer, DisablingCancelsTheCountdown)
{
    VirtualClock clock;
    QObject owner;
    IntervalTimer *timer = clock.createTimer(&owner);
    TickLog log;
    log.watch(clock, timer, "t");
    timer->setEnabled(true);
    // No interval is set, so the default one applies, and it has to be longer than 9999 for the
    // log to be empty here.
    clock.advance(9999);
    timer->setEnabled(false);
    clock.advance(50000);
    EXPECT_TRUE(log.ticks.empty());
}

TEST(VirtualTimer, TicksDueTogetherComeInDueOrderThenArmingOrder)
{
    VirtualClock clock;
    QObject owner;
    IntervalTimer *slow = clock.createTimer(&owner);
    IntervalTimer *fast = clock.createTimer(&owner);
    IntervalTimer *late = clock.createTimer(&owner);
    TickLog log;
    log.watch(clock, slow, "slow");
    log.watch(clock, fast, "fast");
    log.watch(clock, late, "late");
    slow->setInterval(300);
    fast->setInterval(100);
    late->setInterval(300);
    late->setEnabled(true); // armed first: its ties come first
    slow->setEnabled(true);
    fast->setEnabled(true);
    // fast is due at 100, 200 and 300, the other two at 300. Its third countdown is armed only at
    // 200, after late and slow were armed at 0, so it comes last of the three. The order of
    // creation plays no part.
    clock.advance(300);
    std::vector<QString> order;
    for (const auto &tick : log.ticks)
        order.push_back(tick.second);
    EXPECT_EQ(order, (std::vector<QString>{"fast", "fast", "late", "slow", "fast"}));
}

// The same rules on the real Qt wrapper, with short intervals.
class QtTimerTest : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so neither the timer's state nor the count
    // carries over.
    QtIntervalTimer timer;
    int ticks = 0;
    void SetUp() override
    {
        QObject::connect(&timer, &IntervalTimer::tick, [this] { ++ticks; });
    }
};

TEST_F(QtTimerTest, EnablingAnEnabledTimerDoesNotRestartIt)
{
    timer.setInterval(200);
    timer.setEnabled(true);
    QElapsedTimer elapsed;
    elapsed.start();
    // Re-enable and re-set the interval every 20 ms: a restart would keep the tick away.
    while (ticks == 0 && elapsed.elapsed() < 2000) {
        timer.setEnabled(true);
        timer.setInterval(200);
        QTest::qWait(20);
    }
    EXPECT_GE(ticks, 1);
    // If the calls in the loop restarted the countdown, no tick would come before the loop gives
    // up at 2000 ms. The bound of 1000 leaves a slow machine room beyond the expected 200.
    EXPECT_LT(elapsed.elapsed(), 1000);
}

TEST_F(QtTimerTest, NewIntervalRestartsAndDisablingStops)
{
    timer.setInterval(5000);
    timer.setEnabled(true);
    QTest::qWait(50);
    // The countdown of 5000 ms cannot end within this test, so ticks seen from here on come from
    // the new interval.
    timer.setInterval(50);
    EXPECT_TRUE(timer.isEnabled());
    // Room for about eight ticks; asking for two allows for late timers.
    QTest::qWait(400);
    EXPECT_GE(ticks, 2);
    timer.setEnabled(false);
    const int stoppedAt = ticks;
    QTest::qWait(200);
    EXPECT_EQ(ticks, stoppedAt);
}

TEST_F(QtTimerTest, ChangingTheIntervalOfADisabledTimerDoesNotStartIt)
{
    timer.setInterval(30);
    QTest::qWait(150);
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(ticks, 0);
}

// Closes the real modal box on screen after a while, as a user would.
void answerModalBoxAfter(int milliseconds, QMessageBox::StandardButton button)
{
    // Must be scheduled before the box opens, because the call that opens it blocks. The shot then
    // fires inside the box's own event loop, and does nothing if the active modal widget is no
    // message box.
    QTimer::singleShot(milliseconds, [button] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(button)->click();
    });
}

TEST(HeldTicks, TickDueWhileARealBoxIsOpenComesAfterTheHandlerEnds)
{
    QtDialogs dialogs;
    QtIntervalTimer timer;
    timer.setInterval(20);
    std::vector<std::string> events;
    QObject::connect(&timer, &IntervalTimer::tick, [&] {
        events.push_back("tick");
        // One tick is enough: a timer left running would add more during the wait and break the
        // exact comparison.
        timer.setEnabled(false);
    });

    // A handler that asks a question and goes on after the answer.
    auto handler = [&] {
        events.push_back("handler starts");
        // Due after 20 ms, while the box stays open for about 200, so the tick falls due in the
        // middle of the handler.
        timer.setEnabled(true);
        answerModalBoxAfter(200, QMessageBox::Yes);
        const MessageAnswer answer = dialogs.messageBox("Go on?", MessageButtons::YesNo, MessageIcon::Question);
        EXPECT_EQ(answer, MessageAnswer::Yes);
        events.push_back("handler ends");
    };
    QTimer::singleShot(0, handler);
    QTest::qWait(400);
    EXPECT_EQ(events, (std::vector<std::string>{"handler starts", "handler ends", "tick"}));
}

TEST(HeldTicks, VirtualTickDueWhileAScriptedBoxIsOpenComesAfterTheHandler)
{
    VirtualClock clock;
    ScriptedDialogs dialogs;
    QObject owner;
    IntervalTimer *timer = clock.createTimer(&owner);
    timer->setInterval(1000);
    std::vector<std::string> events;
    QObject::connect(timer, &IntervalTimer::tick, [&] { events.push_back("tick"); });
    timer->setEnabled(true);
    // The callback runs while the scripted box is open and takes the clock from 0 to 1500, past
    // the tick due at 1000.
    dialogs.expectMessage("Go on?", MessageButtons::YesNo, MessageIcon::Question, Dialogs::DefaultTitle,
                          MessageAnswer::Yes, [&] { clock.advance(1500); });

    dialogs.messageBox("Go on?", MessageButtons::YesNo, MessageIcon::Question);
    events.push_back("handler ends");
    // The held tick is delivered here; had it come during the box, it would stand before "handler
    // ends".
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"handler ends", "tick"}));
}

TEST(HeldTicks, TickOfATimerDisabledByTheHandlerIsDropped)
{
    VirtualClock clock;
    ScriptedDialogs dialogs;
    QObject owner;
    IntervalTimer *timer = clock.createTimer(&owner);
    int ticks = 0;
    QObject::connect(timer, &IntervalTimer::tick, [&] { ++ticks; });
    timer->setEnabled(true);
    dialogs.expectMessage("Stop?", MessageButtons::YesNo, MessageIcon::Question, Dialogs::DefaultTitle,
                          MessageAnswer::Yes, [&] { clock.advance(20000); });
    dialogs.messageBox("Stop?", MessageButtons::YesNo, MessageIcon::Question);
    // Has to come before the event loop runs, while the held tick is still undelivered.
    timer->setEnabled(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);
}

} // namespace
