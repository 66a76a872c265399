#include "widgets/WindowPictures.h"

#include "widgets/PaintedIconEngine.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace WindowPictures {

namespace {
QImage canvas(QSize logicalSize, qreal devicePixelRatio)
{
    QImage image(logicalSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

// A transparent square of `pixels` a side, painted by `paint` on a grid of `gridUnits` a side.
template <typename Paint>
QImage gridPicture(int pixels, qreal gridUnits, Paint paint)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels / gridUnits, pixels / gridUnits);
    paint(painter);
    return image;
}

void paintGlow(QPainter &painter, QPointF centre, qreal radius, QColor colour)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, colour);
    colour.setAlpha(0);
    glow.setColorAt(1.0, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}
} // namespace

void paintBackground(QPainter &painter, QSizeF size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    QLinearGradient sky(0, 0, w * 0.3, h);
    sky.setColorAt(0.0, QColor(150, 150, 255));
    sky.setColorAt(1.0, QColor(92, 92, 214));
    painter.fillRect(QRectF(0, 0, w, h), sky);

    paintGlow(painter, QPointF(w * 0.85, h * 0.1), h * 0.7, QColor(255, 255, 255, 60));
    paintGlow(painter, QPointF(w * 0.1, h * 0.95), h * 0.5, QColor(60, 40, 160, 70));

    // Faint diagonal ribbons, like the edges of cards fanned out.
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        painter.setPen(QPen(QColor(255, 255, 255, 18 + i * 3), 1.2));
        const qreal offset = w * (0.15 + i * 0.16);
        painter.drawLine(QPointF(offset, h), QPointF(offset + h * 0.6, 0));
    }
}

void paintPanel(QPainter &painter, QSizeF size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    QLinearGradient night(0, 0, 0, h);
    night.setColorAt(0.0, QColor(36, 44, 104));
    night.setColorAt(1.0, QColor(64, 52, 140));
    painter.fillRect(QRectF(0, 0, w, h), night);
    paintGlow(painter, QPointF(w * 0.9, h * 0.15), h * 0.6, QColor(140, 140, 255, 50));
}

QImage background(QSize logicalSize, qreal devicePixelRatio)
{
    QImage image = canvas(logicalSize, devicePixelRatio);
    QPainter painter(&image);
    paintBackground(painter, logicalSize);
    return image;
}

QImage iconImage(int pixels)
{
    return gridPicture(pixels, 64, [](QPainter &painter) {
        const QRectF back(10, 6, 44, 32);
        const QRectF front(6, 24, 48, 34);
        painter.setPen(QPen(QColor(40, 40, 120), 2));
        painter.setBrush(QColor(128, 128, 255));
        painter.drawRoundedRect(back.translated(6, 0), 5, 5);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(front, 5, 5);
        painter.setPen(QPen(QColor(64, 64, 64), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(13, 35), QPointF(44, 35));
        painter.drawLine(QPointF(13, 42), QPointF(36, 42));
        painter.setPen(QPen(QColor(0, 170, 0), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(13, 50), QPointF(28, 50));
    });
}

namespace {
// A double chevron on a 16-unit grid, pointing right; turned a quarter for the downward one.
QImage overflowArrow(int pixels, qreal turn)
{
    return gridPicture(pixels, 16, [turn](QPainter &painter) {
        painter.translate(8, 8);
        painter.rotate(turn);
        painter.setPen(QPen(QColor(48, 48, 48), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const qreal x : {-4.0, 0.5})
            painter.drawPolyline(QPolygonF({QPointF(x, -4), QPointF(x + 3.5, 0), QPointF(x, 4)}));
    });
}
} // namespace

QImage overflowArrowRight(int pixels)
{
    return overflowArrow(pixels, 0);
}

QImage overflowArrowDown(int pixels)
{
    return overflowArrow(pixels, 90);
}

QIcon icon()
{
    // The sizes offered are the ones an X11 window hands its window manager, all of them, as
    // the window is first shown: up to 64 pixels, as title bars and task switchers use; the
    // desktop takes larger ones from the installed icon theme. Any size asked for is painted.
    return QIcon(new PaintedIconEngine(&iconImage, {16, 24, 32, 48, 64}));
}

} // namespace WindowPictures
