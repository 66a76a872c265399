#include "widgets/PaintedIconEngine.h"

#include "widgets/WindowPictures.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace {

int paintings = 0;

QImage countedPicture(int pixels)
{
    ++paintings;
    return WindowPictures::iconImage(pixels);
}

// The icon offers every size but paints one only when it is asked for, and only once.
TEST(PaintedIconEngine, PaintsASizeWhenFirstAskedForIt)
{
    paintings = 0;
    const QIcon icon(new PaintedIconEngine(&countedPicture, {16, 48, 256}));
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(48, 48), QSize(256, 256)}));
    EXPECT_EQ(paintings, 0);

    const QImage asked = icon.pixmap(48).toImage();
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(asked.size(), QSize(48, 48));
    EXPECT_EQ(asked.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              WindowPictures::iconImage(48).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    icon.pixmap(48);
    EXPECT_EQ(paintings, 1);
}

TEST(PaintedIconEngine, TheWindowIconIsPaintedOnlyWhenShown)
{
    const QIcon icon = WindowPictures::icon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    EXPECT_EQ(icon.pixmap(32).size(), QSize(32, 32));
    // A size beyond those offered is still painted sharp at that size, not scaled up.
    EXPECT_EQ(icon.pixmap(256).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              WindowPictures::iconImage(256).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace
