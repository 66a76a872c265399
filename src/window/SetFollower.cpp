/*
 * Reads a set again when its file has changed and tells the user by a notice or a box. follow()
 * points the watch at the set's path and records whether the user is typing; a report from the
 * watch passes through onFileChanged() to check(). Both check() and viewIsStale() ask the session
 * for the file's state and leave the rest to catchUp(), which has the window show the result.
 * While the user types, check() only raises a flag, which follow() turns into a notice when typing
 * ends.
 */
#include "window/SetFollower.h"

#include "platform/Dialogs.h"
#include "platform/FileWatch.h"
#include "platform/IntervalTimer.h"
#include "platform/ModalScope.h"
#include "platform/SetFileText.h"
#include "platform/TimerFactory.h"
#include "study/StudySession.h"

#include <QLabel>
#include <QPointer>

namespace {

// Long enough to be read, short enough not to linger over the next cards.
constexpr int NoticeMilliseconds = 10000;

} // namespace

// The watch, session and dialogs are held by reference and must outlive the follower; the label is
// used without a null check.
SetFollower::SetFollower(FileWatch &watch, const study::StudySession &session, Dialogs &dialogs, TimerFactory &timers,
                         QLabel *notice, WindowSide window, QObject *parent)
    : QObject(parent)
    , watch_(watch)
    , session_(session)
    , dialogs_(dialogs)
    , notice_(notice)
    , noticeTimer_(timers.createTimer(this))
    , window_(std::move(window))
{
    noticeTimer_->setObjectName(QStringLiteral("tmrNotice"));
    noticeTimer_->setInterval(NoticeMilliseconds);
    connect(noticeTimer_, &IntervalTimer::tick, this, &SetFollower::hideNotice);
}

void SetFollower::follow(const QString &setPath, bool typing)
{
    if (setPath != path_) {
        path_ = setPath;
        // A change flagged for the old path must not be announced under the new set's name.
        changedWhileTyping_ = false;
        // Another set, or the same one opened again: what was said of the last one is over.
        if (!path_.isEmpty())
            hideNotice();
        watch_.follow(path_, [this] { onFileChanged(); });
    }
    // Worked out before typing_ is overwritten. typing_ must in turn be false before
    // onFileChanged() runs below, or check() would just flag the change again.
    const bool screenClosed = typing_ && !typing;
    typing_ = typing;
    if (screenClosed && !path_.isEmpty()) {
        // Closing the screen read the set again, with the other program's change.
        if (changedWhileTyping_)
            showNotice(tr("The set file %1 was changed by another program while you typed; the set has been read "
                          "again.")
                           .arg(setName()),
                       false);
        changedWhileTyping_ = false;
        // A change since that reading is caught up with once the window is done closing it.
        onFileChanged();
    }
}

bool SetFollower::viewIsStale()
{
    if (path_.isEmpty())
        return false;
    const study::SetFileState state = session_.fileState();
    if (state == study::SetFileState::AsRead)
        return false;
    // Taken first, because catchUp() may have the window leave the set this name comes from.
    const QString name = setName();
    catchUp(state);
    dialogs_.messageBox(tr("The set file %1 was changed by another program since it was read, so nothing was done. "
                           "The set on display is now what the file holds: look at it and choose the command again.")
                            .arg(name),
                        MessageButtons::Ok, MessageIcon::Information, tr("Set Changed"));
    return true;
}

// Never inside a handler that has a box open: the window is changed only between handlers.
void SetFollower::onFileChanged()
{
    // Delivery can come after the follower is destroyed; the QPointer is null by then and the call
    // is dropped.
    QPointer<SetFollower> self(this);
    ModalScope::deliverWhenIdle([self] {
        if (self)
            self->check();
    });
}

void SetFollower::check()
{
    if (path_.isEmpty())
        return;
    // The state is asked afresh at delivery, so a report about a file that still is as it was read
    // changes nothing.
    const study::SetFileState state = session_.fileState();
    if (state == study::SetFileState::AsRead)
        return;
    if (typing_) {
        changedWhileTyping_ = true;
        return;
    }
    catchUp(state);
}

void SetFollower::catchUp(study::SetFileState state)
{
    const QString name = setName();
    switch (state) {
    case study::SetFileState::AsRead:
        return;
    case study::SetFileState::Gone:
        // The window leaves the set before the notice goes up. Passing true keeps the notice
        // without a countdown, until follow() is given another set's path.
        window_.showNoSet();
        showNotice(tr("The set file %1 is gone: another program moved, renamed or deleted it. Open it again once it "
                      "is back.")
                       .arg(name),
                   true);
        return;
    case study::SetFileState::NotASetFile:
        window_.showNoSet();
        showNotice(tr("The set file %1 was replaced by a folder or a special file, which is no set. Open it again "
                      "once it is a set file.")
                       .arg(name),
                   true);
        return;
    case study::SetFileState::Changed:
        break;
    }
    // Only Changed gets this far; the other states have returned without a new reading.
    const study::ReadAgainResult result = window_.showSetReadAgain();
    switch (result.outcome) {
    case study::ReadAgainResult::Outcome::Unreadable:
        window_.showNoSet();
        showNotice(tr("The set file %1 was changed by another program and cannot be read now. Open it again once it "
                      "can be read.")
                       .arg(name),
                   true);
        return;
    case study::ReadAgainResult::Outcome::Empty:
        showNotice(tr("The set file %1 was changed by another program and holds no flashcard now.").arg(name), false);
        return;
    case study::ReadAgainResult::Outcome::FirstCard:
    case study::ReadAgainResult::Outcome::CardKept:
        break;
    }
    // Tested before FirstCard, so when both hold only the early stop is told: with 12 records the
    // notice says reading stopped after flashcard 12.
    if (result.stoppedAtBlankLine)
        showNotice(tr("The set file %1 was changed by another program and has been read again; reading stopped after "
                      "flashcard %2 at a blank line or a flashcard without a question.")
                       .arg(name)
                       .arg(result.records),
                   false);
    else if (result.outcome == study::ReadAgainResult::Outcome::FirstCard)
        showNotice(tr("The set file %1 was changed by another program and has been read again; the flashcard on "
                      "display is no longer in it, so the set starts again at flashcard 1.")
                       .arg(name),
                   false);
    else
        showNotice(tr("The set file %1 was changed by another program and has been read again.").arg(name), false);
}

void SetFollower::showNotice(const QString &text, bool untilNextSet)
{
    notice_->setText(text);
    notice_->setVisible(true);
    // Switched off first so that an earlier notice's countdown cannot cut this one short: a text
    // that replaces another after 7 seconds still gets its full 10.
    noticeTimer_->setEnabled(false);
    if (!untilNextSet)
        noticeTimer_->setEnabled(true);
}

void SetFollower::hideNotice()
{
    // The timer ticks repeatedly, so it is switched off here to make each countdown end after one
    // tick.
    noticeTimer_->setEnabled(false);
    notice_->setVisible(false);
}

QString SetFollower::setName() const
{
    return fileNameFromDisk(session_.setFileName());
}
