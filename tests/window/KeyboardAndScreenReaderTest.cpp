#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString accessible(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(what) : QString("<no interface>");
}

struct Spoken {
    const char *control;
    const char *name;
    const char *description;
};

class ScreenReader : public ::testing::TestWithParam<Spoken> {};

TEST_P(ScreenReader, SaysTheControlsNameAndTooltip)
{
    WindowHarness harness;
    QWidget *control = harness.control(GetParam().control);
    EXPECT_EQ(accessible(control, QAccessible::Name), GetParam().name);
    EXPECT_EQ(accessible(control, QAccessible::Description), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(Controls, ScreenReader,
                         ::testing::Values(Spoken{"txtSideA", "Question", ""}, Spoken{"txtSideB", "Answer", ""},
                                           Spoken{"txtAddSideA", "Side A", ""}, Spoken{"txtAddSideB", "Side B", ""},
                                           Spoken{"cmdNextSideA", "Flashcard Side A", "View Next Question"},
                                           Spoken{"cmdNextSideB", "Flashcard Side B", "View Answer"},
                                           Spoken{"cmdJump", "Jump", "Jump To Flashcards"},
                                           Spoken{"txtJump", "Flashcard number", "Enter Flashcard Number"},
                                           Spoken{"Check1", "Slow Strobe Off", "Hands Free Slow Strobe Mode"},
                                           Spoken{"Check3", "Fast Strobe Off", "Hands Free Fast Strobe Mode"},
                                           Spoken{"Check2", "Shuffle Off", "Shuffle Flashcards"},
                                           Spoken{"Label4", "0", "Flash Card Number 0"},
                                           Spoken{"cmdSave", "Save This Flashcard", ""},
                                           Spoken{"cmdEditExit", "Exit", ""}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.control); });

TEST(ScreenReader, CaptionsThatChangeAreReadAsTheyAre)
{
    WindowHarness harness;
    harness.openSet("set.dfc", records({{"A1", "B1"}}));
    harness.click("Check2");
    EXPECT_EQ(accessible(harness.control("Check2"), QAccessible::Name), "Shuffle On");
    EXPECT_EQ(accessible(harness.control("lblFileName"), QAccessible::Name), "set.dfc");
}

TEST(Keyboard, TabFollowsTheStudyColumnAndSkipsWhatCannotBeUsed)
{
    WindowHarness harness;
    harness.openSet("set.dfc", records({{"A1", "B1"}, {"A2", "B2"}}));
    harness.window().show();
    QApplication::setActiveWindow(&harness.window());
    harness.control("txtSideA")->setFocus();
    QStringList visited;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // The Side A button is disabled in the question phase and the panel is hidden.
    EXPECT_EQ(visited, (QStringList{"txtSideB", "cmdNextSideB", "cmdJump", "txtJump", "Check1", "Check3", "Check2",
                                    "txtSideA"}));
    harness.window().close();
}

// Buttons answer their access key with a short animated press, done on the event loop: the
// key counts once the user can see its effect.
bool pressAccessKey(QWidget &window, Qt::Key key, const std::function<bool()> &done)
{
    QTest::keyClick(&window, key, Qt::AltModifier);
    return QTest::qWaitFor(done, 3000);
}

TEST(Keyboard, AccessKeysReachTheStudyControls)
{
    WindowHarness harness;
    harness.openSet("set.dfc", records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}}));
    harness.window().show();
    harness.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&harness.window()));
    const auto focusIs = [&](const char *name) {
        return [&harness, name] { return QApplication::focusWidget() == harness.control(name); };
    };

    // "&Shuffle Off"
    EXPECT_TRUE(pressAccessKey(harness.window(), Qt::Key_S, [&] { return harness.text("Check2") == "&Shuffle On"; }));
    // "&Jump"
    harness.setText("txtJump", "2");
    EXPECT_TRUE(pressAccessKey(harness.window(), Qt::Key_J, [&] { return harness.text("txtSideA") == "A2"; }));

    // "&Flashcard Side B" shares its key with the "&File" menu: the key moves the focus to
    // the button and the space bar presses it.
    ASSERT_TRUE(pressAccessKey(harness.window(), Qt::Key_F, focusIs("cmdNextSideB")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(harness.text("txtSideB"), "B2");

    // With the answer shown, "F&lashcard Side A" answers its key; the slow strobe box shares
    // it, and the key moves between the two.
    if (!pressAccessKey(harness.window(), Qt::Key_L, focusIs("cmdNextSideA"))) {
        ASSERT_TRUE(pressAccessKey(harness.window(), Qt::Key_L, focusIs("cmdNextSideA")));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(harness.text("txtSideA"), "A3");
    EXPECT_EQ(harness.text("txtSideB"), "");
    harness.window().close();
}

} // namespace
