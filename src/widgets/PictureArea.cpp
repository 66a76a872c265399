#include "widgets/PictureArea.h"

#include <QPainter>

PictureArea::PictureArea(QColor backColour, QWidget *parent)
    : QWidget(parent)
    , backColour_(backColour)
{
}

void PictureArea::setPaintedPicture(PictureMaker maker)
{
    maker_ = maker;
    painted_ = QImage();
    picture_ = QImage();
    update();
}

void PictureArea::setPicture(const QImage &picture)
{
    maker_ = nullptr;
    picture_ = picture;
    update();
}

void PictureArea::clearPicture()
{
    maker_ = nullptr;
    picture_ = QImage();
    update();
}

bool PictureArea::hasPicture() const
{
    return maker_ || !picture_.isNull();
}

void PictureArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), backColour_);
    if (maker_) {
        // Painted again only when the size or the screen's pixel density changes.
        if (painted_.isNull() || painted_.deviceIndependentSize() != QSizeF(size())
            || painted_.devicePixelRatio() != devicePixelRatioF())
            painted_ = maker_(size(), devicePixelRatioF());
        painter.drawImage(QPointF(0, 0), painted_);
    } else if (!picture_.isNull())
        painter.drawImage(QPointF(0, 0), picture_);
}
