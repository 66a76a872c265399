/*
 * Moves virtual time from one due tick to the next, firing each timer at its own due time, then on
 * to the end of the requested span.
 */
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
        // A timer deleted by its parent leaves a null QPointer here, and a stopped one keeps its
        // old due time, so both must be passed over.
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
    // Searched afresh after each tick, as handlers may arm or stop timers. Advancing 100 ms from 0
    // with a 40 ms timer ticks at 40 and 80 and leaves it due at 120.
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

void VirtualTimer::startCountdown(int milliseconds)
{
    due_ = clock_.now() + milliseconds;
    armedAt_ = clock_.nextSequence();
}

void VirtualTimer::fire()
{
    // The next countdown starts before the handler runs, so timers the handler arms fall due
    // after this one at the same instant.
    startCountdown(interval());
    deliverTick();
}
