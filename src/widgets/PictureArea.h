#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A surface with a back colour and, over it, an optional background picture drawn from the
// top left corner, as the window and the input panel show them.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    using PicturePainter = void (*)(QPainter &, QSizeF);

    explicit PictureArea(QColor backColour, QWidget *parent = nullptr);

    // A picture painted straight onto the area at each paint, to fit and sharp at the
    // screen's pixel density. No image of the area's size is made or kept for it, so the
    // window's first paint does not wait for one.
    void setPaintedPicture(PicturePainter paint);
    void setPicture(const QImage &picture);
    void clearPicture();
    bool hasPicture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor backColour_;
    PicturePainter paint_ = nullptr;
    QImage picture_;
};
