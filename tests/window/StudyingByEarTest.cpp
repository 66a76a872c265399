#include "support/FileBytes.h"
#include "support/WaitFor.h"
#include "support/WindowHarness.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

// Studying with a screen reader: each step ends where its new text is read out, the typing in
// the jump box is never taken away, and what the entry panel covers is out of reach.

namespace {

const std::string TwoCards = records({{"A1", "B1"}, {"A2", "B2"}});

// Every widget that took the focus, in order. Qt tells the accessibility bus of each focus
// change, and a screen reader reads out the control that took the focus.
class FocusTrail : public QObject {
public:
    FocusTrail() { qApp->installEventFilter(this); }
    ~FocusTrail() override { qApp->removeEventFilter(this); }
    FocusTrail(const FocusTrail &) = delete;
    FocusTrail &operator=(const FocusTrail &) = delete;

    const QList<QObject *> &taken() const { return taken_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            taken_ << watched;
        return false;
    }

private:
    QList<QObject *> taken_;
};

// What a screen reader gets when it asks a box for its text.
QString textReadOut(QWidget *box)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
    if (!face || !face->textInterface())
        return QStringLiteral("<no text interface>");
    return face->textInterface()->text(0, face->textInterface()->characterCount());
}

// The window on screen and active, so the focus moves as it does for a user.
class OnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness.openSet("set.dfc", TwoCards);
        harness.window().show();
        harness.window().activateWindow();
        ASSERT_TRUE(waitFor("the window to become active", [this] { return harness.window().isActiveWindow(); }));
    }
    void TearDown() override { harness.window().close(); }

    QWidget *focused() const { return QApplication::focusWidget(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QStringLiteral("<nothing>"); }

    // The press a screen reader makes through the button's accessible action, wherever the
    // focus is; the button answers with a short animated press on the event loop.
    void pressByScreenReader(const char *button, const char *changedBox, const QString &newText)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(harness.control(button));
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->actionInterface(), nullptr);
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(waitFor(std::string(changedBox) + " to show \"" + newText.toStdString() + "\" after the press",
                            [&] { return harness.text(changedBox) == newText; }));
    }

    WindowHarness harness;
};

struct Step {
    const char *name;
    // The control with the focus and the key pressed there.
    const char *focusedControl;
    Qt::Key key;
    const char *changedBox;
    const char *newText;
    // Brings the window to where the key takes the step.
    void (*prepare)(WindowHarness &);
};

void PrintTo(const Step &step, std::ostream *os)
{
    *os << step.name;
}

class StudyStep : public OnScreen, public ::testing::WithParamInterface<Step> {};

TEST_P(StudyStep, EndsWithTheFocusOnTheNewTextAndTellsTheScreenReader)
{
    GetParam().prepare(harness);
    harness.control(GetParam().focusedControl)->setFocus(Qt::TabFocusReason);
    FocusTrail trail;
    QTest::keyClick(focused(), GetParam().key);

    QWidget *changed = harness.control(GetParam().changedBox);
    EXPECT_EQ(textReadOut(changed), GetParam().newText);
    EXPECT_EQ(focused(), changed) << "the focus is on " << focusedName().toStdString();
    // Straight there, not by way of the next control in the Tab order: a screen reader would
    // start to read that one.
    EXPECT_EQ(trail.taken(), QList<QObject *>{changed});
}

void answerShown(WindowHarness &harness)
{
    harness.click("cmdNextSideB");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StudyStep,
    ::testing::Values(Step{"SideB", "cmdNextSideB", Qt::Key_Space, "txtSideB", "B1", [](WindowHarness &) {}},
                      Step{"SideA", "cmdNextSideA", Qt::Key_Space, "txtSideA", "A2", answerShown},
                      Step{"Jump", "cmdJump", Qt::Key_Space, "txtSideA", "A2",
                           [](WindowHarness &harness) { harness.setText("txtJump", "2"); }},
                      // The next-step keys, from the card box that the step before left the focus in.
                      Step{"RightArrowOnTheQuestion", "txtSideA", Qt::Key_Right, "txtSideB", "B1",
                           [](WindowHarness &) {}},
                      Step{"PageDownOnTheAnswer", "txtSideB", Qt::Key_PageDown, "txtSideA", "A2", answerShown},
                      Step{"RightArrowOnShuffle", "Check2", Qt::Key_Right, "txtSideB", "B1", [](WindowHarness &) {}}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(OnScreen, AStepTakenThroughTheScreenReaderReadsOutTheNewText)
{
    harness.control("txtSideA")->setFocus(Qt::TabFocusReason);
    pressByScreenReader("cmdNextSideB", "txtSideB", "B1");
    EXPECT_EQ(focused(), harness.control("txtSideB")) << focusedName().toStdString();
    pressByScreenReader("cmdNextSideA", "txtSideA", "A2");
    EXPECT_EQ(focused(), harness.control("txtSideA")) << focusedName().toStdString();
}

TEST_F(OnScreen, TypingInTheJumpBoxKeepsTheFocusAndTheAnswerIsStillReported)
{
    harness.control("txtJump")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_1);
    FocusTrail trail;
    pressByScreenReader("cmdNextSideB", "txtSideB", "B1");

    EXPECT_EQ(focused(), harness.control("txtJump")) << focusedName().toStdString();
    EXPECT_TRUE(trail.taken().isEmpty());
    EXPECT_EQ(textReadOut(harness.control("txtSideB")), "B1");
    // The next key still goes where the user was typing.
    QTest::keyClick(focused(), Qt::Key_2);
    EXPECT_EQ(harness.text("txtJump"), "12");
}

// The number is taken: the focus goes straight to the new question, where it is read out and
// the next study key works.
TEST_F(OnScreen, ReturnInTheJumpBoxJumpsAndTakesTheFocusToTheQuestion)
{
    harness.control("txtJump")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_2);
    FocusTrail trail;
    QTest::keyClick(focused(), Qt::Key_Return);

    EXPECT_EQ(textReadOut(harness.control("txtSideA")), "A2");
    EXPECT_EQ(focused(), harness.control("txtSideA")) << focusedName().toStdString();
    EXPECT_EQ(trail.taken(), QList<QObject *>{harness.control("txtSideA")});
}

TEST_F(OnScreen, TheStrobeTurnsTheCardsWithoutTakingTheFocus)
{
    harness.control("Check1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_Space);
    ASSERT_EQ(harness.text("Check1"), "S&low Strobe On");
    FocusTrail trail;
    // The slow strobe shows its first answer after 20 seconds, the next question 10 later.
    harness.clock.advance(20000);
    EXPECT_EQ(harness.text("txtSideB"), "B2");
    harness.clock.advance(10000);
    EXPECT_EQ(harness.text("txtSideA"), "A1");

    EXPECT_EQ(focused(), harness.control("Check1")) << focusedName().toStdString();
    EXPECT_TRUE(trail.taken().isEmpty());
}

struct Panel {
    const char *name;
    void (*open)(WindowHarness &);
    QStringList tabCycle;
    void (*leave)(WindowHarness &);
};

void PrintTo(const Panel &panel, std::ostream *os)
{
    *os << panel.name;
}

class CoveredControls : public OnScreen, public ::testing::WithParamInterface<Panel> {};

// What the panel covers: the card, its number, the set labels and the study column.
const char *const Covered[] = {"txtSideA",    "txtSideB", "cmdNextSideA",    "cmdNextSideB", "cmdJump", "txtJump",
                               "Check1",      "Check2",   "Check3",          "Label1",       "Label4",  "lblCurrent",
                               "lblFileName", "lblTotal", "lblTotalRecords", "Shape1",       "Shape2"};

TEST_P(CoveredControls, AreOutOfTheTabOrderAndOutOfTheScreenReadersViewWhileThePanelIsUp)
{
    harness.control("txtSideB")->setFocus(Qt::TabFocusReason);
    GetParam().open(harness);
    ASSERT_TRUE(harness.shown("picCreateForm"));
    EXPECT_EQ(focused(), harness.control("txtAddSideA")) << focusedName().toStdString();

    for (const char *name : Covered) {
        EXPECT_FALSE(harness.shown(name)) << name;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(harness.control(name));
        ASSERT_NE(face, nullptr) << name;
        EXPECT_TRUE(face->state().invisible) << name;
    }
    QStringList visited;
    for (qsizetype i = 0; i < GetParam().tabCycle.size(); ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        visited << focusedName();
    }
    EXPECT_EQ(visited, GetParam().tabCycle);
}

TEST_P(CoveredControls, ComeBackAsTheyWereAndTakeTheFocusWhenThePanelGoes)
{
    harness.click("cmdNextSideB");
    GetParam().open(harness);
    GetParam().leave(harness);
    ASSERT_FALSE(harness.shown("picCreateForm"));

    // Leaving shows the set's last card in the question phase.
    for (const char *name : {"txtSideA", "txtSideB", "cmdNextSideA", "cmdNextSideB", "Label1", "Label4", "lblCurrent",
                             "lblFileName", "lblTotal", "lblTotalRecords", "Shape1", "Shape2"})
        EXPECT_TRUE(harness.shown(name)) << name;
    EXPECT_EQ(harness.text("txtSideA"), "A2");
    EXPECT_EQ(focused(), harness.control("txtSideA")) << focusedName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Panels, CoveredControls,
    ::testing::Values(Panel{"InputScreen", [](WindowHarness &harness) { harness.choose("mnuAddFlashcard"); },
                            QStringList{"txtAddSideB", "cmdExitSave", "cmdSave", "txtAddSideA"},
                            [](WindowHarness &harness) { harness.exitInputScreen(); }},
                      Panel{"EditScreen",
                            [](WindowHarness &harness) {
                                if (harness.enabled("cmdNextSideB"))
                                    harness.click("cmdNextSideB");
                                harness.choose("mnuEditFlashcard");
                            },
                            QStringList{"txtAddSideB", "cmdEditSave", "cmdEditExit", "txtAddSideA"},
                            [](WindowHarness &harness) { harness.click("cmdEditExit"); }}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// The whole way of the focus into the panel and out of it, not only where it ends: a control
// that held the focus for a moment on the way was read out by a screen reader, and a covered
// one is read out although the user cannot see it.
struct PanelVisit {
    const char *name;
    const char *startAt;                  // the study control with the focus
    void (*open)(WindowHarness &);        // a menu item
    void (*type)(WindowHarness &);        // what the user types in the panel
    const char *leaveBy;                  // the panel's button pressed with the space bar
    void (*expectBoxes)(WindowHarness &); // the boxes that leaving shows
};

void PrintTo(const PanelVisit &visit, std::ostream *os)
{
    *os << visit.name;
}

class FocusThroughThePanel : public OnScreen, public ::testing::WithParamInterface<PanelVisit> {
protected:
    // The names of the widgets in the trail, in order.
    QStringList namesOf(const QList<QObject *> &trail) const
    {
        QStringList names;
        for (QObject *widget : trail)
            names << widget->objectName();
        return names;
    }
};

TEST_P(FocusThroughThePanel, GoesStraightToTheFirstBoxAndStraightBackToTheQuestion)
{
    const PanelVisit &visit = GetParam();
    harness.click("cmdNextSideB");
    harness.control(visit.startAt)->setFocus(Qt::TabFocusReason);
    {
        FocusTrail trail;
        visit.open(harness);
        EXPECT_EQ(namesOf(trail.taken()), QStringList{"txtAddSideA"});
    }
    visit.type(harness);
    harness.control(visit.leaveBy)->setFocus(Qt::TabFocusReason);
    visit.expectBoxes(harness);
    FocusTrail trail;
    QTest::keyClick(focused(), Qt::Key_Space);
    ASSERT_FALSE(harness.shown("picCreateForm"));
    EXPECT_EQ(namesOf(trail.taken()), QStringList{"txtSideA"});
}

void openInput(WindowHarness &harness)
{
    harness.choose("mnuAddFlashcard");
}

void openEdit(WindowHarness &harness)
{
    harness.choose("mnuEditFlashcard");
}

void typeNothing(WindowHarness &)
{
}

void typeCard(WindowHarness &harness)
{
    harness.type("txtAddSideA", "A3");
    harness.type("txtAddSideB", "B3");
}

void typeOneSide(WindowHarness &harness)
{
    harness.type("txtAddSideA", "only a question");
}

void changeAnswer(WindowHarness &harness)
{
    harness.setText("txtAddSideB", "B2 changed");
}

void noBoxes(WindowHarness &)
{
}

void quitAdding(WindowHarness &harness)
{
    harness.dialogs.expectMessage("Are you sure you want to quit adding flashcards?", MessageButtons::YesNo,
                                  MessageIcon::None, "Add Flashcards", MessageAnswer::Yes);
}

void leaveWithoutData(WindowHarness &harness)
{
    harness.dialogs.expectMessage("You have not entered any data, would you like to exit?",
                                  MessageButtons::YesNoDefaultNo, MessageIcon::None, "Add Flashcards",
                                  MessageAnswer::Yes);
}

void editSaved(WindowHarness &harness)
{
    harness.dialogs.expectMessage("Your Flashcard Was Edited Successfully In Flashard Set set.dfc", MessageButtons::Ok,
                                  MessageIcon::None, Dialogs::DefaultTitle);
}

INSTANTIATE_TEST_SUITE_P(
    Visits, FocusThroughThePanel,
    ::testing::Values(PanelVisit{"InputLeftEmpty", "cmdNextSideA", openInput, typeNothing, "cmdExitSave", quitAdding},
                      PanelVisit{"InputLeftWithText", "txtSideB", openInput, typeCard, "cmdExitSave", quitAdding},
                      PanelVisit{"InputSavedWithOneSide", "cmdJump", openInput, typeOneSide, "cmdSave",
                                 leaveWithoutData},
                      PanelVisit{"EditLeft", "txtSideB", openEdit, typeNothing, "cmdEditExit", noBoxes},
                      PanelVisit{"EditSaved", "Check1", openEdit, changeAnswer, "cmdEditSave", editSaved}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
