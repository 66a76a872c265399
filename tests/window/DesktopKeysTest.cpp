#include "support/FileBytes.h"
#include "support/WaitFor.h"
#include "support/WindowHarness.h"

#include <QApplication>
#include <QFocusFrame>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});

// A shown, active window: the desktop's shortcuts and the focus work only there.
class ShownWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness.window().show();
        harness.window().activateWindow();
        ASSERT_TRUE(waitFor("the window to become active", [this] { return harness.window().isActiveWindow(); }));
    }
    void TearDown() override { harness.window().close(); }

    void focus(const char *name)
    {
        QWidget *control = harness.control(name);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control) << name;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    WindowHarness harness;
};

struct Shortcut {
    const char *item;
    QKeySequence::StandardKey standard;
    QKeySequence keys; // what it is on this desktop
};

void PrintTo(const Shortcut &shortcut, std::ostream *os)
{
    *os << shortcut.item;
}

class StandardShortcut : public ::testing::TestWithParam<Shortcut> {};

TEST_P(StandardShortcut, IsTheDesktopsOwnAndShownBesideTheItem)
{
    WindowHarness harness;
    QAction *item = harness.item(GetParam().item);
    EXPECT_EQ(item->shortcut(), GetParam().keys);
    const QList<QKeySequence> desktops = QKeySequence::keyBindings(GetParam().standard);
    if (!desktops.isEmpty()) {
        EXPECT_EQ(item->shortcuts(), desktops);
    }
    // Menus show an item's shortcut beside its caption unless told not to.
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus));
    EXPECT_TRUE(item->isShortcutVisibleInContextMenu());
}

INSTANTIATE_TEST_SUITE_P(
    Items, StandardShortcut,
    ::testing::Values(Shortcut{"mnuOpenGame", QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
                      Shortcut{"mnuCreatGame", QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)},
                      Shortcut{"mnuPrint", QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
                      Shortcut{"mnuExit", QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.item); });

TEST_F(ShownWindow, ControlOOpensASet)
{
    harness.dialogs.expectOpenFile(QString::fromStdString((harness.folder.path() / "set.dfc").string()));
    writeBytes("set.dfc", ThreeCards);
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(harness.text("txtSideA"), "A1");
}

TEST_F(ShownWindow, ControlNAsksForTheNewSetsName)
{
    harness.dialogs.expectInput(QStringLiteral("Give your flashcard set a name and click OK"),
                                QStringLiteral("Flashcard Set Name"), QString());
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(harness.dialogs.allAnswered());
}

TEST_F(ShownWindow, ControlPPrintsTheCard)
{
    harness.openSet("set.dfc", ThreeCards);
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(harness.printer.pages.size(), 1);
}

TEST_F(ShownWindow, ControlQEnds)
{
    press(Qt::Key_Q, Qt::ControlModifier);
    // The shortcut closes the window as it is pressed.
    EXPECT_FALSE(harness.window().isVisible());
}

TEST_F(ShownWindow, ShortcutsOfCommandsNotOfferedDoNothing)
{
    // No set: nothing to print.
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(harness.printer.pages.isEmpty());
}

struct StepKey {
    const char *control; // where the focus is
    Qt::Key key;
};

void PrintTo(const StepKey &step, std::ostream *os)
{
    *os << step.control << (step.key == Qt::Key_Right ? " Right" : " PageDown");
}

class NextStepKey : public ShownWindow, public ::testing::WithParamInterface<StepKey> {};

TEST_P(NextStepKey, PressesTheGreenButtonFromAnyControlThatTakesNoTyping)
{
    harness.openSet("set.dfc", ThreeCards);
    focus(GetParam().control);

    press(GetParam().key);
    EXPECT_EQ(harness.text("txtSideB"), "B1") << "the answer";
    press(GetParam().key);
    EXPECT_EQ(harness.text("txtSideA"), "A2") << "the next question";
    EXPECT_EQ(harness.text("txtSideB"), "");
    EXPECT_EQ(harness.text("Label4"), "2");
}

INSTANTIATE_TEST_SUITE_P(Controls, NextStepKey,
                         ::testing::Values(StepKey{"txtSideA", Qt::Key_Right}, StepKey{"txtSideB", Qt::Key_PageDown},
                                           StepKey{"cmdNextSideB", Qt::Key_Right}, StepKey{"cmdJump", Qt::Key_PageDown},
                                           StepKey{"Check1", Qt::Key_Right}, StepKey{"Check2", Qt::Key_PageDown},
                                           StepKey{"Check3", Qt::Key_Right}),
                         [](const auto &paramInfo) {
                             return std::string(paramInfo.param.control)
                                    + (paramInfo.param.key == Qt::Key_Right ? "Right" : "PageDown");
                         });

TEST_F(ShownWindow, TheJumpBoxKeepsItsKeysAndReturnJumps)
{
    harness.openSet("set.dfc", ThreeCards);
    focus("txtJump");
    press(Qt::Key_3);
    press(Qt::Key_Left);
    press(Qt::Key_Right);
    press(Qt::Key_PageDown);
    EXPECT_EQ(harness.text("txtSideB"), "") << "no step taken";
    EXPECT_EQ(harness.control<QLineEdit>("txtJump")->cursorPosition(), 1);
    press(Qt::Key_Return);
    EXPECT_EQ(harness.text("txtSideA"), "A3");
    EXPECT_EQ(harness.text("Label4"), "3");
}

TEST_F(ShownWindow, WhileAStrobeRunsTheKeyTakesNoStep)
{
    harness.openSet("set.dfc", ThreeCards);
    harness.click("Check1");
    focus("Check1");
    const QString card = harness.text("Label4");
    const QString answer = harness.text("txtSideB");
    press(Qt::Key_Right);
    EXPECT_EQ(harness.text("Label4"), card);
    EXPECT_EQ(harness.text("txtSideB"), answer);
}

TEST_F(ShownWindow, OnTheInputScreenTheKeysStayWithTheEntryBoxesAndTakeNoStep)
{
    harness.openSet("set.dfc", ThreeCards);
    harness.choose("mnuAddFlashcard");
    const storage::CardCount card = harness.set().CardNumber;
    focus("txtAddSideA");
    press(Qt::Key_A);
    press(Qt::Key_Right);
    press(Qt::Key_PageDown);
    focus("cmdSave");
    press(Qt::Key_Right);
    EXPECT_EQ(harness.set().CardNumber, card);
    EXPECT_EQ(harness.text("txtSideB"), "");
    EXPECT_EQ(harness.text("txtAddSideA"), "a");
    // Closing now would lose the typed "a".
    harness.dialogs.expectMessage(
        "The flashcard you typed has not been saved. Do you want to close the program and lose it?",
        MessageButtons::YesNoDefaultNo, MessageIcon::Warning, "Not Saved", MessageAnswer::Yes);
}

// The panel covers the card and the study column: Tab goes round the panel's controls only.
TEST_F(ShownWindow, TabStaysOnTheControlsTheUserCanSee)
{
    harness.openSet("set.dfc", ThreeCards);
    harness.click("cmdNextSideB");
    harness.choose("mnuEditFlashcard");
    focus("txtAddSideA");
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"txtAddSideB", "cmdEditSave", "cmdEditExit", "txtAddSideA"}));
}

// Every control that takes the focus shows it with a ring around it.
TEST_F(ShownWindow, TheFocusRingSurroundsEachControlInTurn)
{
    harness.openSet("set.dfc", ThreeCards);
    auto *ring = harness.window().findChild<QFocusFrame *>();
    ASSERT_NE(ring, nullptr);
    for (const char *name :
         {"txtSideA", "txtSideB", "cmdNextSideB", "cmdJump", "txtJump", "Check1", "Check3", "Check2"}) {
        focus(name);
        QWidget *control = harness.control(name);
        EXPECT_TRUE(ring->isVisible()) << name;
        const QRect around(ring->mapTo(&harness.window(), QPoint()), ring->size());
        const QRect inside(control->mapTo(&harness.window(), QPoint()), control->size());
        EXPECT_TRUE(around.contains(inside) && around != inside) << name;
    }
    harness.choose("mnuPrint");
    EXPECT_TRUE(ring->isVisible()) << "back after printing";
}

} // namespace
