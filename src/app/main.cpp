#include "QuitWhenShown.h"
#include "window/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mnemoria"));
    // Wayland desktops find the menu entry, and so the icon and name, of a window by this id.
    QApplication::setDesktopFileName(QStringLiteral("io.github.mnemoria.Mnemoria"));
    MainWindow window;
    quitWhenShownIfAsked(&window);
    window.show();
    return QApplication::exec();
}
