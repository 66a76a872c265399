/*
 * Paints two decorative widgets, a filled rounded rectangle and a horizontal line, which let mouse
 * events through to what lies beneath.
 */
#include "window/Shapes.h"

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
    // An eighth of the shorter side: 200 by 80 gives a radius of 10.
    const qreal radius = qMin(width(), height()) / 8.0;
    // A 1-pixel pen straddles its path, so the half-pixel inset keeps the border inside the
    // widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setBrush(fill_);
    painter.setPen(border_.isValid() ? QPen(border_, 1) : Qt::NoPen);
    painter.drawRoundedRect(area, radius, radius);
}

LineShape::LineShape(int width, QWidget *parent)
    : QWidget(parent)
    , width_(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), width_));
    const qreal y = height() / 2.0;
    painter.drawLine(QPointF(0, y), QPointF(width(), y));
}
