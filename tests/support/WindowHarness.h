#pragma once

#include "platform/FileSettings.h"
#include "study/SeededRandomSource.h"
#include "support/CapturingPrinter.h"
#include "support/CountingFileWatch.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/ScriptedDialogs.h"
#include "support/VirtualClock.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QAbstractButton;

// One window on scripted boxes, a virtual clock and a capturing printer, in a fresh working
// directory, with helpers that act as a user would and fail when the user could not.
class WindowHarness {
public:
    // moveToTrash: the desktop's trash, none unless given.
    explicit WindowHarness(std::function<bool(const QString &)> moveToTrash = {});
    // A window that talks to these boxes instead of the scripted ones: the real dialogs, for a
    // test that drives them as the user does.
    explicit WindowHarness(Dialogs &shownDialogs);
    ~WindowHarness();

    MainWindow &window() { return *window_; }
    const storage::FlashcardSet &set() const { return window_->flashcardSet(); }

    // Controls and menu items by their names.
    QWidget *control(const char *name) const;
    template <class T>
    T *control(const char *name) const
    {
        return qobject_cast<T *>(control(name));
    }
    QAction *item(const char *name) const;

    // Acting as the user: each checks the control can be used first.
    void choose(const char *itemName);                   // a menu item
    void click(const char *buttonName);                  // a push button or check box
    void type(const char *boxName, const QString &text); // into a text box, key by key
    void setText(const char *boxName, const QString &text);

    // What the user sees.
    QString text(const char *name) const; // caption or text of a label, button, box
    bool shown(const char *name) const;   // not hidden (on a window that is shown)
    bool enabled(const char *name) const;
    QColor back(const char *name) const;
    QColor fore(const char *name) const;

    // Writes a set file into the working directory and opens it through the File menu; the
    // set must hold cards.
    void openSet(const std::string &fileName, const std::string &bytes);

    // Leaves the input screen through its Exit button, answering the question it always asks.
    void exitInputScreen(MessageAnswer answer = MessageAnswer::Yes);

    // Runs the handlers that were held back while a box was open.
    void settle();

    // Closes the window as the user does, and starts a new one on the same settings file, read
    // afresh, as the next start of the program would.
    void restart();

    // Starts a new window on a settings file holding these bytes, as a start of the program
    // would find it (this window goes without writing its own).
    void restartOnSettings(const QByteArray &bytes);

    // The settings file of this window, in a scratch folder of its own.
    QString settingsPath() const;

    ScopedWorkingDirectory folder;
    ScriptedDialogs dialogs;
    VirtualClock clock;
    CapturingPrinter printer;
    // The system's own watch of the set file.
    CountingFileWatch fileWatch;
    study::SeededRandomSource random;
    QString applicationFolder;
    // The wall clock that grades are dated by.
    QDateTime wallClock{QDate(2026, 12, 16), QTime(12, 0), Qt::UTC};
    // Where the window caches what review logs gave, read when the window is made; empty:
    // nothing is cached.
    QString reviewCacheFolder;

private:
    WindowHarness(std::function<bool(const QString &)> moveToTrash, Dialogs *shownDialogs);
    void makeWindow();

    QTemporaryDir configFolder_;
    std::unique_ptr<FileSettings> settings_;
    std::function<bool(const QString &)> moveToTrash_;
    Dialogs *shownDialogs_ = &dialogs;
    std::unique_ptr<MainWindow> window_;
};
