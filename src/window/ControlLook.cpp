/*
 * Converts layout measures from twips to pixels and gives widgets their fonts and colours. The
 * colour functions work through the widget's palette: backRole() and foreRole() pick the role that
 * its kind of widget paints with, and setters and getters share that choice, so a colour set here
 * is the one read back.
 */
#include "window/ControlLook.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QWidget>

// Each number is rounded by itself, so edges can differ by a pixel from a rounded sum: left 22 and
// width 22 give 1 + 1 = 2, while 44 twips give 3.
QRect twips(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Fifteen twips make a pixel, and adding 7 before the division rounds to the nearest: 22 gives 29
// / 15 = 1, and 23 gives 30 / 15 = 2.
int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

namespace {
QFont face(const QStringList &families, qreal points, bool bold)
{
    QFont font;
    // Families are tried in order, so the later names stand in where the first is not installed.
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The role that fills the widget's face: a button's face, a text box's base, a label's window.
QPalette::ColorRole backRole(const QWidget *widget)
{
    if (qobject_cast<const QPlainTextEdit *>(widget))
        return QPalette::Base;
    // A check box is a button by class but shows the window colour behind its label, so it falls
    // through to the window role.
    if (qobject_cast<const QAbstractButton *>(widget) && !widget->inherits("QCheckBox"))
        return QPalette::Button;
    return QPalette::Window;
}

QPalette::ColorRole foreRole(const QWidget *widget)
{
    if (qobject_cast<const QPlainTextEdit *>(widget))
        return QPalette::Text;
    if (qobject_cast<const QAbstractButton *>(widget) && !widget->inherits("QCheckBox"))
        return QPalette::ButtonText;
    return QPalette::WindowText;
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
    return face({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")}, points,
                bold);
}

void setBackColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    const QPalette::ColorRole role = backRole(widget);
    // All three groups get the colour, or it would change when the window loses focus or the
    // widget is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, color);
    widget->setPalette(palette);
    // A plain widget does not paint its window role by itself; without this the parent would show
    // through.
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

QColor backColor(const QWidget *widget)
{
    // Reading the active group is enough, as the setter writes the same colour to all three.
    return widget->palette().color(QPalette::Active, backRole(widget));
}

void setForeColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    const QPalette::ColorRole role = foreRole(widget);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, color);
    widget->setPalette(palette);
}

QColor foreColor(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, foreRole(widget));
}
