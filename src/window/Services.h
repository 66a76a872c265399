#pragma once

#include <QString>

class Dialogs;
class Printer;
class RandomSource;
class TimerFactory;

// The platform services the window works through, handed over at construction so tests can
// script the boxes, run the timers on a virtual clock and capture printed pages.
struct Services {
    Dialogs *dialogs = nullptr;
    TimerFactory *timers = nullptr;
    Printer *printer = nullptr;
    RandomSource *random = nullptr;
    // The folder that holds the program: the open dialog starts there and FORM.JPG lies there.
    QString applicationFolder;
};
