#include "QuitWhenShown.h"

#include <QApplication>
#include <QMainWindow>

// The least a Qt Widgets program does to show a window: what Mnemoria's start-up is measured
// against.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    quitWhenShownIfAsked(&window);
    window.show();
    return QApplication::exec();
}
