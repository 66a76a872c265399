#pragma once

class IntervalTimer;
class QObject;

// Makes the window's timers; the real one runs on Qt's clock, the tests' one on a virtual clock.
class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual IntervalTimer *createTimer(QObject *parent) = 0;
};
