/*
 * Polls on a timer in two phases: first until a modal box is open and the condition holds, then
 * until the box acted on is gone. One deadline, started at construction, covers both phases. The
 * polling needs a running event loop, which a modal box's own exec provides.
 */
#include "support/ModalBoxWatch.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

ModalBoxWatch::ModalBoxWatch(std::string what, std::function<void(QWidget *)> act, std::function<bool()> condition,
                             std::chrono::milliseconds limit)
    : what_(std::move(what))
    , act_(std::move(act))
    , condition_(std::move(condition))
    , limit_(limit)
    , timer_(new QTimer(this))
    , deadline_(limit)
{
    timer_->setInterval(1);
    connect(timer_, &QTimer::timeout, this, &ModalBoxWatch::poll);
    timer_->start();
}

ModalBoxWatch::~ModalBoxWatch()
{
    // After giving up the failure has already been reported, so it is not added twice.
    if (!acted_ && !gaveUp_)
        ADD_FAILURE() << "no modal box for " << what_ << " was ever acted on";
}

void ModalBoxWatch::poll()
{
    if (acted_) {
        // Watched until the action's box is gone: an action that failed half-way may leave it open.
        if (!actedOn_ || !actedOn_->isVisible())
            timer_->stop();
        else if (deadline_.hasExpired())
            giveUp(actedOn_, "the box for " + what_ + " to close");
        return;
    }
    QWidget *box = QApplication::activeModalWidget();
    if (box && condition_()) {
        // Set before acting: an action that runs an event loop lets the timer poll again, and must
        // not be repeated.
        acted_ = true;
        actedOn_ = box;
        act_(box);
        return;
    }
    if (deadline_.hasExpired())
        giveUp(box, what_);
}

void ModalBoxWatch::giveUp(QWidget *box, const std::string &awaited)
{
    timer_->stop();
    gaveUp_ = true;
    ADD_FAILURE() << "waited " << limit_.count() << " ms for " << awaited << ", which never happened";
    // The box would otherwise wait for an answer for ever.
    if (auto *dialog = qobject_cast<QDialog *>(box))
        dialog->reject();
}
