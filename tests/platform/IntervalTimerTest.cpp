#include "platform/ModalScope.h"
#include "platform/QtDialogs.h"
#include "platform/QtIntervalTimer.h"
#include "support/ScriptedDialogs.h"
#include "support/VirtualClock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Timers on a virtual clock, with the time and name of every tick they gave.
class VirtualClockTimers : public ::testing::Test {
protected:
    IntervalTimer *makeTimer(const QString &name, int interval)
    {
        IntervalTimer *timer = clock.createTimer(&owner);
        timer->setInterval(interval);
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
    QObject owner;
    std::vector<std::pair<qint64, QString>> ticks;
};

TEST_F(VirtualClockTimers, EnablingStartsAFreshCountdownAndTicksOncePerInterval)
{
    IntervalTimer *timer = makeTimer("t", 1000);
    clock.advance(5000); // disabled: nothing
    timer->setEnabled(true);
    clock.advance(3500);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks[0].first, 6000);
    EXPECT_EQ(ticks[2].first, 8000);
}

TEST_F(VirtualClockTimers, EnablingAgainOrTheSameIntervalLeavesTheCountdown)
{
    IntervalTimer *timer = makeTimer("t", 1000);
    timer->setEnabled(true);
    clock.advance(600);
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
    timer->setInterval(2000);
    clock.advance(2600);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].first, 2600);
}

TEST_F(VirtualClockTimers, DisablingCancelsTheCountdown)
{
    IntervalTimer *timer = makeTimer("t", 10000);
    timer->setEnabled(true);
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
    EXPECT_EQ(tickNames(), (std::vector<QString>{"fast", "fast", "late", "slow", "fast"}));
}

// The same rules on the real Qt wrapper, with short intervals.
class QtTimerTest : public ::testing::Test {
protected:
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
    while (ticks == 0 && elapsed.elapsed() < 4000) {
        timer.setEnabled(true);
        timer.setInterval(200);
        QTest::qWait(20);
    }
    EXPECT_GE(ticks, 1);
    EXPECT_LT(elapsed.elapsed(), 1500);
}

TEST_F(QtTimerTest, NewIntervalRestartsAndDisablingStops)
{
    timer.setInterval(5000);
    timer.setEnabled(true);
    QTest::qWait(50);
    timer.setInterval(50);
    EXPECT_TRUE(timer.isEnabled());
    // Without a restart the next tick would be seconds away.
    EXPECT_TRUE(QTest::qWaitFor([this] { return ticks >= 2; }, 3000));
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
        timer.setEnabled(false);
    });

    // A handler that asks a question and goes on after the answer.
    auto handler = [&] {
        events.push_back("handler starts");
        timer.setEnabled(true);
        answerModalBoxAfter(200, QMessageBox::Yes);
        const MessageAnswer answer = dialogs.messageBox("Go on?", MessageButtons::YesNo, MessageIcon::Question);
        EXPECT_EQ(answer, MessageAnswer::Yes);
        events.push_back("handler ends");
    };
    QTimer::singleShot(0, handler);
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.size() >= 3; }, 5000));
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
    timer->setEnabled(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);
}

} // namespace
