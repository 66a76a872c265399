#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>

class QWidget;

// Layout sizes are kept in twips, as designed: 15 twips are one pixel at 96 dots per inch,
// and Qt's high-DPI scaling does the rest.
QRect twips(int left, int top, int width, int height);
int twipsToPixels(int twips);

// The nearest faces this platform has for the designed fonts.
QFont sansSerifFace(qreal points, bool bold = false); // "MS Sans Serif"
QFont serifFace(qreal points, bool bold = false);     // "MS Serif"
QFont verdanaFace(qreal points, bool bold = false);   // "Verdana"

// Back and fore colours as the window shows them: a button shows its back colour, a label or
// check box with a back colour is opaque, one without is transparent.
void setBackColor(QWidget *widget, const QColor &color);
QColor backColor(const QWidget *widget);
void setForeColor(QWidget *widget, const QColor &color);
QColor foreColor(const QWidget *widget);

// The colours the study controls change between.
namespace Colour {
inline const QColor Red{255, 0, 0};
inline const QColor Green{0, 255, 0};
inline const QColor LightGreen{128, 255, 128};
inline const QColor Grey{128, 128, 128};
inline const QColor DarkGrey{64, 64, 64};
inline const QColor White{255, 255, 255};
} // namespace Colour
