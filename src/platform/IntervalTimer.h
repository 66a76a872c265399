#pragma once

#include <QObject>

// An interval timer with the rules the strobe relies on:
// 1. enabling a disabled timer starts a fresh countdown of its interval;
// 2. enabling an enabled timer, or setting the interval it already has, leaves the countdown;
// 3. a different interval on an enabled timer restarts the countdown with it;
// 4. it ticks once per interval until disabled, and no tick of a disabled timer arrives;
// 5. ticks falling due together arrive in the order of their due times.
// Rules 1 to 3 are kept here; a clock only starts and stops countdowns, and calls deliverTick()
// each time one runs out (rules 4 and 5 are the clock's).
class IntervalTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setInterval(int milliseconds);
    int interval() const { return interval_; }

signals:
    void tick();

protected:
    // A fresh countdown of the given length, replacing any running one, repeating until
    // stopped.
    virtual void startCountdown(int milliseconds) = 0;
    virtual void stopCountdown() = 0;

    // Called by a timer whose interval has run out. While a modal box is open the tick is held
    // back until the handler that opened the box has ended, then delivered if the timer is
    // still enabled; ticks missed meanwhile are one tick, as for a busy window.
    void deliverTick();

private:
    bool enabled_ = false;
    int interval_ = 10000;
    bool tickHeld_ = false;
};
