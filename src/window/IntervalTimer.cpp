/*
 * Turns a run-out interval into a tick signal, directly or through a single callback queued with
 * ModalScope.
 */
#include "window/IntervalTimer.h"

#include "window/ModalScope.h"

#include <QPointer>

void IntervalTimer::deliverTick()
{
    if (!ModalScope::anyOpen()) {
        emit tick();
        return;
    }
    if (tickHeld_)
        return;
    tickHeld_ = true;
    QPointer<IntervalTimer> self(this);
    ModalScope::deliverWhenIdle([self] {
        if (!self)
            return;
        // Cleared before the emit, so a tick held during it queues anew.
        self->tickHeld_ = false;
        if (self->isEnabled())
            emit self->tick();
    });
}
