// Paints the program's icon into an icon theme folder, one PNG for each size the desktop asks
// for: FOLDER/NxN/apps/mnemoria.png. The icon lives in code, so the tree keeps no images.
#include "widgets/WindowPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ICON_THEME_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    for (const int pixels : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(pixels);
        const QString file = theme.filePath(folder + QStringLiteral("/mnemoria.png"));
        if (!theme.mkpath(folder) || !WindowPictures::iconImage(pixels).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
