#pragma once

#include <QString>

#include <functional>

// Tells when a file may have changed: written in place, replaced by a file renamed over it,
// deleted, or made again. A burst of changes (an editor's save, a sync tool writing in steps)
// comes as one call once it has settled. The real one waits on the system's notifications, so
// an idle window costs no processor time; tests may drive a double instead.
class FileWatch {
public:
    virtual ~FileWatch() = default;
    // Follows the file at the absolute path from now on, instead of any file before; an empty
    // path follows none. The call comes from the event loop, never from inside follow().
    virtual void follow(const QString &path, std::function<void()> changed) = 0;
};
