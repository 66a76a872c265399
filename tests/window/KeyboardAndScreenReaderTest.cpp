#include "support/FileBytes.h"
#include "support/WaitFor.h"
#include "support/WindowHarness.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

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

INSTANTIATE_TEST_SUITE_P(
    Controls, ScreenReader,
    ::testing::Values(
        Spoken{"txtSideA", "Question", "Side A of the flashcard on display"},
        Spoken{"txtSideB", "Answer", "Side B of the flashcard on display, empty until Flashcard Side B shows it"},
        Spoken{"txtAddSideA", "Side A", "The question of the flashcard, up to 200 characters"},
        Spoken{"txtAddSideB", "Side B", "The answer of the flashcard, up to 200 characters"},
        Spoken{"cmdNextSideA", "Flashcard Side A", "View Next Question"},
        Spoken{"cmdNextSideB", "Flashcard Side B", "View Answer"}, Spoken{"cmdJump", "Jump", "Jump To Flashcards"},
        Spoken{"txtJump", "Flashcard number", "Enter Flashcard Number"},
        // The state is said by the screen reader, not by the name.
        Spoken{"Check1", "Slow Strobe", "Hands Free Slow Strobe Mode"},
        Spoken{"Check3", "Fast Strobe", "Hands Free Fast Strobe Mode"},
        Spoken{"Check2", "Shuffle", "Shuffle Flashcards"},
        Spoken{"Label4", "Flashcard 0", "The number of the flashcard on display, 0 or nothing when none is shown"},
        Spoken{"lblDivider", "Fold line", ""},
        Spoken{"cmdSave", "Save This Flashcard", "Adds the typed flashcard to the end of the set file"},
        Spoken{"cmdExitSave", "Exit Input Screen",
               "Asks first, then leaves the input screen and shows the last flashcard of the set"},
        Spoken{"cmdEditSave", "Save Edit",
               "Writes the changed flashcard into the set file, where it becomes the last flashcard"},
        Spoken{"cmdEditExit", "Exit", "Leaves the edit screen without saving and shows the last flashcard of the set"}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.control); });

// Every control the Tab key or a screen reader can reach says what it is and what it does,
// in words and not by an object name.
TEST(ScreenReader, EveryControlHasANameAndADescription)
{
    WindowHarness harness;
    const QRegularExpression objectName(QStringLiteral("^(Label|Check|Text|Command)\\d+$|^(lbl|txt|cmd|chk)[A-Z]"));
    int controls = 0;
    for (QWidget *control : harness.window().findChildren<QWidget *>()) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        if (!face || control->focusPolicy() == Qt::NoFocus || control->objectName().isEmpty())
            continue;
        ++controls;
        const QString name = face->text(QAccessible::Name);
        EXPECT_FALSE(name.trimmed().isEmpty()) << control->objectName().toStdString();
        EXPECT_FALSE(objectName.match(name).hasMatch()) << control->objectName().toStdString();
        EXPECT_FALSE(face->text(QAccessible::Description).trimmed().isEmpty()) << control->objectName().toStdString();
    }
    // At least the two card boxes, the seven study controls, and the panel's two boxes and
    // four buttons.
    EXPECT_GE(controls, 15);
}

TEST(ScreenReader, CaptionsThatChangeAreReadAsTheyAre)
{
    WindowHarness harness;
    harness.openSet("set.dfc", records({{"A1", "B1"}}));
    harness.click("Check2");
    EXPECT_EQ(harness.text("Check2"), "&Shuffle On");
    EXPECT_EQ(accessible(harness.control("Check2"), QAccessible::Name), "Shuffle");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(harness.control("Check2"))->state().checked);
    EXPECT_EQ(accessible(harness.control("lblFileName"), QAccessible::Name), "set.dfc");
}

// The number is read with its caption, as the eye takes it in, at every step; the description
// never names a number, so it cannot lag behind.
TEST(ScreenReader, TheCardNumberIsReadWithItsMeaning)
{
    WindowHarness harness;
    QWidget *number = harness.control("Label4");
    const QString description = accessible(number, QAccessible::Description);
    const auto expectRead = [&](const char *label, const char *name) {
        EXPECT_EQ(harness.text("Label4"), label);
        EXPECT_EQ(accessible(number, QAccessible::Name), name);
        EXPECT_EQ(accessible(number, QAccessible::Description), description);
    };
    expectRead("0", "Flashcard 0");
    harness.openSet("set.dfc", records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}}));
    expectRead("1", "Flashcard 1");
    harness.click("cmdNextSideB");
    harness.click("cmdNextSideA");
    expectRead("2", "Flashcard 2");
    harness.setText("txtJump", "3");
    harness.click("cmdJump");
    expectRead("3", "Flashcard 3");
    // The tooltip keeps its own texts.
    EXPECT_EQ(number->toolTip(), "Flashcard Number 3");

    // The caption beside the number is its label.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(number);
    const auto labels = face->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), harness.control("Label1"));
}

TEST(ScreenReader, TheEntryBoxesAreLabelledByTheirCaptions)
{
    WindowHarness harness;
    for (const auto &[box, caption] :
         {std::pair{"txtAddSideA", "lblAddSideA"}, std::pair{"txtAddSideB", "lblAddSideB"}}) {
        const auto labels = QAccessible::queryAccessibleInterface(harness.control(box))->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << box;
        EXPECT_EQ(labels.front().first->object(), harness.control(caption)) << box;
    }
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
testing::AssertionResult pressAccessKey(QWidget &window, Qt::Key key, const std::function<bool()> &done)
{
    QTest::keyClick(&window, key, Qt::AltModifier);
    return waitFor("the effect of Alt+" + QKeySequence(key).toString().toStdString(), done);
}

TEST(Keyboard, AccessKeysReachTheStudyControls)
{
    WindowHarness harness;
    harness.openSet("set.dfc", records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}}));
    harness.window().show();
    harness.window().activateWindow();
    ASSERT_TRUE(waitFor("the window to become active", [&] { return harness.window().isActiveWindow(); }));
    // "&Shuffle Off"
    ASSERT_TRUE(pressAccessKey(harness.window(), Qt::Key_S, [&] { return harness.text("Check2") == "&Shuffle On"; }));
    // "&Jump"
    harness.setText("txtJump", "2");
    ASSERT_TRUE(pressAccessKey(harness.window(), Qt::Key_J, [&] { return harness.text("txtSideA") == "A2"; }));

    // "Flashcard Side &B" is the only owner of its key: the key presses the button.
    ASSERT_TRUE(pressAccessKey(harness.window(), Qt::Key_B, [&] { return harness.text("txtSideB") == "B2"; }));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QStringList({"cmdNextSideB", "txtSideB"}).contains(QApplication::focusWidget()->objectName()))
        << QApplication::focusWidget()->objectName().toStdString();

    // With the answer shown, "Flashcard Side &A" presses the next question.
    ASSERT_TRUE(pressAccessKey(harness.window(), Qt::Key_A, [&] { return harness.text("txtSideA") == "A3"; }));
    EXPECT_EQ(harness.text("txtSideB"), "");
    // "Fas&t Strobe Off"
    ASSERT_TRUE(
        pressAccessKey(harness.window(), Qt::Key_T, [&] { return harness.text("Check3") == "Fas&t Strobe On"; }));
    harness.click("Check3");
    harness.window().close();
}

} // namespace
