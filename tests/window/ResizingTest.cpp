/*
 * Shows the window, gives its client area different sizes and compares where the named controls
 * lie. The fixture first waits for the starting size, so a map taken by places() before a resize
 * is the baseline for one taken after it. The tests cover the smallest size, a return to the
 * starting size, growth in proportion and a card box whose text no longer fits.
 */
#include "support/FileBytes.h"
#include "support/WaitFor.h"
#include "support/WindowHarness.h"

#include <QCoreApplication>
#include <QFocusFrame>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The growth ratios and the lower limit of the window are both reckoned from this size, so a
// change here moves the expectations of nearly all the tests below.
const QSize TodaysClientSize(524, 295);

class Resizing : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness.window().show();
        // The window may get its final size only after show() has returned, so the tests must not
        // measure before this holds.
        EXPECT_TRUE(
            waitFor("the window to take today's size", [this] { return client()->size() == TodaysClientSize; }));
    }
    void TearDown() override { harness.window().close(); }

    QWidget *client() { return harness.window().centralWidget(); }
    void resizeClientTo(QSize size)
    {
        // The central widget lies below the menu bar, so the window has to be taller by the bar's
        // height: with a bar of 20 pixels, a client of 524 by 295 needs a window of 524 by 315.
        harness.window().resize(size + QSize(0, harness.window().menuBar()->height()));
        QCoreApplication::processEvents();
    }
    // Every control of the window that is not the focus ring, with its place in the client area.
    std::map<std::string, QRect> places()
    {
        std::map<std::string, QRect> found;
        for (QWidget *control : client()->findChildren<QWidget *>()) {
            // Visibility is asked relative to the client area, so hidden panels drop out. The test
            // on the parent's name drops what sits inside Qt's own helper widgets.
            if (control->objectName().isEmpty() || !control->isVisibleTo(client())
                || qobject_cast<QFocusFrame *>(control)
                || control->parentWidget()->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // mapTo turns the position within a nested parent into client coordinates. The name is
            // the key, so of two controls sharing a name the later one would replace the earlier.
            found[control->objectName().toStdString()] = QRect(control->mapTo(client(), QPoint(0, 0)), control->size());
        }
        return found;
    }

    WindowHarness harness;
};

TEST_F(Resizing, NoControlIsCutOffAtTheSmallestSize)
{
    harness.openSet("set.dfc", numberedRecords(3));
    harness.choose("mnuAddFlashcard");
    // Deliberately below the minimum: the window has to stop at 524 by 295 or more and still hold
    // each control, those for adding a card included.
    resizeClientTo(QSize(200, 100));
    EXPECT_GE(client()->width(), TodaysClientSize.width());
    EXPECT_GE(client()->height(), TodaysClientSize.height());
    for (const auto &[name, place] : places())
        EXPECT_TRUE(client()->rect().contains(place)) << name << " is cut off";
}

TEST_F(Resizing, AtTodaysSizeEveryControlIsWhereItAlwaysWas)
{
    const std::map<std::string, QRect> today = places();
    // Going up and back again would reveal rounding errors that build up if controls were scaled
    // from their last size.
    resizeClientTo(QSize(1000, 700));
    resizeClientTo(TodaysClientSize);
    EXPECT_EQ(places(), today);
    // In twips this is 6000, 1260, 1515 and 735, each divided by 15.
    EXPECT_EQ(today.at("cmdNextSideB"), QRect(400, 84, 101, 49)) << "twips at 15 to the pixel";
}

// The second value of the pair says whether the add screen is open while the window grows.
class GrowingWindow : public Resizing, public ::testing::WithParamInterface<std::pair<QSize, bool>> {};

TEST_P(GrowingWindow, ControlsGrowWithIt)
{
    harness.openSet("set.dfc", numberedRecords(3));
    if (GetParam().second)
        harness.choose("mnuAddFlashcard");
    const std::map<std::string, QRect> today = places();
    const QSize size = GetParam().first;
    resizeClientTo(size);
    // An assertion that stops the test, since the ratios below come from the requested size and
    // mean nothing if the window didn't take it.
    ASSERT_EQ(client()->size(), size);
    // For 1048 by 590 both ratios are 2, so a button 101 wide should come to about 202, give or
    // take 2 + 0.02 * 202, or roughly 6 pixels.
    const double across = double(size.width()) / TodaysClientSize.width();
    const double down = double(size.height()) / TodaysClientSize.height();
    for (const auto &[name, place] : places()) {
        const QRect &before = today.at(name);
        // The panel's controls are scaled twice, with the panel and within it.
        EXPECT_NEAR(place.width(), before.width() * across, 2 + 0.02 * place.width()) << name;
        EXPECT_NEAR(place.height(), before.height() * down, 2 + 0.02 * place.height()) << name;
        EXPECT_TRUE(client()->rect().contains(place)) << name << " is cut off";
    }
}

// 525 by 296 tests a single pixel of growth, and 600 by 800 tests uneven ratios, about 1.15 across
// and 2.71 down.
INSTANTIATE_TEST_SUITE_P(Sizes, GrowingWindow,
                         ::testing::Values(std::pair{QSize(1048, 590), false}, std::pair{QSize(1920, 1000), false},
                                           std::pair{QSize(600, 800), false}, std::pair{QSize(525, 296), false},
                                           std::pair{QSize(1048, 590), true}, std::pair{QSize(1920, 1000), true}));

TEST_F(Resizing, ACardBoxScrollsWhenItsTextDoesNotFit)
{
    harness.openSet("set.dfc", records({{"short", "answer"}, {std::string(60, 'w') + " long words go on", "B"}}));
    harness.choose("mnuLargestFont");
    auto *question = harness.control<QPlainTextEdit>("txtSideA");
    EXPECT_FALSE(question->verticalScrollBar()->isVisibleTo(question)) << "short text fits";
    harness.setText("txtJump", "2");
    harness.click("cmdJump");
    // Lets pending layout work finish before the scroll bar is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(question->verticalScrollBar()->isVisibleTo(question));
    EXPECT_GT(question->verticalScrollBar()->maximum(), 0);
}

} // namespace
