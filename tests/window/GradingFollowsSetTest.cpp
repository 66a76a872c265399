#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Grading in the window: it goes to the log of the set on display however that set came up,
// a log that cannot be used is told of once when its set opens, and a review says how many of
// its cards are left.

namespace {

namespace fs = std::filesystem;

const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});
const std::string GoodA1 = "2026-12-16T12:00:00Z\tgood\tA1\n";
const QString GradingOffSentence = QStringLiteral(" Grading is off: grades would not be kept. Studying goes on.");

struct UnusableLog {
    const char *name;
    std::string setFile;
    std::function<void(const std::string &log)> plant;
    QString why;
};

void PrintTo(const UnusableLog &c, std::ostream *os)
{
    *os << c.name;
}

// Opens the set through File > Open, where the box that says why grading is off comes.
void openSetTold(WindowHarness &harness, const std::string &setFile, const QString &why)
{
    writeBytes(setFile, ThreeCards);
    harness.dialogs.expectOpenFile(QString::fromStdString((harness.folder.path() / setFile).string()));
    harness.dialogs.expectMessage(why + GradingOffSentence, MessageButtons::Ok, MessageIcon::Warning, "Grading Off");
    harness.choose("mnuOpenGame");
}

class GradingOffAtOpening : public ::testing::TestWithParam<UnusableLog> {};

TEST_P(GradingOffAtOpening, IsToldOnceWithItsReasonAndStudyingGoesOn)
{
    WindowHarness harness;
    const UnusableLog &log = GetParam();
    log.plant("." + log.setFile + ".reviews");
    openSetTold(harness, log.setFile, log.why);
    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(harness.text("txtSideA"), "A1");
    // No grade is offered, so none is lost, and nothing more is said card after card.
    for (int card = 0; card < 3; ++card) {
        harness.click("cmdNextSideB");
        EXPECT_FALSE(harness.shown("fraGrade"));
        harness.click("cmdNextSideA");
    }
    EXPECT_EQ(harness.text("txtSideA"), "A1");
}

void shareFolder()
{
    ASSERT_EQ(::chmod(".", 01777), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, GradingOffAtOpening,
    ::testing::Values(
        UnusableLog{"Folder", "set.dfc", [](const std::string &log) { fs::create_directory(log); },
                    "The review log of this set, .set.dfc.reviews, is a folder or a special file, not an ordinary "
                    "file."},
        UnusableLog{"Fifo", "set.dfc", [](const std::string &log) { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); },
                    "The review log of this set, .set.dfc.reviews, is a folder or a special file, not an ordinary "
                    "file."},
        UnusableLog{"Link", "set.dfc",
                    [](const std::string &log) {
                        writeBytes("elsewhere", GoodA1);
                        fs::create_symlink("elsewhere", log);
                    },
                    "The review log of this set, .set.dfc.reviews, is a link, and a review log is never written "
                    "through a link."},
        UnusableLog{"PlantedByAnotherUser", "set.dfc",
                    [](const std::string &log) {
                        shareFolder();
                        writeBytes(log, GoodA1);
                        ASSERT_EQ(::chown(log.c_str(), 65534, 65534), 0);
                    },
                    "The review log of this set, .set.dfc.reviews, belongs to another user, in a folder others can "
                    "write to."},
        UnusableLog{"NameTooLong", std::string(246, 'n') + ".dfc", [](const std::string &) {},
                    "The name of this set's review log would be too long for the file system."}),
    [](const ::testing::TestParamInfo<UnusableLog> &testInfo) { return std::string(testInfo.param.name); });

// Said once an opening: opening the set again once the log is put right grades again.
TEST(GradingOff, IsSaidAgainOnlyWhenTheSetIsOpenedAgain)
{
    WindowHarness harness;
    fs::create_directory(".set.dfc.reviews");
    openSetTold(harness, "set.dfc",
                "The review log of this set, .set.dfc.reviews, is a folder or a special file, not an ordinary file.");
    // Stepping through the cards says nothing more.
    harness.click("cmdNextSideB");
    harness.click("cmdNextSideA");
    EXPECT_TRUE(harness.dialogs.allAnswered());
    fs::remove(".set.dfc.reviews");
    harness.openSet("set.dfc", ThreeCards);
    harness.click("cmdNextSideB");
    harness.click("cmdGood");
    EXPECT_EQ(readBytes(".set.dfc.reviews"), GoodA1);
}

// Create New Set with another set open, or with none: the new set's cards are graded into the
// new set's log, and the new set joins Recent Sets before the one left.
class CreatedSet : public ::testing::TestWithParam<bool> {
protected:
    QStringList recentPaths()
    {
        emit harness.window().findChild<QMenu *>(QStringLiteral("mnuFile"))->aboutToShow();
        QStringList paths;
        for (QAction *item : harness.window().findChild<QMenu *>(QStringLiteral("mnuRecentSets"))->actions())
            if (item->isVisible())
                paths.append(item->toolTip());
        return paths;
    }
    QString pathOf(const char *fileName) const
    {
        return QString::fromStdString((harness.folder.path() / fileName).string());
    }

    WindowHarness harness;
};

TEST_P(CreatedSet, IsGradedIntoItsOwnLogAndJoinsRecentSets)
{
    const bool setOpenBefore = GetParam();
    if (setOpenBefore)
        harness.openSet("A.dfc", ThreeCards);
    harness.dialogs.expectInput("Give your flashcard set a name and click OK", "Flashcard Set Name", "B");
    harness.choose("mnuCreatGame");
    harness.setText("txtAddSideA", "Q1");
    harness.setText("txtAddSideB", "R1");
    harness.dialogs.expectMessage("Your Flashcard Was Entered Successfully Into Flash Set B.dfc", MessageButtons::Ok,
                                  MessageIcon::None, "Corvanta Mnemoria");
    harness.click("cmdSave");
    harness.exitInputScreen();
    EXPECT_EQ(harness.text("txtSideA"), "Q1");
    harness.click("cmdNextSideB");
    ASSERT_TRUE(harness.shown("fraGrade")) << "no grade is offered for the new set";
    harness.click("cmdGood");

    EXPECT_EQ(readBytes(".B.dfc.reviews"), "2026-12-16T12:00:00Z\tgood\tQ1\n");
    EXPECT_FALSE(fs::exists(".A.dfc.reviews")) << "a grade of B went into A's log";
    const QStringList expected =
        setOpenBefore ? QStringList{pathOf("B.dfc"), pathOf("A.dfc")} : QStringList{pathOf("B.dfc")};
    EXPECT_EQ(recentPaths(), expected);

    // Progress counts B's grade, and Recent Sets brings A back with A's own log.
    if (setOpenBefore) {
        emit harness.window().findChild<QMenu *>(QStringLiteral("mnuFile"))->aboutToShow();
        harness.window().findChild<QAction *>(QStringLiteral("mnuRecentSet2"))->trigger();
        EXPECT_EQ(harness.text("txtSideA"), "A1");
        harness.click("cmdNextSideB");
        harness.click("cmdAgain");
        EXPECT_EQ(readBytes(".A.dfc.reviews"), "2026-12-16T12:00:00Z\tagain\tA1\n");
        EXPECT_EQ(readBytes(".B.dfc.reviews"), "2026-12-16T12:00:00Z\tgood\tQ1\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, CreatedSet, ::testing::Bool(), [](const ::testing::TestParamInfo<bool> &testInfo) {
    return std::string(testInfo.param ? "WithASetOpen" : "WithNoSetOpen");
});

// Review Due Cards says how many of its cards are left, the card on display included, and
// stops saying so when the review ends.
TEST(ReviewDue, SaysHowManyCardsAreLeft)
{
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    EXPECT_FALSE(harness.shown("lblReviewLeft"));
    harness.choose("mnuReviewDue");
    for (const char *left : {"3 left", "2 left", "1 left"}) {
        ASSERT_TRUE(harness.shown("lblReviewLeft"));
        EXPECT_EQ(harness.text("lblReviewLeft"), left);
        harness.click("cmdNextSideB");
        EXPECT_EQ(harness.text("lblReviewLeft"), left) << "the answer is still the same card";
        if (std::string(left) == "1 left")
            harness.dialogs.expectMessage(
                "That was the last card of this review. You can go on studying the cards freely.", MessageButtons::Ok,
                MessageIcon::Information, "Review Finished");
        harness.click("cmdGood");
    }
    EXPECT_FALSE(harness.shown("lblReviewLeft"));
}

} // namespace
