/*
 * Sends key presses to whichever widget holds the focus and checks what the study, input and edit
 * screens make of them. ShownWindow shows and activates a window before a test body runs and
 * closes it afterwards; focus() places the focus and press() types there. A test queues the
 * dialogs it expects before the key that raises them, then reads the result back through the
 * harness by control name. Closing is part of a test too: typing left unsaved brings up a question
 * in TearDown.
 */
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

// Question An belongs to answer Bn and to card number n, so the text of a box also tells which
// card is on show.
const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});

// A shown, active window: the desktop's shortcuts and the focus work only there.
class ShownWindow : public ::testing::Test {
protected:
    // Activation is granted by the window system some time after it is asked for, hence the wait.
    // A fatal failure here keeps the test body from running on an inactive window, where focus
    // checks would mislead.
    void SetUp() override
    {
        harness.window().show();
        harness.window().activateWindow();
        ASSERT_TRUE(waitFor("the window to become active", [this] { return harness.window().isActiveWindow(); }));
    }
    // Runs while the harness still exists, so the close can raise a dialog. A test that leaves
    // typed text unsaved has to queue the answer to that question as its last step.
    void TearDown() override { harness.window().close(); }

    // Checks that the focus really arrived, since a hidden or disabled control does not take it
    // and the next press would go elsewhere. The assertion ends this helper and marks the test
    // failed; it does not return from the calling test.
    void focus(const char *name)
    {
        QWidget *control = harness.control(name);
        // The Tab reason matters for line edits: Qt selects their whole text when the focus comes
        // by Tab, so the next typed character replaces what was there.
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control) << name;
    }
    // Looks the focus widget up anew at the time of the press. When a step moves the focus, the
    // next press goes to the new control, not to the one last named in focus().
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The framework builds a new fixture object for each test, so no window, queued dialog or
    // printed page carries over from one test to the next.
    WindowHarness harness;
};

// Escape leaves the input and edit screens as their Exit buttons do, question and all.
using EscapeKey = ShownWindow;

// Goes through the question twice: No must leave the screen and the typing as they were, Yes must
// close the screen.
TEST_F(EscapeKey, OnTheInputScreenAsksAsExitDoes)
{
    harness.openSet("set.dfc", ThreeCards);
    harness.choose("mnuAddFlashcard");
    harness.type("txtAddSideA", "typed");
    focus("txtAddSideA");
    const QString question = QStringLiteral("Are you sure you want to quit adding flashcards?");
    // Queued before the key, because the question is answered while press() is still running.
    harness.dialogs.expectMessage(question, MessageButtons::YesNo, MessageIcon::None, "Add Flashcards",
                                  MessageAnswer::No);
    press(Qt::Key_Escape);
    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_TRUE(harness.shown("picCreateForm"));
    EXPECT_EQ(harness.text("txtAddSideA"), "typed");

    harness.dialogs.expectMessage(question, MessageButtons::YesNo, MessageIcon::None, "Add Flashcards",
                                  MessageAnswer::Yes);
    press(Qt::Key_Escape);
    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_FALSE(harness.shown("picCreateForm"));
    // The set opened at A1, yet leaving the input screen lands on the last card.
    EXPECT_EQ(harness.text("txtSideA"), "A3");
}

// No answer is queued, as the edit screen is left without a question, unlike the input screen. The
// card edited is A1, the first; finding A3 afterwards shows that leaving goes to the last card and
// not back to the edited one.
TEST_F(EscapeKey, OnTheEditScreenLeavesAsExitDoes)
{
    harness.openSet("set.dfc", ThreeCards);
    harness.click("cmdNextSideB");
    harness.choose("mnuEditFlashcard");
    focus("txtAddSideB");
    press(Qt::Key_Escape);
    EXPECT_FALSE(harness.shown("picCreateForm"));
    EXPECT_FALSE(harness.shown("cmdEditExit"));
    EXPECT_EQ(harness.text("txtSideA"), "A3");
    EXPECT_EQ(harness.text("txtAddSideA"), "");
}

// The answer button staying enabled shows that the card is still in its question phase.
TEST_F(EscapeKey, OnTheStudyScreenChangesNothing)
{
    harness.openSet("set.dfc", ThreeCards);
    focus("cmdNextSideB");
    press(Qt::Key_Escape);
    EXPECT_EQ(harness.text("txtSideA"), "A1");
    EXPECT_TRUE(harness.enabled("cmdNextSideB"));
    EXPECT_TRUE(harness.dialogs.allAnswered());
}

// One menu item with two descriptions of its shortcut: the platform's own table, looked up through
// the standard key, and the fixed sequence the item must report as its first.
struct Shortcut {
    const char *item;
    QKeySequence::StandardKey standard;
    QKeySequence keys; // what it is on this desktop
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Shortcut. Without it a failure would print the parameter as raw bytes.
void PrintTo(const Shortcut &shortcut, std::ostream *os)
{
    *os << shortcut.item;
}

// Does not build on ShownWindow: the test reads properties of the actions, which needs neither the
// focus nor an active window.
class StandardShortcut : public ::testing::TestWithParam<Shortcut> {};

TEST_P(StandardShortcut, IsTheDesktopsOwnAndShownBesideTheItem)
{
    WindowHarness harness;
    QAction *item = harness.item(GetParam().item);
    EXPECT_EQ(item->shortcut(), GetParam().keys);
    // The platform may bind several sequences to a standard key or none. Quit, for one, has no
    // binding on Windows; the list is then empty and the comparison with the fixed keys above is
    // what remains.
    const QList<QKeySequence> desktops = QKeySequence::keyBindings(GetParam().standard);
    if (!desktops.isEmpty()) {
        // Compares the whole list in order, so alternative bindings of the platform have to be on
        // the item as well.
        EXPECT_EQ(item->shortcuts(), desktops);
    }
    // Menus show an item's shortcut beside its caption unless told not to.
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus));
    EXPECT_TRUE(item->isShortcutVisibleInContextMenu());
}

// The item name serves as the test name. Such names may hold letters, digits and underscores,
// which a new item here must respect.
INSTANTIATE_TEST_SUITE_P(
    Items, StandardShortcut,
    ::testing::Values(Shortcut{"mnuOpenGame", QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
                      Shortcut{"mnuCreatGame", QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)},
                      Shortcut{"mnuPrint", QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
                      Shortcut{"mnuExit", QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.item); });

// The dialog is given a full path while writeBytes takes a relative name; the test counts on both
// meaning the same file, which must exist before the key is pressed.
TEST_F(ShownWindow, ControlOOpensASet)
{
    harness.dialogs.expectOpenFile(QString::fromStdString((harness.folder.path() / "set.dfc").string()));
    writeBytes("set.dfc", ThreeCards);
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(harness.text("txtSideA"), "A1");
}

// Goes as far as the prompt: what is checked is that this text and title come up, not that a set
// is created.
TEST_F(ShownWindow, ControlNAsksForTheNewSetsName)
{
    harness.dialogs.expectInput(QStringLiteral("Give your flashcard set a name and click OK"),
                                QStringLiteral("Flashcard Set Name"), QString());
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(harness.dialogs.allAnswered());
}

// Exactly one page is expected, so a shortcut that fired twice would fail here.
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

// The counterpart of ControlPPrintsTheCard: the same key, but without a set opened first.
TEST_F(ShownWindow, ShortcutsOfCommandsNotOfferedDoNothing)
{
    // No set: nothing to print.
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(harness.printer.pages.isEmpty());
}

// A place for the focus and a key to press there, shared by NextStepKey and SpaceAndReturn.
struct StepKey {
    const char *control; // where the focus is
    Qt::Key key;
};

void PrintTo(const StepKey &step, std::ostream *os)
{
    *os << step.control << (step.key == Qt::Key_Right ? " Right" : " PageDown");
}

// ShownWindow already derives from the framework's Test class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class NextStepKey : public ShownWindow, public ::testing::WithParamInterface<StepKey> {};

// One key does both halves of a step. From card 1 the first press shows B1; the second moves to
// A2, empties the answer box and sets the number to 2.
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

// Right and PageDown are spread over the controls rather than tried in every combination. The
// boxes and buttons of the study column appear here, but not txtJump, which keeps these keys for
// itself.
INSTANTIATE_TEST_SUITE_P(Controls, NextStepKey,
                         ::testing::Values(StepKey{"txtSideA", Qt::Key_Right}, StepKey{"txtSideB", Qt::Key_PageDown},
                                           StepKey{"cmdNextSideB", Qt::Key_Right}, StepKey{"cmdJump", Qt::Key_PageDown},
                                           StepKey{"Check1", Qt::Key_Right}, StepKey{"Check2", Qt::Key_PageDown},
                                           StepKey{"Check3", Qt::Key_Right}),
                         [](const auto &paramInfo) {
                             // Gives names such as txtSideARight and txtSideBPageDown.
                             return std::string(paramInfo.param.control)
                                    + (paramInfo.param.key == Qt::Key_Right ? "Right" : "PageDown");
                         });

// Typing 3 puts the cursor at 1, Left moves it to 0 and Right back to 1. Had Right or PageDown
// been taken as a study step, the answer box would hold B1 instead of nothing.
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

// The card and answer are read after the strobe has started and compared with themselves, so the
// test does not depend on what the strobe shows first.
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

// The card number is read once the input screen is open, so opening the screen does not count as a
// step.
TEST_F(ShownWindow, OnTheInputScreenTheKeysStayWithTheEntryBoxesAndTakeNoStep)
{
    harness.openSet("set.dfc", ThreeCards);
    harness.choose("mnuAddFlashcard");
    const storage::CardCount card = harness.set().CardNumber;
    focus("txtAddSideA");
    press(Qt::Key_A);
    press(Qt::Key_Right);
    press(Qt::Key_PageDown);
    // A button takes no typing, and on the study screen Right would take a step from one. Here it
    // must not: the screen counts as well as the control.
    focus("cmdSave");
    press(Qt::Key_Right);
    EXPECT_EQ(harness.set().CardNumber, card);
    EXPECT_EQ(harness.text("txtSideB"), "");
    // A letter key pressed without Shift arrives in lower case.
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
    // Four presses starting from txtAddSideA pass the three other controls and come back to the
    // start, which shows that the round is closed.
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // The inner parentheses are needed because braces do not protect commas in a macro argument.
    EXPECT_EQ(visited, (QStringList{"txtAddSideB", "cmdEditSave", "cmdEditExit", "txtAddSideA"}));
}

// Every control that takes the focus shows it with a ring around it.
TEST_F(ShownWindow, TheFocusRingSurroundsEachControlInTurn)
{
    harness.openSet("set.dfc", ThreeCards);
    // The search goes by type, so it returns the first focus frame found among the window's
    // descendants.
    auto *ring = harness.window().findChild<QFocusFrame *>();
    ASSERT_NE(ring, nullptr);
    for (const char *name :
         {"txtSideA", "txtSideB", "cmdNextSideB", "cmdJump", "txtJump", "Check1", "Check3", "Check2"}) {
        focus(name);
        QWidget *control = harness.control(name);
        EXPECT_TRUE(ring->isVisible()) << name;
        // The ring and the control may have different parents, so both rectangles are brought into
        // window coordinates before they are compared.
        const QRect around(ring->mapTo(&harness.window(), QPoint()), ring->size());
        const QRect inside(control->mapTo(&harness.window(), QPoint()), control->size());
        // contains() is also true for equal rectangles; the second condition demands a ring larger
        // than the control.
        EXPECT_TRUE(around.contains(inside) && around != inside) << name;
    }
    harness.choose("mnuPrint");
    EXPECT_TRUE(ring->isVisible()) << "back after printing";
}

// Space and Return take the next study step from every control that takes no typing, the
// read-only card boxes included; check boxes and Jump keep them for ticking and pressing.
class SpaceAndReturn : public ShownWindow, public ::testing::WithParamInterface<StepKey> {};

// The key is sent twice without a new call to focus(), so the second half depends on where the
// first step left the focus.
TEST_P(SpaceAndReturn, TakeTheNextStudyStep)
{
    harness.openSet("set.dfc", ThreeCards);
    focus(GetParam().control);
    press(GetParam().key);
    EXPECT_EQ(harness.text("txtSideB"), "B1") << "the answer";
    // The step hands the focus on to the card box; the same key goes on from there.
    press(GetParam().key);
    EXPECT_EQ(harness.text("txtSideA"), "A2") << "the next question";
    EXPECT_EQ(harness.text("Label4"), "2");
}

// Qt reports Return on the main keyboard and Enter on the keypad as different keys, so both are
// listed.
INSTANTIATE_TEST_SUITE_P(Controls, SpaceAndReturn,
                         ::testing::Values(StepKey{"txtSideA", Qt::Key_Space}, StepKey{"txtSideB", Qt::Key_Return},
                                           StepKey{"txtSideA", Qt::Key_Enter}, StepKey{"cmdNextSideB", Qt::Key_Return},
                                           StepKey{"cmdNextSideB", Qt::Key_Space}),
                         [](const auto &paramInfo) {
                             // The low 16 bits keep the keys apart in the test name: Space gives
                             // 32, Return 4 and Enter 5, as in txtSideAKey32.
                             return std::string(paramInfo.param.control) + "Key"
                                    + std::to_string(static_cast<int>(paramInfo.param.key) & 0xffff);
                         });

// The caption carries the state of the box, and its ampersand marks the mnemonic letter, so it
// belongs to the text compared.
TEST_F(ShownWindow, SpaceStillTicksACheckBox)
{
    harness.openSet("set.dfc", ThreeCards);
    focus("Check2");
    press(Qt::Key_Space);
    EXPECT_EQ(harness.text("Check2"), "&Shuffle On");
    EXPECT_EQ(harness.text("txtSideB"), "") << "no step taken";
}

// Space has to arrive as a character between the two letters and must not take a study step behind
// the panel.
TEST_F(ShownWindow, OnTheInputScreenSpaceAndReturnStayWithTheirControls)
{
    harness.openSet("set.dfc", ThreeCards);
    harness.choose("mnuAddFlashcard");
    focus("txtAddSideA");
    press(Qt::Key_A);
    press(Qt::Key_Space);
    press(Qt::Key_B);
    EXPECT_EQ(harness.text("txtAddSideA"), "a b");
    EXPECT_EQ(harness.text("txtSideB"), "");
    // The typed card is not saved: closing the window asks before it goes.
    harness.dialogs.expectMessage(
        QStringLiteral("The flashcard you typed has not been saved. Do you want to close the program and lose it?"),
        MessageButtons::YesNoDefaultNo, MessageIcon::Warning, QStringLiteral("Not Saved"), MessageAnswer::Yes);
}

// The jump has to move the focus out of txtJump. If it stayed there, Right would move the cursor
// in the box and B2 would not appear.
TEST_F(ShownWindow, AfterJumpTheNextStudyKeyWorks)
{
    harness.openSet("set.dfc", ThreeCards);
    focus("txtJump");
    press(Qt::Key_2);
    press(Qt::Key_Return);
    ASSERT_EQ(harness.text("txtSideA"), "A2");
    EXPECT_EQ(QApplication::focusWidget(), harness.control("txtSideA"));
    press(Qt::Key_Right);
    EXPECT_EQ(harness.text("txtSideB"), "B2");
}

// A key for going back, and whether shuffle is switched on before the cards are walked through.
struct BackKey {
    Qt::Key key;
    bool shuffled;
};

class GoingBack : public ShownWindow, public ::testing::WithParamInterface<BackKey> {};

// Walks forward while noting the questions, then back while comparing with the notes. Nothing
// assumes which card comes next, so the same body serves the shuffled order.
TEST_P(GoingBack, ShowsTheCardsShownBeforeNewestFirst)
{
    harness.openSet("set.dfc", records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}, {"A4", "B4"}, {"A5", "B5"}}));
    if (GetParam().shuffled)
        harness.click("Check2");
    focus("txtSideA");
    QStringList shown{harness.text("txtSideA")};
    // Two presses make one card: the answer, then the next question. Four rounds after the
    // starting card give five entries.
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        shown.append(harness.text("txtSideA"));
    }
    // The last entry, index 4, is the card on show, so going back starts at index 3 and ends at 0.
    // The index is signed, which lets the loop end below zero.
    for (qsizetype i = shown.size() - 2; i >= 0; --i) {
        press(GetParam().key);
        EXPECT_EQ(harness.text("txtSideA"), shown[i]) << i;
        EXPECT_EQ(harness.text("txtSideB"), "");
        // Dropping the first letter leaves the card number, A3 giving 3. The label shows that
        // number in shuffled order too, not the position in the walk.
        EXPECT_EQ(harness.text("Label4"), shown[i].mid(1));
    }
    press(GetParam().key);
    EXPECT_EQ(harness.text("txtSideA"), shown.front()) << "nothing before the first card";
    // The answer of a card gone back to is a step away.
    press(Qt::Key_Space);
    EXPECT_EQ(harness.text("txtSideB"), "B" + shown.front().mid(1));
}

// Two keys times two orders.
INSTANTIATE_TEST_SUITE_P(Keys, GoingBack,
                         ::testing::Values(BackKey{Qt::Key_Left, false}, BackKey{Qt::Key_PageUp, false},
                                           BackKey{Qt::Key_Left, true}, BackKey{Qt::Key_PageUp, true}),
                         [](const auto &paramInfo) {
                             return std::string(paramInfo.param.key == Qt::Key_Left ? "Left" : "PageUp")
                                    + (paramInfo.param.shuffled ? "Shuffled" : "InOrder");
                         });

// The menu is waited for, since it need not be open when press() returns.
TEST_F(ShownWindow, AltFOpensTheFileMenuAtTheFirstPress)
{
    harness.openSet("set.dfc", ThreeCards);
    focus("txtSideA");
    press(Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(waitFor("the File menu to open", [] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_EQ(QApplication::activePopupWidget()->objectName(), "mnuFile");
    // An open popup belongs to the whole application, so it is closed before the window is.
    QApplication::activePopupWidget()->close();
}

} // namespace
