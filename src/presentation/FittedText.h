#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPaintDevice;
class QPainter;

// A side of a card laid out to fit a box on paper: centred, in the side's own direction,
// wrapped between words (or within a word longer than the box is wide), and made smaller
// than the chosen size where it would not fit otherwise, so that nothing is cut off. Only a
// side too long to be read even at the smallest size ends in an ellipsis.
class FittedText {
public:
    static constexpr qreal SmallestPoints = 4.0;

    FittedText(const QString &text, const QFont &font, QSizeF box, QPaintDevice *device);
    ~FittedText();
    FittedText(const FittedText &) = delete;
    FittedText &operator=(const FittedText &) = delete;

    // The size the text came out at.
    qreal pointSize() const { return pointSize_; }
    bool whole() const { return whole_; }
    // Draws the text in the middle of the box.
    void draw(QPainter &painter, const QRectF &box) const;

private:
    // Lays the text out at the size; gives the height it takes.
    qreal layOut(const QString &text, qreal points);
    bool fits(const QString &text, qreal points);

    QFont font_;
    QSizeF box_;
    QPaintDevice *device_;
    std::unique_ptr<QTextLayout> layout_;
    qreal height_ = 0;
    qreal pointSize_ = 0;
    bool whole_ = true;
};
