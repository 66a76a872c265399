#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <optional>

// The command line of the window itself: at most one set file, --help, --version, and the
// options Qt reads for every window (-style, -platform, ...). Read before any display is
// opened, so that help, the version and a wrong command line work on a machine without one.
class WindowCommandLine {
public:
    // Needs a QCoreApplication for the texts of the desktop's language.
    WindowCommandLine();

    // The exit code when the command line is answered here: help and the version on standard
    // output (0), a wrong command line on standard error (2). Nothing when the window is to open.
    std::optional<int> answerWithoutWindow(const QStringList &arguments);

    // The set files named on the command line, once it was read.
    QStringList sets() const;

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
};
