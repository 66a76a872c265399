#include "window/QtIntervalTimer.h"

#include "window/ModalScope.h"

#include <QPointer>

QtIntervalTimer::QtIntervalTimer(QObject *parent)
    : IntervalTimer(parent)
{
    // Precise timers keep the order of due times between the strobe's three timers.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval_);
    connect(&timer_, &QTimer::timeout, this, &QtIntervalTimer::onTimeout);
}

void QtIntervalTimer::setEnabled(bool enabled)
{
    if (enabled == timer_.isActive())
        return;
    if (enabled)
        timer_.start(interval_);
    else
        timer_.stop();
}

bool QtIntervalTimer::isEnabled() const
{
    return timer_.isActive();
}

void QtIntervalTimer::setInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    if (timer_.isActive())
        timer_.start(interval_);
    else
        timer_.setInterval(interval_);
}

int QtIntervalTimer::interval() const
{
    return interval_;
}

void QtIntervalTimer::onTimeout()
{
    if (!ModalScope::anyOpen()) {
        emit tick();
        return;
    }
    // A box is open: its handler must finish before this tick. Ticks missed meanwhile are
    // one tick, as for a busy window.
    if (tickHeld_)
        return;
    tickHeld_ = true;
    QPointer<QtIntervalTimer> self(this);
    ModalScope::deliverWhenIdle([self] {
        if (self)
            self->deliverHeldTick();
    });
}

void QtIntervalTimer::deliverHeldTick()
{
    tickHeld_ = false;
    if (timer_.isActive())
        emit tick();
}

IntervalTimer *QtTimerFactory::createTimer(QObject *parent)
{
    return new QtIntervalTimer(parent);
}
