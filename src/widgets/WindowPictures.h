#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

class QPainter;

// Mnemoria's own pictures, painted as vectors at whatever pixel density the screen has.
namespace WindowPictures {

// The window's background picture and the input and edit panel's, painted to fill `size`
// from the top left corner.
void paintBackground(QPainter &painter, QSizeF size);
void paintPanel(QPainter &painter, QSizeF size);
// The window's background picture as an image (written to FORM.JPG by the build).
QImage background(QSize logicalSize, qreal devicePixelRatio = 1.0);
// The window icon: two stacked cards.
QImage iconImage(int pixels);
QIcon icon();
// The menu bar's overflow arrows: a double chevron pointing right, or down.
QImage overflowArrowRight(int pixels);
QImage overflowArrowDown(int pixels);

} // namespace WindowPictures
