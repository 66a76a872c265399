#pragma once

#include "platform/IntervalTimer.h"
#include "platform/TimerFactory.h"

#include <QList>
#include <QPointer>

class VirtualTimer;

// Runs the window's timers on a clock that only moves when the test says so. Due ticks fire
// in the order of their due times, ties in the order the timers were armed. A tick that falls
// due while a box is open is held back like the real timer's.
class VirtualClock : public TimerFactory {
public:
    IntervalTimer *createTimer(QObject *parent) override;

    void advance(qint64 milliseconds);
    qint64 now() const { return now_; }

private:
    friend class VirtualTimer;
    quint64 nextSequence() { return ++sequence_; }
    VirtualTimer *nextDue(qint64 until) const;

    qint64 now_ = 0;
    quint64 sequence_ = 0;
    QList<QPointer<VirtualTimer>> timers_;
};

class VirtualTimer : public IntervalTimer {
    Q_OBJECT
public:
    VirtualTimer(VirtualClock &clock, QObject *parent);

    qint64 due() const { return due_; }
    quint64 armedAt() const { return armedAt_; }
    void fire();

protected:
    void startCountdown(int milliseconds) override;
    void stopCountdown() override {}

private:
    VirtualClock &clock_;
    qint64 due_ = 0;
    quint64 armedAt_ = 0;
};
