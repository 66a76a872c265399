#include "QuitWhenShown.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

// The least a Qt Widgets program does to show a window: what Mnemoria's start-up is measured
// against. Built a second time showing one line of text (MNEMORIA_SHOW_ONE_LABEL): the least
// any program that shows text does at start, as it reads the font configuration, lists the
// installed fonts and loads one face, which the empty window never does.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
#ifdef MNEMORIA_SHOW_ONE_LABEL
    window.setCentralWidget(new QLabel(QStringLiteral("Flashcard"), &window));
#endif
    quitWhenShownIfAsked(&window);
    window.show();
    return QApplication::exec();
}
