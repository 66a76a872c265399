// Paints FORM.JPG, the window's background picture as the program loads it after printing.
#include "window/WindowPictures.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FORM.JPG\n", argv[0]);
        return 2;
    }
    const QImage picture = WindowPictures::background(QSize(524, 295)).convertToFormat(QImage::Format_RGB32);
    return picture.save(QString::fromLocal8Bit(argv[1]), "JPG", 90) ? 0 : 1;
}
