/*
 * Pins down the window as it stands before a set is opened: title, size, visibility, captions,
 * colours, positions and stacking. Each test builds its own harness and looks controls up by
 * object name, so the tests share no state and can run in any order. Visibility and geometry come
 * from tables that give one test per control. Tests that depend on real layout show the window and
 * let Qt process its events before they measure.
 */
#include "support/WindowHarness.h"
#include "widgets/ControlLook.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

TEST(StartScreen, WindowHasItsCaptionAndClientSize)
{
    WindowHarness harness;
    MainWindow &window = harness.window();
    window.show();
    // The show and layout events have to be handled before the size is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Mnemoria");
    EXPECT_EQ(window.objectName(), "frmFlash");
    // The size is that of the central widget, so the menu bar and the window frame do not count
    // towards it.
    EXPECT_EQ(window.centralWidget()->size(), QSize(524, 295));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowIcon().isNull());
    window.close();
}

struct Shown {
    const char *control;
    bool visible;
};

// One test per row, so a wrong control is reported by itself and does not hide the others.
class NoSetScreenVisibility : public ::testing::TestWithParam<Shown> {};

TEST_P(NoSetScreenVisibility, AfterStartUp)
{
    WindowHarness harness;
    EXPECT_EQ(harness.shown(GetParam().control), GetParam().visible) << GetParam().control;
}

// The control's name also becomes the test's name. It therefore has to be unique in the table and
// hold letters, digits and underscores only, as GoogleTest demands. The two side buttons are
// visible here although they are disabled until a set is opened.
INSTANTIATE_TEST_SUITE_P(
    Controls, NoSetScreenVisibility,
    ::testing::Values(Shown{"picCreateForm", false}, Shown{"cmdEditExit", false}, Shown{"cmdNextSideA", true},
                      Shown{"cmdNextSideB", true}, Shown{"Check1", false}, Shown{"Check2", false},
                      Shown{"Check3", false}, Shown{"cmdJump", false}, Shown{"txtJump", false},
                      Shown{"lblCurrent", true}, Shown{"lblFileName", true}, Shown{"lblTotal", false},
                      Shown{"lblTotalRecords", false}, Shown{"lblDivider", false}, Shown{"lblmessage", false},
                      Shown{"lblASpeed", false}, Shown{"lblleftgreen", false}, Shown{"lblrightGreen", false},
                      Shown{"lblbottom", false}, Shown{"txtSideA", true}, Shown{"txtSideB", true},
                      Shown{"Shape1", true}, Shown{"Shape2", true}, Shown{"Label1", true}, Shown{"Label4", true}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.control); });

TEST(StartScreen, CaptionsTooltipsAndStates)
{
    WindowHarness harness;
    EXPECT_EQ(harness.text("txtSideA"), "");
    EXPECT_EQ(harness.text("txtSideB"), "");
    EXPECT_EQ(harness.text("Label4"), "0");
    // With no card the number is 0, and the tooltip repeats it.
    EXPECT_EQ(harness.control("Label4")->toolTip(), "Flash Card Number 0");
    EXPECT_EQ(harness.text("lblCurrent"), "");
    EXPECT_EQ(harness.text("lblFileName"), "");
    EXPECT_EQ(harness.text("lblTotal"), "Total Flashcards In Set:");
    // This label is hidden at this point, as the table above has it, so the user does not see a
    // count of 1000 without a set.
    EXPECT_EQ(harness.text("lblTotalRecords"), "1000");
    EXPECT_EQ(harness.text("Label1"), "Flashcard");
    // The ampersand is part of the text compared and marks the access key: A here, L in "S&low
    // Strobe Off" and T in "Fas&t Strobe Off".
    EXPECT_EQ(harness.text("cmdNextSideA"), "Flashcard Side &A");
    EXPECT_EQ(harness.text("cmdNextSideB"), "Flashcard Side &B");
    EXPECT_EQ(harness.text("cmdJump"), "&Jump");
    EXPECT_EQ(harness.text("Check1"), "S&low Strobe Off");
    EXPECT_EQ(harness.text("Check3"), "Fas&t Strobe Off");
    EXPECT_EQ(harness.text("Check2"), "&Shuffle Off");
    EXPECT_EQ(harness.text("lblASpeed"), "One Moment Adjusting Fast Strobe...");
    // Another text on a hidden label; it is compared as it stands, though it does not appear on
    // the start screen.
    EXPECT_EQ(harness.text("lblDivider"), "Label2");
    EXPECT_EQ(harness.text("lblCreateFlashcards"), "Create Your Own Flashcards Below");
    EXPECT_EQ(harness.text("lblEditFlashcard"), "Edit Flashcard Below");
    EXPECT_EQ(harness.text("cmdExitSave"), "E&xit Input Screen");
    EXPECT_EQ(harness.text("cmdSave"), "&Save This Flashcard");
    EXPECT_EQ(harness.text("cmdEditSave"), "S&ave Edit");
    EXPECT_EQ(harness.text("cmdEditExit"), "Ex&it");
    EXPECT_EQ(harness.control("cmdNextSideA")->toolTip(), "View Next Question");
    EXPECT_EQ(harness.control("cmdNextSideB")->toolTip(), "View Answer");
    EXPECT_EQ(harness.control("Check2")->toolTip(), "Shuffle Flashcards");
    EXPECT_EQ(harness.control("txtJump")->toolTip(), "Enter Flashcard Number");

    // Visible but disabled: there is no card whose sides could be turned.
    EXPECT_FALSE(harness.enabled("cmdNextSideA"));
    EXPECT_FALSE(harness.enabled("cmdNextSideB"));
    for (const char *box : {"Check1", "Check2", "Check3"})
        EXPECT_FALSE(harness.control<QCheckBox>(box)->isChecked()) << box;
}

TEST(StartScreen, ColoursOfTheDesign)
{
    WindowHarness harness;
    // These are the colours at start-up. The strobe tests see the two side buttons change between
    // green and red with the side on display.
    EXPECT_EQ(harness.back("cmdNextSideA"), QColor(128, 255, 128));
    EXPECT_EQ(harness.back("cmdNextSideB"), QColor(255, 0, 0));
    EXPECT_EQ(harness.back("cmdJump"), QColor(128, 128, 255));
    for (const char *box : {"Check1", "Check2", "Check3"})
        EXPECT_EQ(harness.back(box), QColor(255, 0, 0)) << box;
    EXPECT_EQ(harness.back("txtSideA"), QColor(Qt::white));
    EXPECT_EQ(harness.fore("txtSideA"), QColor(64, 64, 64));
    EXPECT_EQ(harness.back("lblASpeed"), QColor(0, 0, 255));
    EXPECT_EQ(harness.fore("lblASpeed"), QColor(Qt::white));
    EXPECT_EQ(harness.back("lblDivider"), QColor(64, 64, 64));
    // The size has a fraction, so pointSizeF is read; the whole-number pointSize would lose the
    // quarter point.
    EXPECT_DOUBLE_EQ(harness.control("txtSideA")->font().pointSizeF(), 8.25);
    EXPECT_TRUE(harness.control("txtSideA")->font().bold());
}

struct Placed {
    const char *control;
    // Left, top, width and height, measured from the parent widget as geometry() reports them.
    QRect pixels;
};

class Geometry : public ::testing::TestWithParam<Placed> {};

// A twip is 1/1440 inch, so at 96 pixels to the inch 15 twips make one pixel: a width of 101
// pixels equals 1515 twips. The table already holds the results in pixels.
TEST_P(Geometry, TwipsAreFifteenToThePixel)
{
    WindowHarness harness;
    EXPECT_EQ(harness.control(GetParam().control)->geometry(), GetParam().pixels);
}

// The panel picCreateForm starts at the corner and is 295 high, the full height of the client
// area, but 513 wide against the client's 524.
INSTANTIATE_TEST_SUITE_P(
    Controls, Geometry,
    ::testing::Values(Placed{"Shape1", {48, 24, 349, 145}}, Placed{"txtSideA", {52, 32, 341, 65}},
                      Placed{"txtSideB", {52, 104, 341, 57}}, Placed{"cmdNextSideA", {400, 32, 101, 49}},
                      Placed{"cmdJump", {400, 136, 45, 33}}, Placed{"txtJump", {448, 136, 53, 33}},
                      Placed{"Check2", {400, 224, 101, 17}}, Placed{"picCreateForm", {0, 0, 513, 295}},
                      Placed{"txtAddSideA", {80, 40, 425, 73}}, Placed{"cmdEditExit", {80, 232, 89, 33}}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.control); });

TEST(StartScreen, PanelStaysDockedAtFullHeight)
{
    WindowHarness harness;
    // Any size other than the designed one will do; it shows whether the panel follows the window.
    harness.window().resize(700, 500);
    harness.window().show();
    QCoreApplication::processEvents();
    // Compared with the central widget and not with 500, because the menu bar can take part of the
    // window's height.
    EXPECT_EQ(harness.control("picCreateForm")->height(), harness.window().centralWidget()->height());
    EXPECT_EQ(harness.control("picCreateForm")->x(), 0);
    harness.window().close();
}

TEST(StartScreen, PanelCoversTheStudyControlsButNotTheEditExitButton)
{
    WindowHarness harness;
    QWidget *client = harness.window().centralWidget();
    const QObjectList &children = client->children();
    // Qt draws siblings in the order of the child list, later ones on top, so a higher index means
    // nearer to the user. This holds just among children of one parent, which is why the list is
    // that of the central widget.
    const auto stackIndex = [&](const char *name) { return children.indexOf(harness.control(name)); };
    EXPECT_LT(stackIndex("Shape1"), stackIndex("Shape2"));
    EXPECT_LT(stackIndex("Shape2"), stackIndex("lblDivider"));
    EXPECT_LT(stackIndex("lblDivider"), stackIndex("txtSideA"));
    EXPECT_LT(stackIndex("cmdNextSideA"), stackIndex("picCreateForm"));
    // The button lies above the panel, so it can still be seen and clicked while the panel covers
    // the controls beneath.
    EXPECT_LT(stackIndex("picCreateForm"), stackIndex("cmdEditExit"));
}

TEST(StartScreen, ExitClosesTheWindowAtOnce)
{
    WindowHarness harness;
    harness.window().show();
    harness.choose("mnuExit");
    // The test processes no events between the command and this check, so the window has to be
    // closed by the time the command returns.
    EXPECT_FALSE(harness.window().isVisible());
}

} // namespace
