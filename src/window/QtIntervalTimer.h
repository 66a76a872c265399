#pragma once

#include "window/IntervalTimer.h"

#include <QTimer>

// Wraps QTimer, whose start() always restarts, so that enabling an enabled timer or setting
// its own interval again leaves the countdown running.
class QtIntervalTimer : public IntervalTimer {
    Q_OBJECT
public:
    explicit QtIntervalTimer(QObject *parent = nullptr);

    void setEnabled(bool enabled) override;
    bool isEnabled() const override;
    void setInterval(int milliseconds) override;
    int interval() const override;

private:
    QTimer timer_;
    int interval_ = 10000;
};

class QtTimerFactory : public TimerFactory {
public:
    IntervalTimer *createTimer(QObject *parent) override;
};
