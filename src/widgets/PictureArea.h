#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A surface with a back colour and, over it, an optional background picture drawn at its
// own size from the top left corner, as the window and the input panel show them.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    using PictureMaker = QImage (*)(QSize, qreal);

    explicit PictureArea(QColor backColour, QWidget *parent = nullptr);

    // A picture painted to fit, sharp at the screen's pixel density.
    void setPaintedPicture(PictureMaker maker);
    void setPicture(const QImage &picture);
    void clearPicture();
    bool hasPicture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor backColour_;
    PictureMaker maker_ = nullptr;
    QImage painted_; // the painted picture, kept for its size and pixel density
    QImage picture_;
};
