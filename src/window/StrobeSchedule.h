#pragma once

#include <QObject>

class IntervalTimer;
class TimerFactory;

// The hands-free pace: the question, then the answer, then the next card, every 10 seconds
// (slow) or 2 seconds (fast). It owns its three timers and the mode that runs: Timer3 paces,
// Timer1 falls due for the reveal, Timer2 for the advance. The periods stay when a mode stops,
// so the next mode's first pacer tick comes after the period last set.
class StrobeSchedule : public QObject {
    Q_OBJECT
public:
    enum class Mode { Off, Slow, Fast };

    StrobeSchedule(TimerFactory &timers, QObject *parent);

    Mode mode() const { return mode_; }
    bool running() const { return mode_ != Mode::Off; }
    void start(Mode mode);
    void stop();

    IntervalTimer *pacer() const { return pacer_; }

signals:
    void revealDue();
    void advanceDue();

private:
    void onPacerTick();
    void onRevealTick();
    void onAdvanceTick();
    int period() const;
    void setPeriods(int milliseconds);

    Mode mode_ = Mode::Off;
    IntervalTimer *revealTimer_;
    IntervalTimer *advanceTimer_;
    IntervalTimer *pacer_;
};
