#include "widgets/ControlLook.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

QRect twips(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

namespace {
QFont face(const QStringList &families, qreal points, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The role that fills the widget's face: a text box's base, otherwise the widget's own
// background role (Button for buttons and check boxes, Window for labels).
QPalette::ColorRole backRole(const QWidget *widget)
{
    if (qobject_cast<const QPlainTextEdit *>(widget))
        return QPalette::Base;
    return widget->backgroundRole();
}

QPalette::ColorRole foreRole(const QWidget *widget)
{
    if (qobject_cast<const QPlainTextEdit *>(widget))
        return QPalette::Text;
    return widget->foregroundRole();
}

// Push buttons paint their own face; every other control needs filling to be opaque.
bool paintsOwnFace(const QWidget *widget)
{
    return qobject_cast<const QPushButton *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}
} // namespace

QFont sansSerifFace(qreal points, bool bold)
{
    return face({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                 QStringLiteral("DejaVu Sans")},
                points, bold);
}

QFont serifFace(qreal points, bool bold)
{
    return face({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                 QStringLiteral("DejaVu Serif")},
                points, bold);
}

QFont verdanaFace(qreal points, bool bold)
{
    return face({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")}, points, bold);
}

// The colour in every state: a disabled button keeps showing its colour.
static void setRoleColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, color);
    widget->setPalette(palette);
}

void setBackColor(QWidget *widget, const QColor &color)
{
    setRoleColor(widget, backRole(widget), color);
    if (!paintsOwnFace(widget))
        widget->setAutoFillBackground(true);
}

QColor backColor(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, backRole(widget));
}

void setForeColor(QWidget *widget, const QColor &color)
{
    setRoleColor(widget, foreRole(widget), color);
}

QColor foreColor(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, foreRole(widget));
}
