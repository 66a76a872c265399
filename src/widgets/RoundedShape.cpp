/*
 * Draws the shape with corners rounded by an eighth of its shorter side, and lets mouse events
 * through.
 */
#include "widgets/RoundedShape.h"

#include <QPainter>
#include <QPainterPath>

RoundedShape::RoundedShape(QColor fill, QColor border, QWidget *parent)
    : QWidget(parent)
    , fill_(fill)
    , border_(border)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = qMin(width(), height()) / 8.0;
    // Half a pixel inwards, so that the one-pixel border, centred on this edge, is not cut off.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setBrush(fill_);
    painter.setPen(border_.isValid() ? QPen(border_, 1) : Qt::NoPen);
    painter.drawRoundedRect(area, radius, radius);
}
