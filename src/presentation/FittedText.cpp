#include "presentation/FittedText.h"

#include <QPainter>
#include <QTextOption>

namespace {

// More than the largest box holds at the smallest size: a side of megabytes is not laid out
// whole only to be cut.
constexpr qsizetype MostCharacters = 20000;

// A line break typed in a box is '\n'; a text layout breaks lines only at the separator.
QString withLineSeparators(QString text)
{
    text.replace(QLatin1String("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// The first `count` characters, never half of a surrogate pair.
QString beginning(const QString &text, qsizetype count)
{
    if (count > 0 && count < text.size() && text[count - 1].isHighSurrogate())
        --count;
    return text.left(count);
}

const QString Ellipsis = QStringLiteral("\u2026");

} // namespace

FittedText::FittedText(const QString &text, const QFont &font, QSizeF box, QPaintDevice *device)
    : font_(font)
    , box_(box)
    , device_(device)
{
    QString shown = withLineSeparators(text);
    if (shown.size() > MostCharacters) {
        shown = beginning(shown, MostCharacters) + Ellipsis;
        whole_ = false;
    }
    const qreal chosen = font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
    if (fits(shown, chosen)) {
        pointSize_ = chosen;
        return;
    }
    // The largest size that fits, to a tenth of a point.
    qreal small = SmallestPoints;
    qreal large = chosen;
    if (fits(shown, small)) {
        while (large - small > 0.1) {
            const qreal middle = (small + large) / 2;
            (fits(shown, middle) ? small : large) = middle;
        }
        layOut(shown, small);
        pointSize_ = small;
        return;
    }
    // Even the smallest size is too large: the side is cut where the box is full.
    whole_ = false;
    pointSize_ = SmallestPoints;
    qsizetype keep = shown.size();
    while (keep > 0) {
        keep = keep * 9 / 10;
        if (fits(beginning(shown, keep) + Ellipsis, SmallestPoints))
            break;
    }
    layOut(beginning(shown, keep) + Ellipsis, SmallestPoints);
}

FittedText::~FittedText() = default;

bool FittedText::fits(const QString &text, qreal points)
{
    return layOut(text, points) <= box_.height();
}

qreal FittedText::layOut(const QString &text, qreal points)
{
    QFont font = font_;
    font.setPointSizeF(points);
    layout_ = std::make_unique<QTextLayout>(text, font, device_);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Each side in its own direction: an Arabic answer to an English question reads from the
    // right.
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout_->setTextOption(option);
    layout_->beginLayout();
    qreal height = 0;
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(box_.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout_->endLayout();
    height_ = height;
    return height;
}

void FittedText::draw(QPainter &painter, const QRectF &box) const
{
    layout_->draw(&painter, QPointF(box.left(), box.top() + qMax<qreal>(0, (box.height() - height_) / 2)));
}
