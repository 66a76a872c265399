/*
 * Draws the line at half the widget's height in the palette's WindowText colour and lets mouse
 * events through to what lies beneath.
 */
#include "widgets/LineShape.h"

#include <QPainter>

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
