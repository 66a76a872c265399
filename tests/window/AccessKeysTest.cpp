/*
 * Collects the access keys of the window, its menus and its list of recent sets, and fails where
 * one key belongs to two captions. add() files each caption under the key its ampersand gives, and
 * expectNoClash() reports keys with more than one owner. windowKeys() gathers the menu titles and
 * the controls that answer a key in the window's present state, so the parameterized test first
 * brings the window to a screen, such as a question, an answer or the input panel, and collects
 * afterwards.
 */
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

// Drops the ampersands, so that messages and expected values show the caption as the user reads
// it.
QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// The captions that each access key reaches, for the captions that have one.
using KeyOwners = std::map<QKeySequence, std::set<QString>>;

// A caption without an ampersand gives an empty key and is not filed. The owners are a set, so two
// equal captions would count once; the note keeps a covered control apart from an uncovered one
// with the same caption, and their clash is still seen.
void add(KeyOwners &owners, const QString &caption, const QString &note = QString())
{
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty())
        owners[key].insert(plain(caption) + note);
}

// Checks every key instead of stopping at the first clash, so one run names them all, each with
// its captions and the screen or menu given in where.
void expectNoClash(const KeyOwners &owners, const std::string &where)
{
    for (const auto &[key, captions] : owners) {
        // A key shared by two commands only moves between them: each command has a key of its own.
        EXPECT_LT(captions.size(), 2u) << where << ": " << key.toString().toStdString() << " is shared by "
                                       << QStringList(captions.begin(), captions.end()).join(", ").toStdString();
    }
}

// The menu bar's titles and every control of the window whose access key works now: shown,
// and usable unless the input panel covers it.
KeyOwners windowKeys(WindowHarness &harness)
{
    KeyOwners owners;
    for (QAction *menu : harness.window().menuBar()->actions())
        add(owners, menu->text());
    QWidget *panel = harness.control("picCreateForm");
    // Visibility is asked relative to the window, which gives the right answer even if the window
    // itself is not on screen.
    const bool panelShown = panel->isVisibleTo(&harness.window());
    for (QWidget *control : harness.window().centralWidget()->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&harness.window()))
            continue;
        // While the panel is shown, everything outside it counts as covered except cmdEditExit,
        // which is treated like the controls in the panel.
        const bool covered =
            panelShown && !panel->isAncestorOf(control) && control != panel && control->objectName() != "cmdEditExit";
        // A covered control still answers its key while it is enabled, and shares it with no
        // control on purpose.
        if (covered && !control->isEnabled())
            continue;
        const QString note = covered ? QStringLiteral(" (covered)") : QString();
        // A label's access key moves the focus to its buddy, so a label without one has no working
        // key and is left out. Widgets that are neither buttons nor labels add nothing.
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            add(owners, button->text(), note);
        else if (auto *label = qobject_cast<QLabel *>(control); label && label->buddy())
            add(owners, label->text(), note);
    }
    return owners;
}

struct Screen {
    const char *name;
    // Brings a fresh window to the screen to be checked, by the same clicks and menu choices a
    // user would make.
    std::function<void(WindowHarness &)> arrange;
};

void PrintTo(const Screen &screen, std::ostream *os)
{
    *os << screen.name;
}

void openSet(WindowHarness &harness)
{
    harness.openSet("set.dfc", numberedRecords(3));
}

class AccessKeys : public ::testing::TestWithParam<Screen> {};

TEST_P(AccessKeys, EachKeyReachesOneControlOfTheWindow)
{
    WindowHarness harness;
    // The arrangements script no message boxes of their own; any that come up on the way, as when
    // a set is deleted, are answered with Yes.
    harness.dialogs.answerTheRest(MessageAnswer::Yes);
    GetParam().arrange(harness);
    expectNoClash(windowKeys(harness), GetParam().name);
}

// The input panel is opened from both the question and the answer because the controls beneath it
// can differ, and a covered control that stays enabled still takes part in clashes.
INSTANTIATE_TEST_SUITE_P(Screens, AccessKeys,
                         ::testing::Values(Screen{"NoSet", [](WindowHarness &) {}}, Screen{"Question", &openSet},
                                           Screen{"Answer",
                                                  [](WindowHarness &harness) {
                                                      openSet(harness);
                                                      harness.click("cmdNextSideB");
                                                  }},
                                           Screen{"Strobe",
                                                  [](WindowHarness &harness) {
                                                      openSet(harness);
                                                      harness.click("Check1");
                                                  }},
                                           Screen{"InputFromTheQuestion",
                                                  [](WindowHarness &harness) {
                                                      openSet(harness);
                                                      harness.choose("mnuAddFlashcard");
                                                  }},
                                           Screen{"InputFromTheAnswer",
                                                  [](WindowHarness &harness) {
                                                      openSet(harness);
                                                      harness.click("cmdNextSideB");
                                                      harness.choose("mnuAddFlashcard");
                                                  }},
                                           Screen{"Edit",
                                                  [](WindowHarness &harness) {
                                                      openSet(harness);
                                                      harness.click("cmdNextSideB");
                                                      harness.choose("mnuEditFlashcard");
                                                  }},
                                           Screen{"SetDeleted",
                                                  [](WindowHarness &harness) {
                                                      openSet(harness);
                                                      harness.choose("mnuDeleteSet");
                                                  }}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(AccessKeys, EachKeyReachesOneItemOfEachMenu)
{
    WindowHarness harness;
    const QList<QAction *> menus = harness.window().menuBar()->actions();
    ASSERT_EQ(menus.size(), 5);
    // Each menu gets owners of its own, since a key only has to be unique within the menu that is
    // open. A submenu counts by its title; its items are not looked at.
    for (const QAction *title : menus) {
        QMenu *menu = title->menu();
        ASSERT_NE(menu, nullptr);
        KeyOwners owners;
        for (QAction *item : menu->actions())
            if (!item->isSeparator())
                add(owners, item->text());
        expectNoClash(owners, plain(menu->title()).toStdString());
    }
}

// Nine sets are opened and eight different keys are expected in the list. The count matters as
// much as the clash check, which would also pass on a list whose items had no keys.
TEST(AccessKeys, EachKeyReachesOneRecentSet)
{
    WindowHarness harness;
    for (int i = 1; i <= 9; ++i)
        harness.openSet("set" + std::to_string(i) + ".dfc", numberedRecords(2));
    auto *recent = harness.window().findChild<QMenu *>(QStringLiteral("mnuRecentSets"));
    ASSERT_NE(recent, nullptr);
    KeyOwners owners;
    for (QAction *item : recent->actions())
        add(owners, item->text());
    EXPECT_EQ(owners.size(), 8u);
    expectNoClash(owners, "Recent Sets");
}

// Tests the helpers themselves: O is found in both Open and Font Size whatever its case, and N
// belongs to Font Color alone.
TEST(AccessKeys, AKeyIsTheLetterAfterTheAmpersandInAnyCase)
{
    KeyOwners owners;
    add(owners, "&Open Flashcard Set");
    add(owners, "F&ont Size");
    add(owners, "Fo&nt Color");
    add(owners, "No key");
    EXPECT_EQ(owners[QKeySequence::mnemonic("&o")], (std::set<QString>{"Open Flashcard Set", "Font Size"}));
    EXPECT_EQ(owners[QKeySequence::mnemonic("&N")], (std::set<QString>{"Font Color"}));
    // The caption without a key added no entry. Looking up a missing key with [] would have added
    // one, so the count also shows that both lookups found theirs.
    EXPECT_EQ(owners.size(), 2u);
}

} // namespace
