#include "QuitWhenShown.h"
#include "window/frmFlash.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mnemoria"));
    frmFlash window;
    quitWhenShownIfAsked(&window);
    window.show();
    return QApplication::exec();
}
