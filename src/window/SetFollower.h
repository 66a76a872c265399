#pragma once

#include "study/CardOutcome.h"

#include <QObject>
#include <QString>

#include <functional>

class Dialogs;
class FileWatch;
class IntervalTimer;
class QLabel;
class TimerFactory;
namespace study {
class StudySession;
} // namespace study

// Keeps the set on display the set in its file. When another program changes the file (an
// editor's save, a sync tool's rename over it, an append), the set is read again with the card
// on display kept, and a short notice says so: a notice and not a box, so that studying and a
// running strobe go on. While the input or edit screen is up nothing is read again, so nothing
// typed is lost; the screen reads the set when it closes, and the notice comes then. A file
// that is gone, or replaced by something that is not a set file, leaves the no-set screen.
// Edit, Delete Flashcard and Add ask first whether the view is stale, and do not act on one.
class SetFollower : public QObject {
    Q_OBJECT
public:
    // What the follower has the window do.
    struct WindowSide {
        // Reads the set again (StudySession::readAgain) and shows what it came to.
        std::function<study::ReadAgainResult()> showSetReadAgain;
        // Leaves the set: the no-set screen.
        std::function<void()> showNoSet;
    };

    SetFollower(FileWatch &watch, const study::StudySession &session, Dialogs &dialogs, TimerFactory &timers,
                QLabel *notice, WindowSide window, QObject *parent);

    // The set in use as an absolute path, empty while there is none, and whether the input or
    // edit screen is up; told by the window each time its screen changes.
    void follow(const QString &setPath, bool typing);

    // Before a command acts on the card or set on display: false when the file is the one that
    // was read. Otherwise the set is read again (or left, when it is gone), the user is told,
    // and the command must not act.
    bool viewIsStale();

private:
    void onFileChanged();
    void check();
    // Shows the set as the file now has it and says what happened; false when there is no set
    // left to show.
    void catchUp(study::SetFileState state);
    void showNotice(const QString &text, bool untilNextSet);
    void hideNotice();
    QString setName() const;

    FileWatch &watch_;
    const study::StudySession &session_;
    Dialogs &dialogs_;
    QLabel *notice_;
    IntervalTimer *noticeTimer_;
    WindowSide window_;
    QString path_;
    bool typing_ = false;
    // The file changed while the input or edit screen was up.
    bool changedWhileTyping_ = false;
};
