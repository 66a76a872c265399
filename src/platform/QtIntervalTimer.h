#pragma once

#include "platform/IntervalTimer.h"

#include <QTimer>

// Runs the countdowns on QTimer. QTimer::start() always restarts; the base class calls it
// only where a countdown must start afresh.
class QtIntervalTimer : public IntervalTimer {
    Q_OBJECT
public:
    explicit QtIntervalTimer(QObject *parent = nullptr);

protected:
    void startCountdown(int milliseconds) override;
    void stopCountdown() override;

private:
    QTimer timer_;
};
