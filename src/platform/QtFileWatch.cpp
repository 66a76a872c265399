#include "platform/QtFileWatch.h"

#include <QFileInfo>

namespace {

// A save is a few calls in a row, microseconds apart; this long without one means it is done.
// Short, since the user waits for it on top of reading the set.
constexpr int QuietMilliseconds = 10;
// A file written many times a second is still read again this often.
constexpr int LongestMilliseconds = 500;

} // namespace

QtFileWatch::QtFileWatch(QObject *parent)
    : QObject(parent)
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(QuietMilliseconds);
    longest_.setSingleShot(true);
    longest_.setInterval(LongestMilliseconds);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &QtFileWatch::onSomethingChanged);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &QtFileWatch::onSomethingChanged);
    connect(&quiet_, &QTimer::timeout, this, &QtFileWatch::passOn);
    connect(&longest_, &QTimer::timeout, this, &QtFileWatch::passOn);
}

void QtFileWatch::follow(const QString &path, std::function<void()> changed)
{
    if (path == path_) {
        changed_ = std::move(changed);
        return;
    }
    quiet_.stop();
    longest_.stop();
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    path_ = path;
    changed_ = std::move(changed);
    if (path_.isEmpty())
        return;
    const QString folder = QFileInfo(path_).absolutePath();
    if (QFileInfo(folder).isDir())
        watcher_.addPath(folder);
    watchFileAgain();
}

void QtFileWatch::onSomethingChanged()
{
    // The file may be a new one now: its watch goes on the file that has the name.
    watchFileAgain();
    quiet_.start();
    if (!longest_.isActive())
        longest_.start();
}

// Only an ordinary file is watched: the watch itself never opens the file, but nothing else
// at the name is a set.
void QtFileWatch::watchFileAgain()
{
    const QFileInfo file(path_);
    if (watcher_.files().contains(path_)) {
        if (!file.isFile())
            watcher_.removePath(path_);
        // The watch follows the file it was set on; after a rename over the name it would
        // follow the old file, so it is set afresh every time.
        else {
            watcher_.removePath(path_);
            watcher_.addPath(path_);
        }
        return;
    }
    if (file.isFile())
        watcher_.addPath(path_);
}

void QtFileWatch::passOn()
{
    quiet_.stop();
    longest_.stop();
    if (changed_)
        changed_();
}
