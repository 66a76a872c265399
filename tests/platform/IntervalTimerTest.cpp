/*
 * Puts timers through the same rules on a virtual clock, where time moves when a test advances it,
 * and on the Qt timer, where the inner QTimer and the count of countdown starts are inspected
 * instead of elapsed time. The fixtures record ticks, so a test enables a timer, lets time or the
 * event loop run and compares the record. The HeldTicks tests open a dialog between the countdown
 * and its tick: a tick falling due then must wait until the handler has ended and the event loop
 * runs again.
 */
#include "platform/ModalScope.h"
#include "platform/QtDialogs.h"
#include "platform/QtIntervalTimer.h"
#include "support/ModalBoxWatch.h"
#include "support/ScriptedDialogs.h"
#include "support/VirtualClock.h"
#include "support/WaitFor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Timers on a virtual clock, with the time and name of every tick they gave.
class VirtualClockTimers : public ::testing::Test {
protected:
    IntervalTimer *makeTimer(const QString &name, int interval)
    {
        IntervalTimer *timer = clock.createTimer(&owner);
        timer->setInterval(interval);
        // The name is captured by value because ticks arrive long after this call has returned.
        QObject::connect(timer, &IntervalTimer::tick, [this, name] { ticks.emplace_back(clock.now(), name); });
        return timer;
    }

    std::vector<QString> tickNames() const
    {
        std::vector<QString> names;
        for (const auto &tick : ticks)
            names.push_back(tick.second);
        return names;
    }

    VirtualClock clock;
    // Declared after the clock and so destroyed before it: anything parented to the owner goes
    // while the clock still exists.
    QObject owner;
    std::vector<std::pair<qint64, QString>> ticks;
};

TEST_F(VirtualClockTimers, EnablingStartsAFreshCountdownAndTicksOncePerInterval)
{
    IntervalTimer *timer = makeTimer("t", 1000);
    clock.advance(5000); // disabled: nothing
    timer->setEnabled(true);
    clock.advance(3500);
    // Enabled at 5000, the timer is due at 6000, 7000 and 8000. The clock stops at 8500, halfway
    // through a fourth countdown.
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks[0].first, 6000);
    EXPECT_EQ(ticks[2].first, 8000);
}

TEST_F(VirtualClockTimers, EnablingAgainOrTheSameIntervalLeavesTheCountdown)
{
    IntervalTimer *timer = makeTimer("t", 1000);
    timer->setEnabled(true);
    clock.advance(600);
    // Neither repeated call may touch the running countdown: 600 + 400 reaches the first due time
    // of 1000. A restart here would move it to 1600 and leave the record empty.
    timer->setEnabled(true);
    timer->setInterval(1000);
    clock.advance(400);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].first, 1000);
}

TEST_F(VirtualClockTimers, NewIntervalOnAnEnabledTimerRestartsIt)
{
    IntervalTimer *timer = makeTimer("t", 1000);
    timer->setEnabled(true);
    clock.advance(600);
    // The 600 ms already run are forgotten: the new countdown is due at 600 + 2000 = 2600. Had
    // they counted, the tick would have come at 2000.
    timer->setInterval(2000);
    clock.advance(2600);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].first, 2600);
}

TEST_F(VirtualClockTimers, DisablingCancelsTheCountdown)
{
    IntervalTimer *timer = makeTimer("t", 10000);
    timer->setEnabled(true);
    // One millisecond short of the tick. The advance after disabling would cover five due times if
    // the timer still ran.
    clock.advance(9999);
    timer->setEnabled(false);
    clock.advance(50000);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(VirtualClockTimers, TicksDueTogetherComeInDueOrderThenArmingOrder)
{
    IntervalTimer *slow = makeTimer("slow", 300);
    IntervalTimer *fast = makeTimer("fast", 100);
    IntervalTimer *late = makeTimer("late", 300);
    late->setEnabled(true); // armed first: its ties come first
    slow->setEnabled(true);
    fast->setEnabled(true);
    clock.advance(300);
    // At 300 all three are due. Late and slow were armed at 0, while fast was armed again at 200
    // for its third tick, so fast comes last in the tie. The order of creation plays no part.
    EXPECT_EQ(tickNames(), (std::vector<QString>{"fast", "fast", "late", "slow", "fast"}));
}

// The same rules on the real Qt wrapper. Its countdown is a QTimer, watched here through its
// state and its timeouts, never through the time a test takes.
class CountingQtTimer : public QtIntervalTimer {
public:
    int countdownsStarted = 0;

protected:
    // Counts restarts as well as the first start, then hands over to the base class so that the
    // real QTimer still runs.
    void startCountdown(int milliseconds) override
    {
        ++countdownsStarted;
        QtIntervalTimer::startCountdown(milliseconds);
    }
};

class QtTimerTest : public ::testing::Test {
protected:
    CountingQtTimer timer;
    int ticks = 0;
    void SetUp() override
    {
        QObject::connect(&timer, &IntervalTimer::tick, [this] { ++ticks; });
    }
    // The wrapper keeps its QTimer as a child object, which gives tests a way in without an
    // accessor. The result is null if there is no such child.
    QTimer *countdown() { return timer.findChild<QTimer *>(); }
};

TEST_F(QtTimerTest, EnablingAnEnabledTimerDoesNotRestartIt)
{
    timer.setInterval(200);
    timer.setEnabled(true);
    timer.setEnabled(true);
    timer.setInterval(200);
    EXPECT_EQ(timer.countdownsStarted, 1);
    ASSERT_NE(countdown(), nullptr);
    EXPECT_TRUE(countdown()->isActive());
    EXPECT_EQ(countdown()->interval(), 200);
}

TEST_F(QtTimerTest, NewIntervalRestartsTicksRepeatAndDisablingStops)
{
    timer.setInterval(60000);
    timer.setEnabled(true);
    // The first countdown of a minute is far too long to supply the two ticks awaited below, so
    // they show that the new interval took over. The start count of 2 is the enabling plus this
    // restart.
    timer.setInterval(5);
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_EQ(timer.countdownsStarted, 2);
    EXPECT_EQ(countdown()->interval(), 5);
    ASSERT_TRUE(waitFor("two ticks of a 5 ms timer", [this] { return ticks >= 2; }));
    timer.setEnabled(false);
    EXPECT_FALSE(countdown()->isActive());
    const int stoppedAt = ticks;
    // Gives a timeout that might already be queued its chance to arrive; even then the count must
    // stay as it was.
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, stoppedAt);
}

TEST_F(QtTimerTest, ChangingTheIntervalOfADisabledTimerDoesNotStartIt)
{
    timer.setInterval(30);
    EXPECT_FALSE(timer.isEnabled());
    // The QTimer is there before the timer is ever enabled, so it can be examined while idle.
    EXPECT_FALSE(countdown()->isActive());
    EXPECT_EQ(timer.countdownsStarted, 0);
}

// Answers the real modal box on screen once the given condition holds, as a user would.
TEST(HeldTicks, TickDueWhileARealBoxIsOpenComesAfterTheHandlerEnds)
{
    QtDialogs dialogs;
    QtIntervalTimer timer;
    timer.setInterval(20);
    std::vector<std::string> events;
    QObject::connect(&timer, &IntervalTimer::tick, [&] {
        events.push_back("tick");
        // Disabling on the first tick keeps the 20 ms timer from adding more entries to a list
        // that is compared as a whole.
        timer.setEnabled(false);
    });
    // The countdown running out while the box is open is what the box waits for.
    int countdownsRunOut = 0;
    // Listens to the inner QTimer, not to tick: the tick is held back while the box is open, so a
    // box waiting for it would never be answered.
    QObject::connect(timer.findChild<QTimer *>(), &QTimer::timeout, [&] { ++countdownsRunOut; });

    // A handler that asks a question and goes on after the answer.
    auto handler = [&] {
        events.push_back("handler starts");
        timer.setEnabled(true);
        // Has to exist before messageBox is called, since that call does not return until the box
        // is answered.
        const ModalBoxWatch user(
            "the countdown to run out while the box is open",
            [](QWidget *box) { qobject_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click(); },
            [&] { return countdownsRunOut > 0; });
        const MessageAnswer answer = dialogs.messageBox("Go on?", MessageButtons::YesNo, MessageIcon::Question);
        EXPECT_EQ(answer, MessageAnswer::Yes);
        events.push_back("handler ends");
    };
    // Starts the handler from the event loop, so that its end returns control to the loop that can
    // then deliver the held tick.
    QTimer::singleShot(0, handler);
    ASSERT_TRUE(waitFor("the handler to end and the tick held back meanwhile", [&] { return events.size() >= 3; }));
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
    // The clock moves to 1500 while the scripted box is open, so the tick due at 1000 falls inside
    // the box.
    dialogs.expectMessage("Go on?", MessageButtons::YesNo, MessageIcon::Question, Dialogs::DefaultTitle,
                          MessageAnswer::Yes, [&] { clock.advance(1500); });

    dialogs.messageBox("Go on?", MessageButtons::YesNo, MessageIcon::Question);
    events.push_back("handler ends");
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
    // The held tick has not been delivered yet, as no events were processed since the box closed.
    // Disabling must discard it, or the next line would bring it.
    timer->setEnabled(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);
}

} // namespace
