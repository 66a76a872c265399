/*
 * Passes each timeout of a QTimer on through deliverTick(). The period is kept in interval_, while
 * whether the timer runs is asked of the QTimer itself, so no second flag has to be kept in step.
 */
#include "window/QtIntervalTimer.h"


QtIntervalTimer::QtIntervalTimer(QObject *parent)
    : IntervalTimer(parent)
{
    // Precise timers keep the order of due times between the strobe's three timers.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval_);
    connect(&timer_, &QTimer::timeout, this, &QtIntervalTimer::deliverTick);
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
    // A new interval starts a running countdown afresh: going from 10000 to 2000 after nine
    // seconds waits two more. A stopped timer takes the value and stays stopped.
    if (timer_.isActive())
        timer_.start(interval_);
    else
        timer_.setInterval(interval_);
}

int QtIntervalTimer::interval() const
{
    return interval_;
}

IntervalTimer *QtTimerFactory::createTimer(QObject *parent)
{
    return new QtIntervalTimer(parent);
}
