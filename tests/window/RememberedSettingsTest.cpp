/*
 * Makes a choice or writes raw settings bytes, starts the window again through WindowHarness and
 * checks what the new window shows. The first suite pairs a choice with the check that must hold
 * after the restart. The second starts on broken or unfamiliar settings and compares the result
 * with a window started without them. The third stores a rectangle and expects it back when it
 * lies inside the screen's free area, and a centred window otherwise. The single test at the end
 * fixes what a first start looks like.
 */
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// A setting the user makes, and what the next start shows of it.
struct Remembered {
    const char *name;
    // Runs before the restart. The same harness then goes to expectAfterRestart, so both halves
    // look widgets up by name through it instead of passing them on.
    std::function<void(WindowHarness &)> choose;
    std::function<void(WindowHarness &)> expectAfterRestart;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Remembered. A failing case then prints its name instead of the raw bytes of the struct.
void PrintTo(const Remembered &setting, std::ostream *os)
{
    *os << setting.name;
}

class RememberedSetting : public ::testing::TestWithParam<Remembered> {};

TEST_P(RememberedSetting, ComesBackAtTheNextStart)
{
    WindowHarness harness;
    GetParam().choose(harness);
    // The restart has to come between the two calls: without it the check would read the state the
    // choice left in the running window and would pass even if nothing had been stored.
    harness.restart();
    GetParam().expectAfterRestart(harness);
}

// Checks the menu mark and the fonts separately, because a restored mark doesn't prove that the
// size reached the boxes. The study boxes and the add boxes must all have it.
void expectSize(WindowHarness &harness, const char *item, qreal points)
{
    EXPECT_TRUE(harness.item(item)->isChecked()) << item;
    for (const char *box : {"txtSideA", "txtSideB", "txtAddSideA", "txtAddSideB"})
        EXPECT_DOUBLE_EQ(harness.control(box)->font().pointSizeF(), points) << box;
}

// The same two-part check for a colour: the item is marked, and each of the four boxes has the
// colour as its foreground.
void expectColour(WindowHarness &harness, const char *item, const QColor &colour)
{
    EXPECT_TRUE(harness.item(item)->isChecked()) << item;
    for (const char *box : {"txtSideA", "txtSideB", "txtAddSideA", "txtAddSideB"})
        EXPECT_EQ(harness.fore(box), colour) << box;
}

// Called once to place the window and again to check it, so both calls must see the same free
// area. With a free area starting at (0, 0) it gives x 40, y 30, 700 by 420, which needs at least
// 740 by 450 free pixels to fit.
QRect placeOnScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    return {screen.left() + 40, screen.top() + 30, 700, 420};
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RememberedSetting,
    ::testing::Values(Remembered{"SmallFont", [](WindowHarness &h) { h.choose("mnuSmallFont"); },
                                 [](WindowHarness &h) { expectSize(h, "mnuSmallFont", 7); }},
                      Remembered{"LargestFont", [](WindowHarness &h) { h.choose("mnuLargestFont"); },
                                 [](WindowHarness &h) { expectSize(h, "mnuLargestFont", 24); }},
                      Remembered{"Blue", [](WindowHarness &h) { h.choose("mnuBlue"); },
                                 [](WindowHarness &h) { expectColour(h, "mnuBlue", QColor(0, 0, 128)); }},
                      Remembered{"Black", [](WindowHarness &h) { h.choose("mnuBlack"); },
                                 [](WindowHarness &h) { expectColour(h, "mnuBlack", QColor(0, 0, 0)); }},
                      Remembered{"WindowPlace", [](WindowHarness &h) { h.window().setGeometry(placeOnScreen()); },
                                 [](WindowHarness &h) { EXPECT_EQ(h.window().geometry(), placeOnScreen()); }},
                      Remembered{"ShuffleOn",
                                 [](WindowHarness &h) {
                                     // Both halves open the same three-card set first, so the box
                                     // is read under the same conditions in which it was clicked.
                                     h.openSet("set.dfc", numberedRecords(3));
                                     h.click("Check2");
                                 },
                                 [](WindowHarness &h) {
                                     h.openSet("set.dfc", numberedRecords(3));
                                     EXPECT_TRUE(h.control<QCheckBox>("Check2")->isChecked());
                                     // The caption is checked beside the state, since a box
                                     // restored as checked could still carry the wrong text. The
                                     // ampersand marks the shortcut letter.
                                     EXPECT_EQ(h.text("Check2"), "&Shuffle On");
                                 }},
                      Remembered{"ShuffleOffAgain",
                                 [](WindowHarness &h) {
                                     h.openSet("set.dfc", numberedRecords(3));
                                     // On, then off again. If the first click were stored and the
                                     // second not, the box would come back checked and the case
                                     // would fail.
                                     h.click("Check2");
                                     h.click("Check2");
                                 },
                                 [](WindowHarness &h) {
                                     h.openSet("set.dfc", numberedRecords(3));
                                     EXPECT_FALSE(h.control<QCheckBox>("Check2")->isChecked());
                                 }},
                      Remembered{"RepeatableShuffle", [](WindowHarness &h) { h.choose("mnuRepeatableShuffle"); },
                                 [](WindowHarness &h) { EXPECT_TRUE(h.item("mnuRepeatableShuffle")->isChecked()); }}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// What a first start shows, to compare a start on a bad settings file with.
struct Look {
    QRect geometry;
    qreal sideAPoints;
    QColor sideAColour;
    // True if at least one of the nine size and colour items is checked. It doesn't say which one,
    // so a wrong size or colour has to show in sideAPoints or sideAColour.
    bool anyMark;
    bool repeatable;
    // The defaulted comparison covers each member, so a field added here takes part in the
    // BadSettings check without further code.
    bool operator==(const Look &) const = default;
};

Look lookOf(WindowHarness &harness)
{
    bool anyMark = false;
    for (const char *item : {"mnuSmallFont", "mnuMedium", "mnuLargeFont", "mnuLargerFont", "mnuLargestFont", "mnuBlue",
                             "mnuRed", "mnuGreen", "mnuBlack"})
        anyMark = anyMark || harness.item(item)->isChecked();
    // txtSideA stands for the other boxes here; expectSize and expectColour are the checks that go
    // through all four.
    return {harness.window().geometry(), harness.control("txtSideA")->font().pointSizeF(), harness.fore("txtSideA"),
            anyMark, harness.item("mnuRepeatableShuffle")->isChecked()};
}

class BadSettings : public ::testing::TestWithParam<std::pair<const char *, QByteArray>> {};

TEST_P(BadSettings, StartTheWindowAsOnAFirstStart)
{
    // The expected look is measured from a real first start and not written down as numbers, so
    // the comparison holds whatever fonts and screen the test runs on.
    WindowHarness first;
    const Look firstStart = lookOf(first);
    WindowHarness harness;
    harness.restartOnSettings(GetParam().second);
    EXPECT_EQ(lookOf(harness), firstStart);
}

// Garbage passes its length because a zero byte in the middle would otherwise end the array there.
// UnknownValues includes a rectangle with negative width and height. Newer holds a readable
// size=largest under version=2, so it passes only if that size is not applied: 24 points would
// show up in sideAPoints.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSettings,
    ::testing::Values(
        std::pair{"Garbage", QByteArray("\x01\xff[[[=\n\x00\x02text/size=\xfe\n", 20)},
        std::pair{
            "UnknownValues",
            QByteArray("[text]\nsize=enormous\ncolour=@Variant(\\0\\0\\0\\x7f)\n[study]\nrepeatableShuffle=maybe\n"
                       "[window]\ngeometry=@Rect(1 2 -5 -9)\nmaximized=2\n")},
        std::pair{"ScreenThatIsGone", QByteArray("[window]\ngeometry=@Rect(90000 90000 600 400)\n")},
        std::pair{"HugeWindow", QByteArray("[window]\ngeometry=@Rect(0 0 2000000000 2000000000)\n")},
        std::pair{"Newer", QByteArray("[format]\nversion=2\n[text]\nsize=largest\n")}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.first); });

// A remembered place, given against the free area of the screen, and whether it comes back.
struct Placement {
    const char *name;
    // A function and not a rectangle, because the place depends on the free area, which is asked
    // for when the test runs.
    std::function<QRect(const QRect &available)> remembered;
    bool comesBack; // otherwise: centred at the first start's size
};

void PrintTo(const Placement &placement, std::ostream *os)
{
    *os << placement.name;
}

class WindowPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(WindowPlacement, ComesBackOnlyWithinTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect remembered = GetParam().remembered(available);
    WindowHarness first;
    const QSize firstStartSize = first.window().size();
    WindowHarness harness;
    QByteArray settings;
    // QRect() is not valid, so NothingRemembered leaves the bytes empty and the window starts on
    // settings without a geometry.
    if (remembered.isValid())
        settings = QStringLiteral("[window]\ngeometry=@Rect(%1 %2 %3 %4)\n")
                       .arg(remembered.x())
                       .arg(remembered.y())
                       .arg(remembered.width())
                       .arg(remembered.height())
                       .toLatin1();
    harness.restartOnSettings(settings);
    const QRect geometry = harness.window().geometry();
    if (GetParam().comesBack) {
        EXPECT_EQ(geometry, remembered);
        // A place that comes back must match exactly; the checks for a centred window below would
        // not hold for it.
        return;
    }
    EXPECT_EQ(geometry.size(), firstStartSize);
    // Centres are whole pixels, so an odd remainder may shift them by one. In a free width of 801
    // from 0 the centre is 400, while a window 524 wide placed at 138 has its centre at 399.
    EXPECT_LE(std::abs(geometry.center().x() - available.center().x()), 1) << geometry.x();
    EXPECT_LE(std::abs(geometry.center().y() - available.center().y()), 1) << geometry.y();
    EXPECT_TRUE(available.contains(geometry));
}

// The edges are the point of these cases. The whole free area still counts as inside, while the
// same width moved right by one pixel does not: with 800 pixels from 0, the last column would be
// 800 where the area ends at 799.
INSTANTIATE_TEST_SUITE_P(
    Places, WindowPlacement,
    ::testing::Values(
        Placement{"Inside", [](const QRect &a) { return QRect(a.left() + 40, a.top() + 30, 700, 420); }, true},
        Placement{"FillingTheScreen", [](const QRect &a) { return a; }, true},
        // Left at a scale of 1, started again at 2: the same numbers, twice the screen.
        Placement{"TwiceTheScreen", [](const QRect &a) { return QRect(a.topLeft(), a.size() * 2); }, false},
        Placement{"OneBeyondTheRightEdge",
                  [](const QRect &a) { return QRect(a.left() + 1, a.top(), a.width(), a.height() / 2); }, false},
        Placement{"AboveTheTop", [](const QRect &a) { return QRect(a.left() + 10, a.top() - 40, 600, 400); }, false},
        Placement{"NothingRemembered", [](const QRect &) { return QRect(); }, false}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(RememberedSettings, AFirstStartMarksOnlyTheTextSizeAndKeepsTodaysSize)
{
    WindowHarness harness;
    const Look look = lookOf(harness);
    EXPECT_TRUE(look.anyMark);
    // Comparing each mark with the name test checks both directions in one loop: mnuMedium must be
    // marked and the other eight must not be.
    for (const char *item : {"mnuSmallFont", "mnuMedium", "mnuLargeFont", "mnuLargerFont", "mnuLargestFont", "mnuBlue",
                             "mnuRed", "mnuGreen", "mnuBlack"})
        EXPECT_EQ(harness.item(item)->isChecked(), std::string(item) == "mnuMedium") << item;
    EXPECT_FALSE(look.repeatable);
    EXPECT_EQ(harness.control("clientArea")->size(), QSize(524, 295));
}

} // namespace
