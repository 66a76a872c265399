#pragma once

#include "support/WaitFor.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <string>

class QTimer;
class QWidget;

// Acts on a real modal box once it is open and the condition holds, polling as a user waits for
// a box to appear (a zero-delay call could run before the box exists). When that has not come to
// pass within the limit, the open modal box is closed with Escape's answer and the test fails
// naming what never happened; a box the action left open is closed the same way. A box that
// nobody answers cannot hang the test executable.
class ModalBoxWatch : public QObject {
    Q_OBJECT
public:
    ModalBoxWatch(
        std::string what, std::function<void(QWidget *)> act, std::function<bool()> condition = [] { return true; },
        std::chrono::milliseconds limit = PatientWait);
    ~ModalBoxWatch() override;
    ModalBoxWatch(const ModalBoxWatch &) = delete;
    ModalBoxWatch &operator=(const ModalBoxWatch &) = delete;

    bool acted() const { return acted_; }

private:
    void poll();
    void giveUp(QWidget *box, const std::string &failure);

    std::string what_;
    std::function<void(QWidget *)> act_;
    std::function<bool()> condition_;
    std::chrono::milliseconds limit_;
    QTimer *timer_;
    QDeadlineTimer deadline_;
    bool acted_ = false;
    QPointer<QWidget> actedOn_;
    bool gaveUp_ = false;
};
