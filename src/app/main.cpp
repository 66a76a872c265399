#include "CommandLineHelp.h"
#include "CommandLineJobs.h"
#include "PrintPdfJob.h"
#include "QuitWhenShown.h"
#include "platform/PathOnDisk.h"
#include "platform/ProgramLanguage.h"
#include "widgets/PaintedIconsStyle.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    // The jobs that run without a window.
    if (asksForPrintPdf(argc, argv))
        return runPrintPdfJob(argc, argv);

    // The jobs run without a window, and without a display.
    if (const std::optional<int> exitCode =
            runCommandLineJob(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr)) {
        return *exitCode;
    }
    QApplication app(argc, argv);
    // Made before the window, so that its menu bar takes the painted overflow arrow.
    QApplication::setStyle(new PaintedIconsStyle);
    QApplication::setApplicationName(QStringLiteral("Mnemoria"));
    QApplication::setApplicationVersion(QStringLiteral(MNEMORIA_VERSION));
    // Wayland desktops find the menu entry, and so the icon and name, of a window by this id.
    QApplication::setDesktopFileName(QStringLiteral("io.github.mnemoria.Mnemoria"));

    // The desktop's language (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), before any text is made.
    ProgramLanguage language;
    language.use(ProgramLanguage::choose(QLocale::system().uiLanguages()));

    QCommandLineParser arguments;
    describeCommandLineJobs(arguments);
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("main", "A set file to open. Its folder becomes the working folder."),
        QStringLiteral("[file]"));
    arguments.process(app);
    const QStringList sets = arguments.positionalArguments();
    if (sets.size() > 1) {
        std::fputs(
            qPrintable(QCoreApplication::translate("main", "mnemoria: one set file at a time") + QLatin1Char('\n')),
            stderr);
        return 2;
    }

    MainWindow window;
    quitWhenShownIfAsked(&window);
    window.show();
    // A double-click on a set in the file manager, or its path on the command line.
    if (!sets.isEmpty())
        window.openSetFromPathOnDisk(pathOnDisk::fromArguments(sets.constFirst(), argc, argv));
    return QApplication::exec();
}
