/*
 * Turns state changes into countdown starts and stops, and passes run-outs on as ticks, at once or
 * through ModalScope's queue.
 */
#include "platform/IntervalTimer.h"

#include "platform/ModalScope.h"

#include <QPointer>

void IntervalTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (enabled_)
        startCountdown(interval_);
    else
        stopCountdown();
}

void IntervalTimer::setInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    if (enabled_)
        startCountdown(interval_);
}

void IntervalTimer::deliverTick()
{
    if (!ModalScope::anyOpen()) {
        emit tick();
        return;
    }
    if (tickHeld_)
        return;
    tickHeld_ = true;
    // The timer may be destroyed while the delivery waits; the pointer then reads null.
    QPointer<IntervalTimer> self(this);
    ModalScope::deliverWhenIdle([self] {
        if (!self)
            return;
        // Cleared before the emit, so a box opened by a slot can hold back a new tick.
        self->tickHeld_ = false;
        if (self->isEnabled())
            emit self->tick();
    });
}
