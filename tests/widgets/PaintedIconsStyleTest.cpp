/*
 * Compares pictures pixel by pixel: under a PaintedIconsStyle the overflow button of a menu bar
 * must show WindowPictures' right arrow, while other standard icons must equal those of the
 * style's own base style. Pictures go through premultiplied() before they are compared, because
 * QImage equality looks at the format too.
 */
#include "widgets/PaintedIconsStyle.h"

#include "widgets/WindowPictures.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// One pixel that is not fully transparent is enough, whatever its colour.
bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

TEST(PaintedIconsStyle, TheOverflowArrowsAreDrawnAndPointTheirOwnWays)
{
    const QImage right = WindowPictures::overflowArrowRight(16);
    const QImage down = WindowPictures::overflowArrowDown(16);
    EXPECT_TRUE(hasInk(right));
    EXPECT_TRUE(hasInk(down));
    EXPECT_NE(premultiplied(right), premultiplied(down));
}

// A menu bar made under the application's style shows the painted arrow when it overflows.
TEST(PaintedIconsStyle, AMenuBarTakesThePaintedArrow)
{
    QStyle *const previous = QApplication::style();
    // QApplication deletes the old style when a new one is set, so the old one is remembered by
    // name and made anew at the end.
    const QString previousName = previous->name();
    QApplication::setStyle(new PaintedIconsStyle);

    QMenuBar bar;
    auto *const overflow = bar.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(overflow, nullptr);
    EXPECT_EQ(premultiplied(overflow->icon().pixmap(16).toImage()),
              premultiplied(WindowPictures::overflowArrowRight(16)));

    QApplication::setStyle(previousName);
}

// Every other standard icon is the desktop style's own.
TEST(PaintedIconsStyle, OtherIconsComeFromTheDesktopStyle)
{
    PaintedIconsStyle style;
    for (const auto which : {QStyle::SP_DialogOkButton, QStyle::SP_MessageBoxWarning, QStyle::SP_ArrowRight}) {
        const QIcon own = style.standardIcon(which);
        const QIcon desktop = style.baseStyle()->standardIcon(which);
        // Two null icons give equal empty pictures and would prove nothing, so the desktop style
        // must really have the icon.
        ASSERT_FALSE(desktop.isNull()) << which;
        EXPECT_EQ(premultiplied(own.pixmap(16).toImage()), premultiplied(desktop.pixmap(16).toImage())) << which;
    }
}

} // namespace
