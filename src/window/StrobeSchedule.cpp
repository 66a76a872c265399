#include "window/StrobeSchedule.h"

#include "platform/IntervalTimer.h"
#include "platform/TimerFactory.h"

namespace {

constexpr int SlowPeriod = 10000;
constexpr int FastPeriod = 2000;

IntervalTimer *makeTimer(TimerFactory &timers, QObject *parent, const char *name)
{
    IntervalTimer *timer = timers.createTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(10000);
    timer->setEnabled(false);
    return timer;
}

} // namespace

StrobeSchedule::StrobeSchedule(TimerFactory &timers, QObject *parent)
    : QObject(parent)
    , revealTimer_(makeTimer(timers, parent, "Timer1"))
    , advanceTimer_(makeTimer(timers, parent, "Timer2"))
    , pacer_(makeTimer(timers, parent, "Timer3"))
{
    connect(pacer_, &IntervalTimer::tick, this, &StrobeSchedule::onPacerTick);
    connect(revealTimer_, &IntervalTimer::tick, this, &StrobeSchedule::onRevealTick);
    connect(advanceTimer_, &IntervalTimer::tick, this, &StrobeSchedule::onAdvanceTick);
}

void StrobeSchedule::start(Mode mode)
{
    mode_ = mode;
    // With whatever period the pacer has: the one the last mode left.
    pacer_->setEnabled(true);
}

void StrobeSchedule::stop()
{
    mode_ = Mode::Off;
    revealTimer_->setEnabled(false);
    advanceTimer_->setEnabled(false);
    pacer_->setEnabled(false);
}

int StrobeSchedule::period() const
{
    return mode_ == Mode::Fast ? FastPeriod : SlowPeriod;
}

void StrobeSchedule::setPeriods(int milliseconds)
{
    pacer_->setInterval(milliseconds);
    revealTimer_->setInterval(milliseconds);
    advanceTimer_->setInterval(milliseconds);
}

// The pacer arms the reveal whenever it is idle. The slow periods are set before the reveal is
// armed and the fast ones after it, so a mode started after the other one starts at the pace
// that one left.
void StrobeSchedule::onPacerTick()
{
    if (mode_ == Mode::Slow)
        setPeriods(SlowPeriod);
    revealTimer_->setEnabled(true);
    if (mode_ == Mode::Fast)
        setPeriods(FastPeriod);
}

// The answer is shown: the advance comes one period later.
void StrobeSchedule::onRevealTick()
{
    emit revealDue();
    if (!running())
        return;
    revealTimer_->setEnabled(false);
    advanceTimer_->setInterval(period());
    advanceTimer_->setEnabled(true);
}

// The next question is shown: the reveal comes one period later.
void StrobeSchedule::onAdvanceTick()
{
    emit advanceDue();
    if (!running())
        return;
    revealTimer_->setEnabled(true);
    revealTimer_->setInterval(period());
    advanceTimer_->setEnabled(false);
}
