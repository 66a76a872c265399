// Paints FORM.JPG, the window's background picture as the program loads it after printing.
// An optional device pixel ratio paints the same picture for dense screens (2 gives FORM@2x.JPG).
#include "widgets/WindowPictures.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const qreal ratio = argc == 3 ? std::atof(argv[2]) : 1.0;
    if ((argc != 2 && argc != 3) || ratio < 1.0) {
        std::fprintf(stderr, "usage: %s FORM.JPG [DEVICE_PIXEL_RATIO]\n", argv[0]);
        return 2;
    }
    const QImage picture = WindowPictures::background(QSize(524, 295), ratio).convertToFormat(QImage::Format_RGB32);
    return picture.save(QString::fromLocal8Bit(argv[1]), "JPG", 90) ? 0 : 1;
}
