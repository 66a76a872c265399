#include "CommandLineJobs.h"
#include "PrintPdfJob.h"
#include "QuitWhenShown.h"
#include "WindowCommandLine.h"
#include "platform/PathOnDisk.h"
#include "platform/ProgramLanguage.h"
#include "widgets/PaintedIconsStyle.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QLocale>

#include <iostream>
#include <string>
#include <vector>

namespace {

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Mnemoria"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MNEMORIA_VERSION));
}

} // namespace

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
    // Help, the version and a wrong command line are answered before any display is opened.
    QStringList sets;
    if (argc > 1) {
        const QCoreApplication commandLine(argc, argv);
        nameTheProgram();
        ProgramLanguage language;
        language.use(ProgramLanguage::choose(QLocale::system().uiLanguages()));
        WindowCommandLine arguments;
        if (const std::optional<int> exitCode = arguments.answerWithoutWindow(QCoreApplication::arguments()))
            return *exitCode;
        sets = arguments.sets();
    }

    QApplication app(argc, argv);
    // Made before the window, so that its menu bar takes the painted overflow arrow.
    QApplication::setStyle(new PaintedIconsStyle);
    nameTheProgram();
    // Wayland desktops find the menu entry, and so the icon and name, of a window by this id.
    QApplication::setDesktopFileName(QStringLiteral("io.github.mnemoria.Mnemoria"));

    // The desktop's language (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), before any text is made.
    ProgramLanguage language;
    language.use(ProgramLanguage::choose(QLocale::system().uiLanguages()));

    MainWindow window;
    quitWhenShownIfAsked(&window);
    window.show();
    // A double-click on a set in the file manager, or its path on the command line.
    if (!sets.isEmpty())
        window.openSetFromPathOnDisk(pathOnDisk::fromArguments(sets.constFirst(), argc, argv));
    return QApplication::exec();
}
