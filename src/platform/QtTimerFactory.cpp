/*
 * Makes timers on the heap; without a parent, the caller deletes them.
 */
#include "platform/QtTimerFactory.h"

#include "platform/QtIntervalTimer.h"

IntervalTimer *QtTimerFactory::createTimer(QObject *parent)
{
    return new QtIntervalTimer(parent);
}
