// Run with QT_SCALE_FACTOR=2: the window stays sharp on a screen of twice the pixel density.
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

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

// The window is not dressed for paper, so its picture stays sharp and whole after a print.
TEST_F(HighDensity, AfterPrintingTheWindowIsAsBefore)
{
    harness.openSet("set.dfc", records({{"A1", "B1"}}));
    const QImage before = harness.window().centralWidget()->grab().toImage();
    harness.choose("mnuPrint");
    const QImage after = harness.window().centralWidget()->grab().toImage();
    EXPECT_EQ(harness.printer.pages.size(), 1);
    EXPECT_EQ(after, before);
}

} // namespace
