// Run with QT_SCALE_FACTOR=2: the window stays sharp on a screen of twice the pixel density.
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

void saveFlat(const QString &file, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(file, "JPG"));
}

class HighDensity : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (harness.window().devicePixelRatioF() < 2.0)
            GTEST_SKIP() << "needs a screen of twice the pixel density (QT_SCALE_FACTOR=2)";
    }
    WindowHarness harness;
};

TEST_F(HighDensity, TheWindowIsDrawnAtTheScreensDensity)
{
    harness.openSet("set.dfc", records({{"A1", "B1"}}));
    const QImage page = harness.window().centralWidget()->grab().toImage();
    EXPECT_EQ(page.size(), QSize(1048, 590));
    EXPECT_EQ(page.devicePixelRatio(), 2.0);
}

TEST_F(HighDensity, AfterPrintingTheDoubleSizePictureIsTaken)
{
    saveFlat(harness.applicationFolder + "/FORM.JPG", QSize(524, 295), QColor(0, 200, 0));
    saveFlat(harness.applicationFolder + "/FORM@2x.JPG", QSize(1048, 590), QColor(200, 0, 200));
    harness.openSet("set.dfc", records({{"A1", "B1"}}));
    harness.choose("mnuPrint");
    const QImage window = harness.window().centralWidget()->grab().toImage();
    // A corner of the window, left bare by every control, shows the double-size picture.
    const QColor corner = window.pixelColor(4, 4);
    EXPECT_NEAR(corner.red(), 200, 12);
    EXPECT_NEAR(corner.green(), 0, 12);
}

TEST_F(HighDensity, WithoutTheDoubleSizePictureTheOrdinaryOneIsTaken)
{
    saveFlat(harness.applicationFolder + "/FORM.JPG", QSize(524, 295), QColor(0, 200, 0));
    harness.openSet("set.dfc", records({{"A1", "B1"}}));
    harness.choose("mnuPrint");
    const QColor corner = harness.window().centralWidget()->grab().toImage().pixelColor(4, 4);
    EXPECT_NEAR(corner.green(), 200, 12);
}

} // namespace
