#include "support/VirtualClock.h"

IntervalTimer *VirtualClock::createTimer(QObject *parent)
{
    auto *timer = new VirtualTimer(*this, parent);
    timers_.append(timer);
    return timer;
}

VirtualTimer *VirtualClock::nextDue(qint64 until) const
{
    VirtualTimer *next = nullptr;
    for (const QPointer<VirtualTimer> &timer : timers_) {
        if (!timer || !timer->isEnabled() || timer->due() > until)
            continue;
        if (!next || timer->due() < next->due() || (timer->due() == next->due() && timer->armedAt() < next->armedAt()))
            next = timer;
    }
    return next;
}

void VirtualClock::advance(qint64 milliseconds)
{
    const qint64 until = now_ + milliseconds;
    while (VirtualTimer *timer = nextDue(until)) {
        now_ = timer->due();
        timer->fire();
    }
    now_ = until;
}

VirtualTimer::VirtualTimer(VirtualClock &clock, QObject *parent)
    : IntervalTimer(parent)
    , clock_(clock)
{
}

void VirtualTimer::arm()
{
    due_ = clock_.now() + interval_;
    armedAt_ = clock_.nextSequence();
}

void VirtualTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled_)
        arm();
}

void VirtualTimer::setInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    if (enabled_)
        arm();
}

void VirtualTimer::fire()
{
    // The next countdown starts before the handler runs, so timers the handler arms fall due
    // after this one at the same instant.
    arm();
    deliverTick();
}
