/*
 * Shows either a painter function's work or a stored image: setting one clears the other, and each
 * change asks for a repaint.
 */
#include "widgets/PictureArea.h"

#include <QPainter>

PictureArea::PictureArea(QColor backColour, QWidget *parent)
    : QWidget(parent)
    , backColour_(backColour)
{
}

void PictureArea::setPaintedPicture(PicturePainter paint)
{
    paint_ = paint;
    picture_ = QImage();
    update();
}

void PictureArea::setPicture(const QImage &picture)
{
    paint_ = nullptr;
    picture_ = picture;
    update();
}

void PictureArea::clearPicture()
{
    paint_ = nullptr;
    picture_ = QImage();
    update();
}

bool PictureArea::hasPicture() const
{
    return paint_ || !picture_.isNull();
}

void PictureArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (paint_) {
        // The back colour is not filled first here, so the function has to cover the whole area
        // itself.
        paint_(painter, size());
        return;
    }
    painter.fillRect(rect(), backColour_);
    if (!picture_.isNull())
        painter.drawImage(QPointF(0, 0), picture_);
}
