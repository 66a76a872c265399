/*
 * Compares the window's menu bar, as it stands before a set is opened, with a table of expected
 * names, captions and states, and checks the starting check marks and a few named helper objects.
 * The table is walked by index next to Qt's own action lists, so order and number count as well as
 * content. Each test builds its own window, so no state passes between them.
 */
#include "support/WindowHarness.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// One line of a menu. Separators are entries too, with their own object name and an enabled state
// that is also compared.
struct Entry {
    const char *name;
    const char *caption; // empty for a separator
    bool enabledAtStart;
};

// A top-level menu and its lines in display order. The ampersand in a caption marks the access key
// and is part of the text compared.
struct Menu {
    const char *name;
    const char *caption;
    std::vector<Entry> entries;
};

// A menu item added to, moved in or removed from the window needs the same change at the same
// place here. The entries that are false at start are those that cannot be used before a set is
// open.
const std::vector<Menu> MenuTree = {
    {"mnuFile",
     "&File",
     {{"mnuCreatGame", "&Create New Set", true},
      {"mnuOpenGame", "&Open Flashcard Set", true},
      {"mnuRecentSets", "&Recent Sets", false},
      {"mnuImport", "&Import Cards...", true},
      {"mnuExport", "&Export Set...", false},
      {"mnuSep1", "", true},
      {"mnuPrint", "&Print Flashcard", false},
      {"mnuPrintSet", "Print &Set...", false},
      {"mnuSep2", "", true},
      {"mnuExit", "E&xit", true}}},
    {"mnuEdit",
     "&Edit",
     {{"mnuEditFlashcard", "&Edit Flashcard", false},
      {"mnuSpac6", "", true},
      {"mnuAddFlashcard", "&Add Flashcard", false},
      {"mnuSep3", "", true},
      {"mnuFlashcard", "&Delete Flashcard", false},
      {"mnuSep4", "", true},
      {"mnuDeleteSet", "Delete Flashcard &Set", false},
      {"mnuSepShuffle", "", true},
      {"mnuRepeatableShuffle", "&Repeatable Shuffle Order", true}}},
    {"mnuStudy",
     "St&udy",
     {{"mnuReviewDue", "&Review Due Cards", false},
      {"mnuMissed", "&Missed Cards", false},
      {"mnuSepStudy", "", true},
      {"mnuProgress", "&Progress...", false},
      {"mnuSepLearning", "", true},
      {"mnuRetention", "Desired Re&tention...", true},
      {"mnuNewCardsPerDay", "&New Cards per Day...", true}}},
    {"mnuFontSize",
     "F&ont Size",
     {{"mnuSmallFont", "&Small Font", true},
      {"mnuMedium", "&Medium Font", true},
      {"mnuLargeFont", "&Large Font", true},
      {"mnuLargerFont", "L&arger Font", true},
      {"mnuLargestFont", "La&rgest Font", true}}},
    {"mnuFontcolor",
     "Fo&nt Color",
     {{"mnuBlue", "&Blue", true},
      {"mnuRed", "&Red", true},
      {"mnuGreen", "&Green", true},
      {"mnuBlack", "B&lack", true},
      {"mnuSep5", "", true}}},
};

TEST(MenuTree, MenusItemsSeparatorsInOrderWithTheirStateAtStart)
{
    WindowHarness harness;
    const QList<QAction *> topLevel = harness.window().menuBar()->actions();
    // The sizes are asserted before the lists are walked, since an index past the end of either
    // list would be invalid.
    ASSERT_EQ(topLevel.size(), static_cast<qsizetype>(MenuTree.size()));
    for (std::size_t m = 0; m < MenuTree.size(); ++m) {
        const Menu &expected = MenuTree[m];
        QMenu *menu = topLevel[static_cast<qsizetype>(m)]->menu();
        // QAction::menu() gives null for an action that opens no menu, and the lines below
        // dereference it.
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), expected.name);
        EXPECT_EQ(menu->title(), expected.caption);
        const QList<QAction *> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected.entries.size())) << expected.name;
        for (std::size_t i = 0; i < expected.entries.size(); ++i) {
            const Entry &entry = expected.entries[i];
            QAction *item = items[static_cast<qsizetype>(i)];
            EXPECT_EQ(item->objectName(), entry.name);
            // The caption is a C string, so it is wrapped in std::string to test its content and
            // not its address.
            EXPECT_EQ(item->isSeparator(), std::string(entry.caption).empty()) << entry.name;
            if (!item->isSeparator()) {
                EXPECT_EQ(item->text(), entry.caption) << entry.name;
            }
            EXPECT_EQ(item->isEnabled(), entry.enabledAtStart) << entry.name;
        }
    }
}

// The size the card text starts at is marked; no colour is until one is chosen.
TEST(MenuTree, OnlyTheStartingTextSizeCarriesACheckMarkAtStart)
{
    WindowHarness harness;
    for (const char *name : {"mnuSmallFont", "mnuMedium", "mnuLargeFont", "mnuLargerFont", "mnuLargestFont", "mnuBlue",
                             "mnuRed", "mnuGreen", "mnuBlack"}) {
        // The colours must be checkable as well, though none of them is checked yet.
        EXPECT_TRUE(harness.item(name)->isCheckable()) << name;
        EXPECT_EQ(harness.item(name)->isChecked(), std::string(name) == "mnuMedium") << name;
    }
}

TEST(MenuTree, TimersAndTheOpenDialogAreNamedAndIdle)
{
    WindowHarness harness;
    for (const char *name : {"Timer1", "Timer2", "Timer3"}) {
        // The lookup goes by type and object name together, so a timer of another class under the
        // same name would not be found.
        auto *timer = harness.window().findChild<IntervalTimer *>(QLatin1String(name));
        ASSERT_NE(timer, nullptr) << name;
        EXPECT_FALSE(timer->isEnabled());
        // The interval is already set while the timer is stopped.
        EXPECT_EQ(timer->interval(), 10000);
    }
    // Looked up as a plain QObject, so only the presence of the name is checked and not the class.
    EXPECT_NE(harness.window().findChild<QObject *>(QStringLiteral("cdlCommon")), nullptr);
}

} // namespace
