#pragma once

#include <QObject>

// An interval timer with the rules the strobe relies on:
// 1. enabling a disabled timer starts a fresh countdown of its interval;
// 2. enabling an enabled timer, or setting the interval it already has, leaves the countdown;
// 3. a different interval on an enabled timer restarts the countdown with it;
// 4. it ticks once per interval until disabled, and no tick of a disabled timer arrives;
// 5. ticks falling due together arrive in the order of their due times.
class IntervalTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;

signals:
    void tick();

protected:
    // Called by a timer whose interval has run out. While a modal box is open the tick is held
    // back until the handler that opened the box has ended, then delivered if the timer is
    // still enabled; ticks missed meanwhile are one tick, as for a busy window.
    void deliverTick();

private:
    bool tickHeld_ = false;
};

// Makes the window's timers; the real one runs on Qt's clock, the tests' one on a virtual clock.
class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual IntervalTimer *createTimer(QObject *parent) = 0;
};
