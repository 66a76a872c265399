#include "window/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mnemoria"));
    MainWindow window;
    window.show();
    return QApplication::exec();
}
