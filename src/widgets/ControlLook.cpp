#include "widgets/ControlLook.h"

#include <QFontDatabase>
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
// The first family of the list that is installed; the whole list when none is. Qt would skip a
// missing family too, but only after asking the font configuration for stand-ins for it, for
// each size and weight: that search took a tenth of the start-up. Only the first installed
// family is kept because the others would never be chosen, and a font with further families
// makes Qt ask the font configuration for each one's fallbacks as soon as it is loaded, where
// a font of one family asks only when a character is missing from it.
QStringList installed(const QStringList &families)
{
    const QStringList installedFamilies = QFontDatabase::families();
    for (const QString &family : families)
        if (installedFamilies.contains(family, Qt::CaseInsensitive))
            return {family};
    return families;
}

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
    // Fonts are not installed while the program runs: the list is narrowed once.
    static const QStringList families = installed({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                                   QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    return face(families, points, bold);
}

QFont serifFace(qreal points, bool bold)
{
    static const QStringList families = installed({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"),
                                                   QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")});
    return face(families, points, bold);
}

QFont verdanaFace(qreal points, bool bold)
{
    static const QStringList families =
        installed({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    return face(families, points, bold);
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
