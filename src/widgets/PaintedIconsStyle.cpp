/*
 * Swaps in painted icons for the two tool bar extension arrows and hands every other request to
 * the base style.
 */
#include "widgets/PaintedIconsStyle.h"

#include "widgets/PaintedIconEngine.h"
#include "widgets/WindowPictures.h"

QIcon PaintedIconsStyle::standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const
{
    switch (which) {
    case SP_ToolBarHorizontalExtensionButton:
        // The QIcon takes ownership of the engine, so nothing here deletes it.
        return QIcon(new PaintedIconEngine(&WindowPictures::overflowArrowRight, {8, 16, 24, 32}));
    case SP_ToolBarVerticalExtensionButton:
        return QIcon(new PaintedIconEngine(&WindowPictures::overflowArrowDown, {8, 16, 24, 32}));
    default:
        return QProxyStyle::standardIcon(which, option, widget);
    }
}
