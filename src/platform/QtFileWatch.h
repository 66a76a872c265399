#pragma once

#include "platform/FileWatch.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// The file watch on Qt's file system watcher (inotify on Linux). It watches the file and its
// folder: a sync tool or an editor that saves by renaming a new file over the old one leaves
// the old file's watch with a file that is gone, and only the folder hears of the new one; the
// file's own watch is then set again on the new file. Changes are passed on once nothing has
// changed for a hundredth of a second, and at least twice a second while the file keeps
// changing.
class QtFileWatch : public QObject, public FileWatch {
    Q_OBJECT
public:
    explicit QtFileWatch(QObject *parent = nullptr);

    void follow(const QString &path, std::function<void()> changed) override;

private:
    void onSomethingChanged();
    void watchFileAgain();
    void passOn();

    QFileSystemWatcher watcher_;
    QString path_;
    std::function<void()> changed_;
    // Restarted by each change: passes on once the burst is over.
    QTimer quiet_;
    // Started by the first change of a burst: passes on even if the burst never ends.
    QTimer longest_;
};
