/*
 * Checks the list of recently opened sets: its order and keys, the card a set reopens at, and what
 * becomes of an entry whose file has changed or gone. Tests fill the list by opening sets through
 * the dialog, then alter the files outside the program and trigger an entry. recent(1) is the set
 * opened last and recent(2) the one before it, so many tests open two sets and choose the second.
 * Reading the list with shownPaths also announces the opening of the File menu, so where that call
 * stands in a test matters.
 */
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const QString MissingPrompt = QStringLiteral("File does not exist or is located in another directory.");

class RecentSets : public ::testing::Test {
protected:
    // Entries carry the full path in their tool tip, while the tests name files by bare name; this
    // turns one into the other.
    QString pathOf(const std::string &fileName) const
    {
        return QString::fromStdString((harness.folder.path() / fileName).string());
    }
    QMenu *recentMenu() { return harness.window().findChild<QMenu *>(QStringLiteral("mnuRecentSets")); }
    // The list as the File menu shows it when it opens.
    QStringList shownPaths()
    {
        // Sends the signal by hand instead of opening the menu, which would wait for the user.
        // Without it the list would be read without the update a user triggers by opening the
        // menu.
        emit harness.window().findChild<QMenu *>(QStringLiteral("mnuFile"))->aboutToShow();
        QStringList paths;
        for (QAction *item : recentMenu()->actions())
            if (item->isVisible())
                paths.append(item->toolTip());
        return paths;
    }
    // Positions count from 1, as in the keys. Gives null if there is no action of that name.
    QAction *recent(int position)
    {
        return harness.window().findChild<QAction *>(QStringLiteral("mnuRecentSet%1").arg(position));
    }
    // The assertion leaves only this helper, not the test that called it; the test goes on, but is
    // already marked as failed.
    void stepTo(int card)
    {
        harness.setText("txtJump", QString::number(card));
        harness.click("cmdJump");
        ASSERT_EQ(harness.set().CardNumber, card);
    }

    WindowHarness harness;
};

TEST_F(RecentSets, NewestFirstUpToEightWithPathKeyAndNumber)
{
    // Ten sets fill a list of eight, so it holds 10 down to 3 and sets 1 and 2 have dropped out.
    // Opening set4 once more moves it to the front instead of listing it twice: 4, 10, 9, 8, 7, 6,
    // 5, 3.
    for (int i = 1; i <= 10; ++i)
        harness.openSet("set" + std::to_string(i) + ".dfc", numberedRecords(2));
    harness.openSet("set4.dfc", numberedRecords(2));
    const QStringList expected{pathOf("set4.dfc"), pathOf("set10.dfc"), pathOf("set9.dfc"), pathOf("set8.dfc"),
                               pathOf("set7.dfc"), pathOf("set6.dfc"),  pathOf("set5.dfc"), pathOf("set3.dfc")};
    EXPECT_EQ(shownPaths(), expected);
    for (int position = 1; position <= 8; ++position) {
        QAction *item = recent(position);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        // Shortcut and underlined digit belong to the position, not to the set, so they have to be
        // right after the reordering too.
        EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+%1").arg(position)));
        EXPECT_TRUE(item->text().startsWith(QStringLiteral("&%1 ").arg(position))) << item->text().toStdString();
    }
    EXPECT_EQ(recent(1)->text(), "&1 set4.dfc");
}

TEST_F(RecentSets, AnAmpersandInTheNameIsShownNotTakenAsAKey)
{
    // In menu texts a single ampersand marks the next character as the key, here the space, and is
    // not drawn itself. Doubled, it shows as one ampersand.
    harness.openSet("salt & pepper.dfc", numberedRecords(2));
    EXPECT_EQ(recent(1)->text(), "&1 salt && pepper.dfc");
}

TEST_F(RecentSets, ASetOpensAtTheCardItWasLeftAt)
{
    harness.openSet("verbs.dfc", numberedRecords(5));
    stepTo(3);
    // Opening another set is the moment at which verbs.dfc is left, and so when its card 3 has to
    // be remembered.
    harness.openSet("nouns.dfc", numberedRecords(5));
    // Makes sure that the window is really on card 1 by now; otherwise the 3 expected below could
    // be left over from before.
    ASSERT_EQ(harness.set().CardNumber, 1);
    recent(2)->trigger();
    EXPECT_EQ(harness.set().SetFileName, "verbs.dfc");
    EXPECT_EQ(harness.set().CardNumber, 3);
    EXPECT_EQ(harness.text("txtSideA"), "A3");
    EXPECT_EQ(harness.text("Label4"), "3");
}

TEST_F(RecentSets, TheCardReachedLastsToTheNextStart)
{
    harness.openSet("verbs.dfc", numberedRecords(5));
    stepTo(4);
    // The card must survive outside the window, since the restarted program has only what was
    // stored.
    harness.restart();
    ASSERT_EQ(shownPaths(), QStringList{pathOf("verbs.dfc")});
    recent(1)->trigger();
    EXPECT_EQ(harness.set().CardNumber, 4);
    EXPECT_EQ(harness.text("txtSideA"), "A4");
}

TEST_F(RecentSets, TheOpenDialogStillOpensAtCardOne)
{
    harness.openSet("verbs.dfc", numberedRecords(5));
    stepTo(4);
    harness.openSet("nouns.dfc", numberedRecords(5));
    // Chosen through the dialog, the same set ignores the remembered card 4, which counts only for
    // a choice from the list.
    harness.openSet("verbs.dfc", numberedRecords(5));
    EXPECT_EQ(harness.set().CardNumber, 1);
}

// The set is left at card 4 of 6 and then rewritten with cardsAfter cards; opensAt is the card
// expected when it is chosen from the list.
struct Change {
    const char *name;
    int cardsAfter;
    int opensAt;
};

void PrintTo(const Change &change, std::ostream *os)
{
    *os << change.name;
}

// RecentSets is already a test fixture, so only the parameter half is added here. TestWithParam
// would bring in a second Test base and make the class ambiguous.
class ChangedSet : public RecentSets, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangedSet, OpensAtTheCardWhileItIsThereElseAtCardOne)
{
    harness.openSet("verbs.dfc", numberedRecords(6));
    stepTo(4);
    harness.openSet("nouns.dfc", numberedRecords(2));
    // The file changes while another set is on display, so the program can learn of the new count
    // only when it opens the file again.
    writeBytes("verbs.dfc", numberedRecords(GetParam().cardsAfter));
    recent(2)->trigger();
    EXPECT_EQ(harness.set().SetFileName, "verbs.dfc");
    EXPECT_EQ(harness.set().CardNumber, GetParam().opensAt);
    EXPECT_EQ(harness.text("txtSideA"), QStringLiteral("A%1").arg(GetParam().opensAt));
}

// Four cards are the boundary at which card 4 still exists. With three the set goes back to card 1
// and not to the nearest card left, 3.
INSTANTIATE_TEST_SUITE_P(Changes, ChangedSet,
                         ::testing::Values(Change{"MoreCards", 9, 4}, Change{"CardStillThere", 4, 4},
                                           Change{"CardGone", 3, 1}, Change{"OneCardLeft", 1, 1}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// What can become of a set after it was opened; none of it may be read, written or waited on.
struct Gone {
    const char *name;
    std::function<void(const std::filesystem::path &set)> make;
};

void PrintTo(const Gone &gone, std::ostream *os)
{
    *os << gone.name;
}

class GoneSet : public RecentSets, public ::testing::WithParamInterface<Gone> {};

TEST_P(GoneSet, IsGreyedInTheMenu)
{
    harness.openSet("verbs.dfc", numberedRecords(3));
    harness.openSet("nouns.dfc", numberedRecords(3));
    GetParam().make(harness.folder.path() / "verbs.dfc");
    // Both entries are still listed: opening the menu greys a set that is gone but does not remove
    // it.
    ASSERT_EQ(shownPaths().size(), 2);
    EXPECT_FALSE(recent(2)->isEnabled());
    EXPECT_TRUE(recent(1)->isEnabled());
}

TEST_P(GoneSet, ChosenAnywayIsRefusedAndDroppedWithoutWritingASet)
{
    harness.openSet("nouns.dfc", numberedRecords(3));
    harness.openSet("verbs.dfc", numberedRecords(3));
    // The entry must be enabled before the file is changed, and the menu is not opened again in
    // between. A disabled action ignores trigger, so after a refresh the refusal could not be
    // reached.
    ASSERT_TRUE(recent(2)->isEnabled());
    GetParam().make(harness.folder.path() / "nouns.dfc");
    harness.dialogs.expectMessage(MissingPrompt, MessageButtons::Ok, MessageIcon::None,
                                  QStringLiteral("Corvanta Mnemoria"), MessageAnswer::Ok);
    recent(2)->trigger();
    harness.settle();
    EXPECT_EQ(shownPaths(), QStringList{pathOf("verbs.dfc")});
    // Asks for a regular file and not for mere existence, because the folder and the pipe of that
    // name are supposed to be there.
    EXPECT_FALSE(std::filesystem::is_regular_file(harness.folder.path() / "nouns.dfc"));
}

INSTANTIATE_TEST_SUITE_P(Changes, GoneSet,
                         ::testing::Values(Gone{"Deleted",
                                                [](const std::filesystem::path &set) { std::filesystem::remove(set); }},
                                           Gone{"Renamed",
                                                [](const std::filesystem::path &set) {
                                                    std::filesystem::rename(set, set.parent_path() / "renamed.dfc");
                                                }},
                                           Gone{"Folder",
                                                [](const std::filesystem::path &set) {
                                                    std::filesystem::remove(set);
                                                    std::filesystem::create_directory(set);
                                                }},
                                           Gone{"Fifo",
                                                [](const std::filesystem::path &set) {
                                                    // Opening a pipe for reading waits until someone
                                                    // writes to it, so a check that opened the file
                                                    // would freeze the window here.
                                                    std::filesystem::remove(set);
                                                    ASSERT_EQ(::mkfifo(set.c_str(), 0600), 0);
                                                }}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// A set that has become a list of cards is never read (and later rewritten) as a set: it gets
// the import preview, and leaves the list whatever the user does there.
TEST_F(RecentSets, ASetReplacedByAListOfCardsGetsTheImportPreviewAndLeavesTheList)
{
    harness.openSet("verbs.dfc", numberedRecords(5));
    harness.openSet("nouns.dfc", numberedRecords(5));
    const std::string list = "dog\tHund\ncat\tKatze\n";
    writeBytes("verbs.dfc", list);
    QString shownModal;
    // The preview runs its own event loop, so trigger does not return until it is closed. The
    // timer has to be running beforehand and looks every 5 ms for the dialog, notes its name and
    // rejects it from inside that loop.
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, &shownModal] {
        if (auto *preview = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            poll->stop();
            // Deleted later and not at once, because this code runs inside the timer's own signal.
            poll->deleteLater();
            shownModal = preview->objectName();
            preview->reject();
        }
    });
    poll->start();
    recent(2)->trigger();

    EXPECT_EQ(shownModal, "frmImport");
    // The preview was cancelled, and the entry is gone all the same.
    EXPECT_EQ(shownPaths(), QStringList{pathOf("nouns.dfc")});
    EXPECT_EQ(readBytes("verbs.dfc"), list) << "left as it was";
}

// A set replaced by a file that is no set is refused from its size or its first block, before
// it is read: a 2 GB file (sparse, so nothing is written) or one of binary bytes. The user
// hears why, and the file leaves the list.
TEST_F(RecentSets, AFileThatIsNoSetIsRefusedBeforeItIsReadAndLeavesTheList)
{
    // A size of 0 leaves the file as long as its starting bytes; any other value is the length it
    // is extended to. The %1 in the reason takes the full path.
    struct Replacement {
        off_t size;
        std::string start;
        QString reason;
    };
    // Both files contain three valid cards, so only the size or the leading bytes can be the
    // ground for refusal. The length 10 is given because the header contains zero bytes, at which
    // a plain C string would end. The literal is split after \x7F because the E that follows is a
    // hex digit and would be read as part of the escape.
    const std::vector<Replacement> replacements = {
        {off_t{2} * 1024 * 1024 * 1024, numberedRecords(3),
         QStringLiteral("%1 is larger than 256 MB, far larger than any set of cards, so Mnemoria does not read it.")},
        {0,
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0",
                     10)
             + numberedRecords(3),
         QStringLiteral("%1 holds binary data, not the text of a set of cards, so Mnemoria does not read it.")},
    };
    for (const Replacement &replacement : replacements) {
        // Opening both sets again restores the file and the entry that the round before has
        // spoiled and removed.
        harness.openSet("verbs.dfc", numberedRecords(5));
        harness.openSet("nouns.dfc", numberedRecords(5));
        writeBytes("verbs.dfc", replacement.start);
        if (replacement.size > 0) {
            // Despite its name, truncate also lengthens a file; the added part reads as zero
            // bytes.
            ASSERT_EQ(::truncate("verbs.dfc", replacement.size), 0);
        }
        harness.dialogs.expectMessage(replacement.reason.arg(pathOf("verbs.dfc")), MessageButtons::Ok,
                                      MessageIcon::Warning, Dialogs::DefaultTitle);
        recent(2)->trigger();
        // Confirms within the round that the box really came up, so that a missing warning is not
        // put down to the next replacement.
        EXPECT_TRUE(harness.dialogs.allAnswered());
        EXPECT_EQ(shownPaths(), QStringList{pathOf("nouns.dfc")});
    }
}

TEST_F(RecentSets, ADeletedSetLeavesTheList)
{
    harness.openSet("verbs.dfc", numberedRecords(3));
    harness.openSet("nouns.dfc", numberedRecords(3));
    // Deleting asks for confirmation, and whatever is asked gets a Yes. The set deleted is the one
    // on display, nouns.dfc.
    harness.dialogs.answerTheRest(MessageAnswer::Yes);
    harness.choose("mnuDeleteSet");
    EXPECT_EQ(shownPaths(), QStringList{pathOf("verbs.dfc")});
}

TEST_F(RecentSets, AFirstStartHasNoneAndTheMenuIsGreyed)
{
    EXPECT_TRUE(shownPaths().isEmpty());
    EXPECT_FALSE(recentMenu()->isEnabled());
}

} // namespace
