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
    QWidget area;
    QPushButton *button = new QPushButton(QStringLiteral("Button"), &area);
    QCheckBox *box = new QCheckBox(QStringLiteral("Box"), &area);
    QPlainTextEdit *shownText = new QPlainTextEdit(QStringLiteral("shown"), &area);
    QPlainTextEdit *typedText = new QPlainTextEdit(QStringLiteral("typed"), &area);
    QLineEdit *line = new QLineEdit(QStringLiteral("12"), &area);
    StepKeyFilter filter;

    Controls()
    {
        shownText->setReadOnly(true);
        filter.watchControlsOf(&area);
    }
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
    bool step;
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.name;
}

class StepKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(StepKeys, AreTheNextStepOnlyOnControlsThatTakeNoTyping)
{
    Controls controls;
    QSignalSpy steps(&controls.filter, &StepKeyFilter::stepPressed);
    QTest::keyClick(controls.byName(GetParam().control), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(steps.size(), GetParam().step ? 1 : 0);
}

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
                      KeyCase{"Space", "button", Qt::Key_Space, Qt::NoModifier, false}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(StepKeys, ALineKeepsItsRightArrow)
{
    Controls controls;
    controls.line->setCursorPosition(0);
    QTest::keyClick(controls.line, Qt::Key_Right);
    EXPECT_EQ(controls.line->cursorPosition(), 1);
}

} // namespace
