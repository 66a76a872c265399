#include "platform/QtIntervalTimer.h"

QtIntervalTimer::QtIntervalTimer(QObject *parent)
    : IntervalTimer(parent)
{
    // A child, so that tests can watch the countdown itself.
    timer_.setParent(this);
    // Precise timers keep the order of due times between the strobe's three timers.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &QtIntervalTimer::deliverTick);
}

void QtIntervalTimer::startCountdown(int milliseconds)
{
    timer_.start(milliseconds);
}

void QtIntervalTimer::stopCountdown()
{
    timer_.stop();
}
