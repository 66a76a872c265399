/*
 * Wraps the callback given to the real watch, counting each change before passing it on.
 */
#include "support/CountingFileWatch.h"

void CountingFileWatch::follow(const QString &path, std::function<void()> changed)
{
    path_ = path;
    real_.follow(path, [this, changed = std::move(changed)] {
        ++changes_;
        if (changed)
            changed();
    });
}
