#include "QuitWhenShown.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

// A main window showing one line of text: the least any program that shows text does at start
// (it reads the font configuration, lists the installed fonts and loads one face, which the
// empty window never does). Timed beside Mnemoria for reference, against no limit.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Flashcard"), &window));
    quitWhenShownIfAsked(&window);
    window.show();
    return QApplication::exec();
}
