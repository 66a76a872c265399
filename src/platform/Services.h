#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class Dialogs;
class FileWatch;
class Printer;
class Settings;
class TimerFactory;
namespace study {
class RandomSource;
} // namespace study

// The platform services the window works through, handed over at construction so tests can
// script the boxes, run the timers on a virtual clock and capture printed pages.
struct Services {
    Dialogs *dialogs = nullptr;
    TimerFactory *timers = nullptr;
    Printer *printer = nullptr;
    study::RandomSource *random = nullptr;
    // The folder that holds the program, with FORM.JPG.
    QString applicationFolder;
    // Moves a file of the working directory to the desktop's trash; false where the trash did
    // not take it. Empty: no trash at all, files are deleted.
    std::function<bool(const QString &fileName)> moveToTrash;
    // The wall clock that grades are dated by. Empty: the system's clock.
    std::function<QDateTime()> now;
    // What is remembered between runs; none: remembered for this run only.
    Settings *settings = nullptr;
    // Tells when the set file changes; none: the system's own notifications.
    FileWatch *fileWatch = nullptr;
    // Where the progress computed from review logs is cached, so that a long log is not read
    // whole at every opening; empty: nothing is cached.
    QString reviewCacheFolder{};
};
