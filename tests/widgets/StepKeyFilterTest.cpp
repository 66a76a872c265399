/*
 * Sends single key clicks to controls watched by a StepKeyFilter and counts its stepPressed and
 * backPressed signals. Controls builds one widget of each kind under a common parent and puts the
 * filter on them; the tables of KeyCase and BackCase then name a control, a key and the signal
 * expected. A button, a check box and a read-only text pass the keys on as steps, while fields
 * that take typing keep them. The last two tests look at what the control itself does with a key.
 */
#include "widgets/StepKeyFilter.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// One control of each kind, watched by the filter.
struct Controls {
    // Declared first because the controls below are built with it as their parent; it also deletes
    // them. The filter is declared last and so is destroyed before the widgets it watches.
    QWidget area;
    QPushButton *button = new QPushButton(QStringLiteral("Button"), &area);
    QCheckBox *box = new QCheckBox(QStringLiteral("Box"), &area);
    QPlainTextEdit *shownText = new QPlainTextEdit(QStringLiteral("shown"), &area);
    QPlainTextEdit *typedText = new QPlainTextEdit(QStringLiteral("typed"), &area);
    QLineEdit *line = new QLineEdit(QStringLiteral("12"), &area);
    StepKeyFilter filter;

    Controls()
    {
        // Being read-only is the one difference between shownText and typedText, so opposite
        // results for the two come from that alone.
        shownText->setReadOnly(true);
        filter.watchControlsOf(&area);
        // The box keeps its press keys for itself: Space on it is no step, though Right on it
        // still is. The button has no such exception, so Space and Return on it are steps.
        filter.keepOwnPressKeys(box);
    }
    // Turns the control's name in a case table into the widget. A name that matches none of the
    // four gives the line, so a misspelt name would silently test the line.
    QWidget *byName(const std::string &name)
    {
        if (name == "button")
            return button;
        if (name == "box")
            return box;
        if (name == "shownText")
            return shownText;
        if (name == "typedText")
            return typedText;
        return line;
    }
};

struct KeyCase {
    const char *name;
    const char *control;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Whether the click must give exactly one stepPressed; otherwise it must give none.
    bool step;
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.name;
}

class StepKeys : public ::testing::TestWithParam<KeyCase> {};

// The key goes straight to the named widget, so nothing has to be shown or focused. A click is a
// press and a release, and a count of 1 means that the pair makes one step, not two.
TEST_P(StepKeys, AreTheNextStepOnlyOnControlsThatTakeNoTyping)
{
    Controls controls;
    QSignalSpy steps(&controls.filter, &StepKeyFilter::stepPressed);
    QTest::keyClick(controls.byName(GetParam().control), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(steps.size(), GetParam().step ? 1 : 0);
}

// KeypadModifier does not stop a step, since keypad keys carry it without another key being held,
// but Shift and Control do. Left is listed as no step here and is tested as the way back in
// BackKeys. The case names become test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, StepKeys,
    ::testing::Values(KeyCase{"RightOnAButton", "button", Qt::Key_Right, Qt::NoModifier, true},
                      KeyCase{"PageDownOnAButton", "button", Qt::Key_PageDown, Qt::NoModifier, true},
                      KeyCase{"RightOnACheckBox", "box", Qt::Key_Right, Qt::NoModifier, true},
                      KeyCase{"PageDownOnShownText", "shownText", Qt::Key_PageDown, Qt::NoModifier, true},
                      KeyCase{"KeypadRight", "shownText", Qt::Key_Right, Qt::KeypadModifier, true},
                      KeyCase{"RightInTypedText", "typedText", Qt::Key_Right, Qt::NoModifier, false},
                      KeyCase{"PageDownInTypedText", "typedText", Qt::Key_PageDown, Qt::NoModifier, false},
                      KeyCase{"RightInALine", "line", Qt::Key_Right, Qt::NoModifier, false},
                      KeyCase{"PageDownInALine", "line", Qt::Key_PageDown, Qt::NoModifier, false},
                      KeyCase{"ShiftRight", "button", Qt::Key_Right, Qt::ShiftModifier, false},
                      KeyCase{"ControlPageDown", "button", Qt::Key_PageDown, Qt::ControlModifier, false},
                      KeyCase{"Left", "button", Qt::Key_Left, Qt::NoModifier, false},
                      KeyCase{"SpaceOnAButton", "button", Qt::Key_Space, Qt::NoModifier, true},
                      KeyCase{"ReturnOnAButton", "button", Qt::Key_Return, Qt::NoModifier, true},
                      KeyCase{"SpaceOnShownText", "shownText", Qt::Key_Space, Qt::NoModifier, true},
                      KeyCase{"EnterOnShownText", "shownText", Qt::Key_Enter, Qt::KeypadModifier, true},
                      KeyCase{"SpaceOnABoxThatKeepsIt", "box", Qt::Key_Space, Qt::NoModifier, false},
                      KeyCase{"SpaceInTypedText", "typedText", Qt::Key_Space, Qt::NoModifier, false},
                      KeyCase{"ReturnInALine", "line", Qt::Key_Return, Qt::NoModifier, false},
                      KeyCase{"ShiftSpace", "button", Qt::Key_Space, Qt::ShiftModifier, false}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

struct BackCase {
    const char *name;
    const char *control;
    Qt::Key key;
    bool back;
};

void PrintTo(const BackCase &c, std::ostream *os)
{
    *os << c.name;
}

class BackKeys : public ::testing::TestWithParam<BackCase> {};

// Both signals are watched, because a key that goes back must not count as a step as well.
TEST_P(BackKeys, GoBackOnlyOnControlsThatTakeNoTyping)
{
    Controls controls;
    QSignalSpy backs(&controls.filter, &StepKeyFilter::backPressed);
    QSignalSpy steps(&controls.filter, &StepKeyFilter::stepPressed);
    QTest::keyClick(controls.byName(GetParam().control), GetParam().key);
    EXPECT_EQ(backs.size(), GetParam().back ? 1 : 0);
    EXPECT_EQ(steps.size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, BackKeys,
                         ::testing::Values(BackCase{"LeftOnAButton", "button", Qt::Key_Left, true},
                                           BackCase{"PageUpOnShownText", "shownText", Qt::Key_PageUp, true},
                                           BackCase{"LeftOnABox", "box", Qt::Key_Left, true},
                                           BackCase{"LeftInTypedText", "typedText", Qt::Key_Left, false},
                                           BackCase{"PageUpInALine", "line", Qt::Key_PageUp, false}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// Right and Space both step on a button while the filter is active. Switched off, neither does,
// and Space reaches the button and clicks it: one click from the two keys, as Right clicks
// nothing.
TEST(StepKeys, AnInactiveFilterLetsEveryKeyThrough)
{
    Controls controls;
    controls.filter.setActive(false);
    QSignalSpy steps(&controls.filter, &StepKeyFilter::stepPressed);
    QSignalSpy clicks(controls.button, &QPushButton::clicked);
    QTest::keyClick(controls.button, Qt::Key_Right);
    QTest::keyClick(controls.button, Qt::Key_Space);
    EXPECT_EQ(steps.size(), 0);
    EXPECT_EQ(clicks.size(), 1) << "Space presses the button";
}

TEST(StepKeys, ALineKeepsItsRightArrow)
{
    Controls controls;
    // From position 0 in the text 12, the arrow must move the cursor to 1, which shows that the
    // key arrived and was not merely left uncounted.
    controls.line->setCursorPosition(0);
    QTest::keyClick(controls.line, Qt::Key_Right);
    EXPECT_EQ(controls.line->cursorPosition(), 1);
}

} // namespace
