#pragma once

#include <QProxyStyle>

// The desktop's own style, except that the menu bar's overflow arrow is painted by the program.
// The style's arrow is a picture file, and reading the first picture file loads every image
// format plugin Qt has: a menu bar asks for that arrow as it is made, so it alone held up the
// start of the program by some milliseconds while nothing on screen needs those plugins.
class PaintedIconsStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
