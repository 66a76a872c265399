/*
 * Drives a whole window through WindowHarness and checks how grades are recorded, how due and
 * missed cards are picked, and what happens to the log when its set or a card is deleted. A test
 * seeds the log where it needs history, opens a set, clicks controls by object name, then compares
 * the box text and the exact bytes on disk. The harness has to exist before files are written,
 * because the relative file names resolve inside its folder. A dialog is expected before the
 * action that raises it. Grades given during a test carry the harness's fixed time, so whole log
 * lines can be compared.
 */
#include "platform/Dialogs.h"
#include "support/FileBytes.h"
#include "support/WaitFor.h"
#include "support/WindowHarness.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Grading, Review Due Cards, Missed Cards, and the review log beside the set.

namespace {

const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});
// The set's file name between a leading dot and ".reviews", so tests that use this log must open
// their set as set.dfc.
const char *const LogFile = ".set.dfc.reviews";

// The harness's clock stands at 2026-12-16T12:00:00Z.
std::string logLine(const char *time, const char *grade, const char *question)
{
    // The fields are joined by tabs and the line ends in one newline. The question goes in as
    // given, without escaping, so callers pass questions that hold no tab or line break.
    return std::string(time) + "\t" + grade + "\t" + question + "\n";
}

// One grade in its three forms: the button's object name, the digit key that does the same, and
// the word written to the log.
struct GradeCase {
    const char *button;
    Qt::Key key;
    const char *word;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GradeCase. Failures then name the grade by its word instead of dumping the struct's bytes.
void PrintTo(const GradeCase &c, std::ostream *os)
{
    *os << c.word;
}

class Grading : public ::testing::TestWithParam<GradeCase> {};

TEST_P(Grading, AButtonGradesTheCardAndGoesOnAsSideADoes)
{
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    // The grade bar belongs to the answer: hidden on a question, shown once side B is revealed,
    // and hidden again when the grade has moved on to the next question.
    EXPECT_FALSE(harness.shown("fraGrade"));
    harness.click("cmdNextSideB");
    EXPECT_TRUE(harness.shown("fraGrade"));
    harness.click(GetParam().button);
    EXPECT_EQ(readBytes(LogFile), logLine("2026-12-16T12:00:00Z", GetParam().word, "A1"));
    EXPECT_EQ(harness.text("txtSideA"), "A2");
    EXPECT_EQ(harness.text("txtSideB"), "");
    EXPECT_FALSE(harness.shown("fraGrade"));
    // A grade goes to the log only; the set file keeps its bytes.
    EXPECT_EQ(readBytes("set.dfc"), ThreeCards);
}

TEST_P(Grading, TheDigitKeyGradesTheAnswerOnDisplay)
{
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    // The key test needs a real active window: without one QApplication::focusWidget() can be
    // null, and the second key click would have no target.
    harness.window().show();
    harness.window().activateWindow();
    ASSERT_TRUE(waitFor("the window to become active", [&] { return harness.window().isActiveWindow(); }));
    // On the question the digit does nothing.
    QTest::keyClick(&harness.window(), GetParam().key);
    // This also shows that opening a set creates no log; the file first appears with the first
    // grade.
    EXPECT_FALSE(std::filesystem::exists(LogFile));
    harness.click("cmdNextSideB");
    // The key goes to whatever widget has the focus after the answer is revealed, as a user's key
    // would, so a focused control that swallowed digits would fail here.
    QTest::keyClick(QApplication::focusWidget(), GetParam().key);
    EXPECT_EQ(readBytes(LogFile), logLine("2026-12-16T12:00:00Z", GetParam().word, "A1"));
    EXPECT_EQ(harness.text("txtSideA"), "A2");
    harness.window().close();
}

// Each TEST_P of Grading runs once per row, with the digits 1 to 4 in the order of the buttons.
INSTANTIATE_TEST_SUITE_P(Grades, Grading,
                         ::testing::Values(GradeCase{"cmdAgain", Qt::Key_1, "again"},
                                           GradeCase{"cmdHard", Qt::Key_2, "hard"},
                                           GradeCase{"cmdGood", Qt::Key_3, "good"},
                                           GradeCase{"cmdEasy", Qt::Key_4, "easy"}));

TEST(GradeBar, ButtonsHaveNamesAccessKeysAndTabOrder)
{
    WindowHarness harness;
    // The two arrays run in parallel, and index i stands for digit i + 1: at i = 2 the button is
    // cmdGood, read out as "3 Good" and reached by Alt+3.
    const char *names[] = {"cmdAgain", "cmdHard", "cmdGood", "cmdEasy"};
    const char *readerNames[] = {"1 Again", "2 Hard", "3 Good", "4 Easy"};
    for (int i = 0; i < 4; ++i) {
        auto *button = harness.control<QPushButton>(names[i]);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->accessibleName(), readerNames[i]);
        EXPECT_EQ(button->shortcut(), QKeySequence(QString("Alt+%1").arg(i + 1)));
        // Each button must directly follow the one before it in the focus chain, so a control
        // slipped in between fails the test. The first button has no predecessor to compare with.
        if (i > 0) {
            EXPECT_EQ(harness.control(names[i - 1])->nextInFocusChain(), button);
        }
    }
}

TEST(GradeBar, AUserWhoNeverGradesStudiesAsBefore)
{
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    // Four rounds over three cards wrap past the end: from A1 to A2, A3, A1 and then A2. Each
    // round reveals an answer and leaves it ungraded, which must write nothing.
    for (int i = 0; i < 4; ++i) {
        harness.click("cmdNextSideB");
        harness.click("cmdNextSideA");
    }
    EXPECT_EQ(harness.text("txtSideA"), "A2");
    EXPECT_FALSE(std::filesystem::exists(LogFile));
}

TEST(ReviewDue, ShowsTheMostOverdueCardFirstThenTheNewOnes)
{
    WindowHarness harness;
    // A3 was forgotten ten days ago, A1 remembered five days ago: both are due, A3 longest.
    writeBytes(LogFile, logLine("2026-12-06T09:00:00Z", "again", "A3") + logLine("2026-12-11T09:00:00Z", "good", "A1"));
    // A2 and A4 have no line in the log, so they are the new cards and follow the due ones in set
    // order.
    harness.openSet("set.dfc", ThreeCards + records({{"A4", "B4"}}));
    harness.choose("mnuReviewDue");
    EXPECT_EQ(harness.text("txtSideA"), "A3");
    // Each Good moves the review one card on: A3 to A1, A1 to A2, A2 to A4. A card just graded
    // Good does not come round again.
    for (const char *next : {"A1", "A2", "A4"}) {
        harness.click("cmdNextSideB");
        harness.click("cmdGood");
        EXPECT_EQ(harness.text("txtSideA"), next);
    }
    harness.click("cmdNextSideB");
    // Grading A4 ends the review, so the message has to be expected before that click and not
    // earlier.
    harness.dialogs.expectMessage("That was the last card of this review. You can go on studying the cards freely.",
                                  MessageButtons::Ok, MessageIcon::Information, "Review Finished");
    harness.click("cmdGood");
    // Free study goes on from the card on display.
    EXPECT_EQ(harness.text("txtSideA"), "A1");
}

// Review Due Cards from start to end, grading each card Good; the questions shown.
std::vector<QString> reviewAll(WindowHarness &harness, int cards)
{
    // The count passed in must be the exact length of the review, because the closing message is
    // expected only for the last grade. With 3 cards, the first two grades must raise no dialog
    // and the third must raise it.
    std::vector<QString> shown;
    harness.choose("mnuReviewDue");
    for (int card = 1; card <= cards; ++card) {
        // The question is read before the grade, which replaces it with the next one.
        shown.push_back(harness.text("txtSideA"));
        harness.click("cmdNextSideB");
        if (card == cards)
            harness.dialogs.expectMessage(
                "That was the last card of this review. You can go on studying the cards freely.", MessageButtons::Ok,
                MessageIcon::Information, "Review Finished");
        harness.click("cmdGood");
    }
    return shown;
}

TEST(ReviewDue, ACachedHistoryShowsTheSameCardsAsTheWholeLog)
{
    // More than a megabyte of grades of cards long gone: the opening leaves the history in the
    // cache folder, and the next one starts from it and reads only the grades written since.
    std::string log;
    // The number makes every question a different card. A line takes about 45 bytes, so the loop
    // stops after some 24,700 lines, at the first one that takes the log past 1,100,000 bytes.
    for (int i = 0; log.size() <= 1100000; ++i)
        log += logLine("2026-11-01T09:00:00Z", "good", ("Retired card " + std::to_string(i)).c_str());
    log += logLine("2026-12-06T09:00:00Z", "again", "A3") + logLine("2026-12-11T09:00:00Z", "good", "A1");
    const std::string set = ThreeCards + records({{"A4", "B4"}});
    // This grade is missing from the snapshot. A history taken from the snapshot alone would still
    // offer A2 as a new card; with the grade read, A2 is not yet due and the review has three
    // cards, not four.
    const std::string gradedSince = logLine("2026-12-15T09:00:00Z", "good", "A2");

    WindowHarness cached;
    // The folder is set before the restart, so that the window which opens the set starts with it.
    cached.reviewCacheFolder = QString::fromStdString((cached.folder.path() / "cache").string());
    cached.restart();
    writeBytes(LogFile, log);
    cached.openSet("set.dfc", set);
    // An assertion, because the next line takes the first name in the folder.
    ASSERT_EQ(namesIn(cached.folder.path() / "cache").size(), 1U);
    const std::string snapshot = readBytes(cached.folder.path() / "cache" / namesIn(cached.folder.path() / "cache")[0]);
    cached.restart();
    // The log keeps its earlier bytes and grows by one line, as it would from grading between two
    // openings.
    writeBytes(LogFile, log + gradedSince);
    cached.openSet("set.dfc", set);
    const std::vector<QString> fromCache = reviewAll(cached, 3);
    // The few grades since were not worth a new snapshot.
    EXPECT_EQ(readBytes(cached.folder.path() / "cache" / namesIn(cached.folder.path() / "cache")[0]), snapshot);

    // The same log and set without a cache folder give the order to compare with. From here on the
    // relative names resolve in this harness's folder.
    WindowHarness uncached;
    writeBytes(LogFile, log + gradedSince);
    uncached.openSet("set.dfc", set);
    EXPECT_EQ(reviewAll(uncached, 3), fromCache);
    EXPECT_EQ(fromCache, (std::vector<QString>{"A3", "A1", "A4"}));
    // With no cache folder set, the opening leaves no snapshot beside the set, however long the
    // log is.
    EXPECT_EQ(namesIn(uncached.folder.path()), (std::vector<std::string>{LogFile, "app", "set.dfc"}));
}

TEST(ReviewDue, NothingDueSaysWhenTheNextCardIsDue)
{
    WindowHarness harness;
    // All three cards were graded four hours before the harness's noon, so none is due and none is
    // new.
    std::string log;
    for (const char *question : {"A1", "A2", "A3"})
        log += logLine("2026-12-16T08:00:00Z", "easy", question);
    writeBytes(LogFile, log);
    harness.openSet("set.dfc", ThreeCards);
    // Easy on the first grade: due eight days later.
    const QString day = QLocale().toString(QDate(2026, 12, 24), QLocale::LongFormat);
    harness.dialogs.expectMessage(QString("No card is due now. The next card is due on %1. You can go on studying the "
                                          "cards freely.")
                                      .arg(day),
                                  MessageButtons::Ok, MessageIcon::Information, "Review Due Cards");
    harness.choose("mnuReviewDue");
    // The refused review leaves the card on display, and ordinary stepping still works from there.
    EXPECT_EQ(harness.text("txtSideA"), "A1");
    harness.click("cmdNextSideB");
    harness.click("cmdNextSideA");
    EXPECT_EQ(harness.text("txtSideA"), "A2");
}

TEST(MissedCards, ShowsTheCardsGradedAgainInTheLastSession)
{
    WindowHarness harness;
    // A1 was missed on the 14th but remembered on the 15th, the day of the last session. Only A3
    // was graded Again in that session; counting the earlier miss would put A1 first.
    writeBytes(LogFile, logLine("2026-12-14T09:00:00Z", "again", "A1") + logLine("2026-12-15T09:00:00Z", "good", "A1")
                            + logLine("2026-12-15T09:01:00Z", "again", "A3"));
    harness.openSet("set.dfc", ThreeCards);
    harness.choose("mnuMissed");
    EXPECT_EQ(harness.text("txtSideA"), "A3");
}

TEST(MissedCards, NoneMissedSaysSo)
{
    WindowHarness harness;
    // No log exists here, which must give the same plain message as a session without misses.
    harness.openSet("set.dfc", ThreeCards);
    harness.dialogs.expectMessage("No card was graded Again in the last session.", MessageButtons::Ok,
                                  MessageIcon::Information, "Missed Cards");
    harness.choose("mnuMissed");
    EXPECT_EQ(harness.text("txtSideA"), "A1");
}

TEST(ReviewLogFailure, ALogThatCannotBeWrittenSaysSoOnceAndStudyingGoesOn)
{
    WindowHarness harness;
    harness.openSet("set.dfc", ThreeCards);
    // A directory under the log's name makes writing the file fail without touching permissions.
    // It is made after the set is opened, so the failure first shows at the first grade.
    std::filesystem::create_directory(LogFile);
    harness.click("cmdNextSideB");
    harness.dialogs.expectMessage("The review log of this set cannot be written, so grades are not kept. Studying "
                                  "goes on without grading.",
                                  MessageButtons::Ok, MessageIcon::Warning, "Review Log");
    harness.click("cmdGood");
    // The grade is lost, yet the window still goes on to the next card.
    EXPECT_EQ(harness.text("txtSideA"), "A2");
    harness.click("cmdNextSideB");
    // After the failure the grade bar stays away on later answers, so no further grade can raise
    // the message again.
    EXPECT_FALSE(harness.shown("fraGrade"));
    harness.click("cmdNextSideA");
    EXPECT_EQ(harness.text("txtSideA"), "A3");
}

TEST(ReviewLogFailure, ALogTornByACrashKeepsTheGradesBeforeIt)
{
    WindowHarness harness;
    // The second line stops inside the grade word, with no question and no newline. It must not
    // count as a grade, which leaves A2 as the one missed card.
    writeBytes(LogFile, logLine("2026-12-15T09:00:00Z", "again", "A2") + "2026-12-16T09:00:00Z\tgo");
    harness.openSet("set.dfc", ThreeCards);
    harness.choose("mnuMissed");
    EXPECT_EQ(harness.text("txtSideA"), "A2");
    harness.click("cmdNextSideB");
    harness.dialogs.expectMessage("That was the last card of this review. You can go on studying the cards freely.",
                                  MessageButtons::Ok, MessageIcon::Information, "Review Finished");
    harness.click("cmdEasy");
    // The torn text stays and is closed with a newline before the new grade is added. Without that
    // newline the new line would run on from "go" and be lost with it.
    EXPECT_EQ(readBytes(LogFile), logLine("2026-12-15T09:00:00Z", "again", "A2") + "2026-12-16T09:00:00Z\tgo\n"
                                      + logLine("2026-12-16T12:00:00Z", "easy", "A2"));
}

TEST(ReviewLogAndSet, DeletingTheSetSendsItsLogToTheTrashWithIt)
{
    QStringList trashed;
    // Stands in for the system's trash: it notes each name, moves the file into a local folder and
    // reports success. On the second call create_directory finds the folder there and does
    // nothing.
    WindowHarness harness([&](const QString &fileName) {
        trashed << fileName;
        std::filesystem::create_directory("trash");
        std::filesystem::rename(fileName.toStdString(), "trash/" + fileName.toStdString());
        return true;
    });
    harness.openSet("set.dfc", ThreeCards);
    harness.click("cmdNextSideB");
    harness.click("cmdHard");
    harness.dialogs.expectMessage("Caution! Do You Want To Delete set.dfc Flashcard Set?",
                                  MessageButtons::YesNoDefaultNo, MessageIcon::Warning, "Caution!", MessageAnswer::Yes);
    harness.dialogs.expectMessage("Flashcard Set Deleted.", MessageButtons::Ok, MessageIcon::None,
                                  Dialogs::DefaultTitle);
    harness.choose("mnuDeleteSet");
    // The set goes first and its log second.
    EXPECT_EQ(trashed, (QStringList{"set.dfc", LogFile}));
    EXPECT_FALSE(std::filesystem::exists(LogFile));
    EXPECT_EQ(readBytes(std::string("trash/") + LogFile), logLine("2026-12-16T12:00:00Z", "hard", "A1"));
}

TEST(ReviewLogAndSet, DeletingTheSetDeletesItsCachedHistory)
{
    // It holds the set's questions.
    WindowHarness harness;
    harness.reviewCacheFolder = QString::fromStdString((harness.folder.path() / "cache").string());
    harness.restart();
    std::string log;
    // Long enough for the opening to leave a snapshot in the cache folder, as in the cached
    // history test.
    for (int i = 0; log.size() <= 1100000; ++i)
        log += logLine("2026-11-01T09:00:00Z", "good", ("Question " + std::to_string(i)).c_str());
    writeBytes(LogFile, log);
    harness.openSet("set.dfc", ThreeCards);
    // Without this check the test could pass with no snapshot ever written, since the folder would
    // be empty at the end anyway.
    ASSERT_EQ(namesIn(harness.folder.path() / "cache").size(), 1U);
    harness.dialogs.expectMessage("Caution! Do You Want To Delete set.dfc Flashcard Set?",
                                  MessageButtons::YesNoDefaultNo, MessageIcon::Warning, "Caution!", MessageAnswer::Yes);
    harness.dialogs.expectMessage("Flashcard Set Deleted.", MessageButtons::Ok, MessageIcon::None,
                                  Dialogs::DefaultTitle);
    harness.choose("mnuDeleteSet");
    EXPECT_FALSE(std::filesystem::exists(LogFile));
    EXPECT_TRUE(namesIn(harness.folder.path() / "cache").empty());
}

TEST(ReviewLogAndSet, DeletingACardEndsItsHistory)
{
    WindowHarness harness;
    writeBytes(LogFile, logLine("2026-12-15T09:00:00Z", "again", "A1"));
    harness.openSet("set.dfc", ThreeCards);
    harness.dialogs.expectMessage("The Flashcard displayed will be permanently removed. Would you like to continue?",
                                  MessageButtons::YesNoDefaultNo, MessageIcon::Warning, "Caution!", MessageAnswer::Yes);
    harness.dialogs.expectMessage("Flashcard deleted!", MessageButtons::Ok, MessageIcon::None, Dialogs::DefaultTitle);
    harness.choose("mnuFlashcard");
    harness.settle();
    // The card's earlier line stays as it was; its history is ended by a further line with the
    // word "delete" and the current time, not by rewriting the log.
    EXPECT_EQ(readBytes(LogFile),
              logLine("2026-12-15T09:00:00Z", "again", "A1") + logLine("2026-12-16T12:00:00Z", "delete", "A1"));
}

// The log knows a card by its question as text: a Windows-1252 set converted to UTF-8 when a
// card needs a character the code page lacks keeps every card's history.
TEST(ReviewLogAndSet, ASetConvertedToUtf8KeepsItsCardsHistories)
{
    WindowHarness harness;
    // The byte E9 is the Windows-1252 form of the accented e, and followed by nothing it is not
    // valid UTF-8.
    harness.openSet("set.dfc", records({{"caf\xE9", "coffee"}, {"th\xE9", "tea"}, {"A3", "B3"}}));
    for (int card = 0; card < 2; ++card) {
        harness.click("cmdNextSideB");
        harness.click("cmdEasy");
    }
    EXPECT_EQ(readBytes(LogFile), logLine("2026-12-16T12:00:00Z", "easy", "caf\u00e9")
                                      + logLine("2026-12-16T12:00:00Z", "easy", "th\u00e9"));

    // Card 3 on display; the answer of card 1 is edited into Cyrillic, which converts the set.
    harness.setText("txtJump", "1");
    harness.click("cmdJump");
    harness.click("cmdNextSideB");
    harness.choose("mnuEditFlashcard");
    harness.setText("txtAddSideB", QString::fromUtf8("\u043a\u043e\u0444\u0435"));
    // The message names the characters that do not fit, here the four Cyrillic letters parted by
    // spaces.
    harness.dialogs.expectMessage(
        QString("The set file set.dfc is stored in Windows-1252, which cannot hold these characters: %1\n\n"
                "Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older "
                "copies of Mnemoria would show them garbled. If you choose No, your flashcard is not saved and the "
                "set stays as it is.")
            .arg(QString::fromUtf8("\u043a \u043e \u0444 \u0435")),
        MessageButtons::YesNo, MessageIcon::Question, "Convert Set to UTF-8", MessageAnswer::Yes);
    harness.dialogs.expectMessage("Your Flashcard Was Edited Successfully In Flashard Set set.dfc", MessageButtons::Ok,
                                  MessageIcon::None, Dialogs::DefaultTitle);
    harness.click("cmdEditSave");
    // EF BB BF is the UTF-8 byte order mark at the head of the converted file. The checks below
    // would prove nothing about a conversion if it had not happened.
    ASSERT_TRUE(readBytes("set.dfc").starts_with("\xEF\xBB\xBF")) << "the set was not converted";

    // Both graded cards are due in eight days: only the new one is due today.
    harness.choose("mnuReviewDue");
    // Had the conversion cut the accented questions off from their log lines, they would count as
    // new cards and the first of them would be shown here.
    EXPECT_EQ(harness.text("txtSideA"), "A3");
    harness.click("cmdNextSideB");
    harness.dialogs.expectMessage("That was the last card of this review. You can go on studying the cards freely.",
                                  MessageButtons::Ok, MessageIcon::Information, "Review Finished");
    harness.click("cmdGood");
    EXPECT_TRUE(harness.dialogs.allAnswered());
    // Nothing was written for the edit: the question stayed the same text.
    EXPECT_EQ(readBytes(LogFile), logLine("2026-12-16T12:00:00Z", "easy", "caf\u00e9")
                                      + logLine("2026-12-16T12:00:00Z", "easy", "th\u00e9")
                                      + logLine("2026-12-16T12:00:00Z", "good", "A3"));
}

// The window holds the first 1000 cards of a set: a review never names one past them, which it
// could not show.
TEST(ReviewDue, NamesNoCardPastTheThousandTheWindowHolds)
{
    WindowHarness harness;
    std::string set;
    std::string log;
    // The first 1000 cards are graded Easy today, so none of them is due. Card 1001 gets no line
    // and would be offered as new if the review looked past the window's limit.
    for (int card = 1; card <= 1001; ++card) {
        const std::string question = "Q" + std::to_string(card);
        set += records({{question, "B"}});
        if (card <= 1000)
            log += logLine("2026-12-16T08:00:00Z", "easy", question.c_str());
    }
    writeBytes(LogFile, log);
    harness.openSet("set.dfc", set);
    harness.dialogs.expectMessage(QString("No card is due now. The next card is due on %1. You can go on studying the "
                                          "cards freely.")
                                      .arg(QLocale().toString(QDate(2026, 12, 24), QLocale::LongFormat)),
                                  MessageButtons::Ok, MessageIcon::Information, "Review Due Cards");
    harness.choose("mnuReviewDue");
    // Shows that the message really came up; the question alone would not tell, as Q1 is on
    // display before the review is asked for.
    EXPECT_TRUE(harness.dialogs.allAnswered());
    EXPECT_EQ(harness.text("txtSideA"), "Q1");
}

} // namespace
