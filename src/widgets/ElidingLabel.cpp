/*
 * Keeps the whole name apart from the label's text, which holds only what fits. A new name, room
 * share, size or font leads to elide(), which starts again from the whole name, so a widened label
 * regains its letters.
 */
#include "widgets/ElidingLabel.h"

#include <QEvent>
#include <QFontMetrics>

#include <cmath>

ElidingLabel::ElidingLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void ElidingLabel::setWholeText(const QString &text)
{
    wholeText_ = text;
    elide();
}

QString ElidingLabel::wholeText() const
{
    return wholeText_;
}

void ElidingLabel::setRoomShare(qreal share)
{
    roomShare_ = share;
    elide();
}

void ElidingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidingLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        elide();
}

void ElidingLabel::elide()
{
    // The margin lies inside contentsRect(), so it is taken off both sides: 200 pixels wide,
    // margin 5 and share 0.5 leave 95.
    const int room = static_cast<int>(std::floor((contentsRect().width() - 2 * margin()) * roomShare_));
    const QString shown = fontMetrics().elidedText(wholeText_, Qt::ElideMiddle, room);
    setText(shown);
    const bool shortened = shown != wholeText_;
    setToolTip(shortened ? wholeText_ : QString());
    // A screen reader reads the label's text unless told otherwise: the whole name, not the
    // shortened one.
    setAccessibleName(shortened ? wholeText_ : QString());
}
