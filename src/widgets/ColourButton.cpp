/*
 * Paints the button by hand from the palette's Button colour and leaves the style only the caption
 * and the focus mark. Each layer goes over the one before: face, bevel, outline, caption, focus
 * mark.
 */
#include "widgets/ColourButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

void ColourButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect face = rect();
    const QColor colour = palette().color(QPalette::Button);
    painter.fillRect(face, colour);

    // A raised bevel, sunken while pressed: light and dark edges of the face's own colour.
    const bool sunken = isDown() || isChecked();
    const QColor light = sunken ? colour.darker(160) : colour.lighter(150);
    const QColor dark = sunken ? colour.lighter(150) : colour.darker(160);
    painter.setPen(light);
    // The light lines stop one pixel short, leaving both shared corners to the dark lines.
    painter.drawLine(face.topLeft(), face.topRight() - QPoint(1, 0));
    painter.drawLine(face.topLeft(), face.bottomLeft() - QPoint(0, 1));
    painter.setPen(dark);
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());
    // Partly transparent black on the same pixels as the bevel: it tints the edges instead of
    // hiding them.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawRect(face.adjusted(0, 0, -1, -1));

    QStyleOptionButton option;
    initStyleOption(&option);
    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    // The caption moves one pixel right and down while the button is sunken, along with the
    // swapped edges.
    const QRect captionArea = face.adjusted(3, 2, -3, -2).translated(sunken ? QPoint(1, 1) : QPoint());
    style()->drawItemText(&painter, captionArea, flags, palette(), isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = face.adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
