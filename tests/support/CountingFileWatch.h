#pragma once

#include "platform/QtFileWatch.h"

// The system's file watch, counting the changes it passes on, so that a test can wait for the
// window to have heard of a change it made, also where the window must then do nothing.
class CountingFileWatch : public FileWatch {
public:
    void follow(const QString &path, std::function<void()> changed) override;

    int changesPassedOn() const { return changes_; }
    // The path followed, empty for none.
    const QString &path() const { return path_; }

private:
    QtFileWatch real_;
    QString path_;
    int changes_ = 0;
};
