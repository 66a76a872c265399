/*
 * Turns a painter function into an icon: paint() asks pixmap() for a picture in device pixels, and
 * pixmap() calls the function once for each size and keeps the result. Mode and state are ignored,
 * so a disabled icon looks like an enabled one.
 */
#include "widgets/PaintedIconEngine.h"

#include <QImage>
#include <QPainter>

PaintedIconEngine::PaintedIconEngine(Painter painter, QList<int> sizes)
    : painter_(painter)
    , sizes_(std::move(sizes))
{
}

void PaintedIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // A 16 by 16 rectangle at ratio 2 needs a 32-pixel picture to be sharp.
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
}

QPixmap PaintedIconEngine::pixmap(const QSize &size, QIcon::Mode, QIcon::State)
{
    // Pictures are square, by the shorter side; an empty size still gives one pixel.
    const int pixels = qMax(1, qMin(size.width(), size.height()));
    auto found = painted_.constFind(pixels);
    if (found == painted_.constEnd())
        found = painted_.insert(pixels, QPixmap::fromImage(painter_(pixels)));
    return *found;
}

QSize PaintedIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const int pixels = qMin(size.width(), size.height());
    return {pixels, pixels};
}

QList<QSize> PaintedIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const int pixels : sizes_)
        sizes.append(QSize(pixels, pixels));
    return sizes;
}

QIconEngine *PaintedIconEngine::clone() const
{
    return new PaintedIconEngine(*this);
}

QString PaintedIconEngine::key() const
{
    return QStringLiteral("PaintedIconEngine");
}
