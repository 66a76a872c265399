#pragma once

#include "platform/TimerFactory.h"

// The real timers, on Qt's clock.
class QtTimerFactory : public TimerFactory {
public:
    IntervalTimer *createTimer(QObject *parent) override;
};
