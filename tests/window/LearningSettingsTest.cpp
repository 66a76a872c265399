/*
 * Drives the two learning settings through scripted dialogs and checks what the next review does
 * with them. An expected box is queued first and the menu item that opens it is chosen afterwards.
 * The prompts contain the current value, so a matching prompt also proves which value is in force,
 * for example after a restart. Expected due dates count from 16 December 2026.
 */
#include "platform/Dialogs.h"
#include "study/Fsrs.h"
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

#include <string>

// The desired retention and the new cards a day: asked in the Study menu, used by Review Due
// Cards, remembered through the settings file.

namespace {

// The review log belonging to set.dfc; written before that set is opened, it gives the cards a
// history.
const char *const LogFile = ".set.dfc.reviews";
// More cards than the limit of 2 set below, yet fewer than the 20 allowed at first start.
const std::string FourCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}, {"A4", "B4"}});

QString retentionPrompt(int now)
{
    return QString("The share of cards you want to recall when they fall due, in percent (70 to 99). A higher share "
                   "brings cards back sooner and means more reviews. Now: %1.")
        .arg(now);
}

QString newCardsPrompt(int now)
{
    return QString("How many new cards Review Due Cards brings each day (0 to 9999). Now: %1.").arg(now);
}

// The value in force is expected twice, in the prompt's text and as a separate argument. An empty
// answer cancels the box, which lets a test check the value without changing it.
void setRetention(WindowHarness &harness, int now, const QString &answer)
{
    harness.dialogs.expectInput(retentionPrompt(now), "Desired Retention", answer, QString::number(now));
    harness.choose("mnuRetention");
}

void setNewCards(WindowHarness &harness, int now, const QString &answer)
{
    harness.dialogs.expectInput(newCardsPrompt(now), "New Cards per Day", answer, QString::number(now));
    harness.choose("mnuNewCardsPerDay");
}

// Grades the answer of each card the review brings until the review ends; the questions seen.
std::vector<std::string> reviewAll(WindowHarness &harness, int cards)
{
    std::vector<std::string> seen;
    harness.choose("mnuReviewDue");
    // The count must be exactly the number of cards the review brings, since the closing message
    // is queued only for the last one.
    for (int card = 0; card < cards; ++card) {
        seen.push_back(harness.text("txtSideA").toStdString());
        harness.click("cmdNextSideB");
        // Queued before the last grade is clicked, because that click ends the review and opens
        // the box.
        if (card == cards - 1)
            harness.dialogs.expectMessage(
                "That was the last card of this review. You can go on studying the cards freely.", MessageButtons::Ok,
                MessageIcon::Information, "Review Finished");
        harness.click("cmdGood");
    }
    return seen;
}

TEST(NewCardsPerDay, LimitsTheNewCardsOfAReviewAndLastsAcrossARestart)
{
    WindowHarness harness;
    setNewCards(harness, 20, "2");
    harness.restart();
    harness.openSet("set.dfc", FourCards);
    EXPECT_EQ(reviewAll(harness, 2), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_TRUE(harness.dialogs.allAnswered());
    // Cancelled: the value stays.
    setNewCards(harness, 2, "");
    // Expecting 2 again proves that the cancelled box changed nothing. The 0 then keeps A3 and A4,
    // still new, out of the next review.
    setNewCards(harness, 2, "0");
    harness.restart();
    harness.openSet("set.dfc", FourCards);
    // A1 and A2, graded Good, are due in two days, and no new card comes.
    harness.dialogs.expectMessage(
        QString("No card is due now. The next card is due on %1. You can go on studying the cards freely.")
            .arg(QLocale().toString(QDate(2026, 12, 18), QLocale::LongFormat)),
        MessageButtons::Ok, MessageIcon::Information, "Review Due Cards");
    harness.choose("mnuReviewDue");
    EXPECT_TRUE(harness.dialogs.allAnswered());
}

// The day Review Due Cards names as the next one when every card was graded Easy this morning.
QString nextDueAfterEasy(double retention)
{
    const study::Fsrs scheduler(retention);
    // A first grade: no earlier memory state and no days elapsed. The stability it gives is turned
    // into days at the wanted retention, so the expected date follows the scheduler and is not
    // fixed here.
    const int days = scheduler.intervalDays(scheduler.next(std::nullopt, 0, study::Grade::Easy).stability);
    return QLocale().toString(QDate(2026, 12, 16).addDays(days), QLocale::LongFormat);
}

void expectNextDue(WindowHarness &harness, const QString &day)
{
    harness.dialogs.expectMessage(
        QString("No card is due now. The next card is due on %1. You can go on studying the cards freely.").arg(day),
        MessageButtons::Ok, MessageIcon::Information, "Review Due Cards");
    harness.choose("mnuReviewDue");
    // Proves that the box really appeared, and not just that nothing unexpected did.
    EXPECT_TRUE(harness.dialogs.allAnswered());
}

TEST(DesiredRetention, SetsTheIntervalsOfTheSetInUseAndLastsAcrossARestart)
{
    // If both retentions led to the same day, the checks below could not tell whether the change
    // took effect.
    ASSERT_NE(nextDueAfterEasy(0.9), nextDueAfterEasy(0.75));
    WindowHarness harness;
    std::string log;
    // Every card gets the same grade at the same time, so none is new or due and all share one
    // next date.
    for (const char *question : {"A1", "A2", "A3", "A4"})
        log += std::string("2026-12-16T08:00:00Z\teasy\t") + question + "\n";
    writeBytes(LogFile, log);
    harness.openSet("set.dfc", FourCards);
    expectNextDue(harness, nextDueAfterEasy(0.9));
    setRetention(harness, 90, "75");
    // The open set's schedule follows at once.
    expectNextDue(harness, nextDueAfterEasy(0.75));
    harness.restart();
    harness.openSet("set.dfc", FourCards);
    // The log is unchanged, so only the remembered 75 can give this date; at 90 the earlier one
    // would return.
    expectNextDue(harness, nextDueAfterEasy(0.75));
    // Blanks around the number are accepted: this is taken as 95.
    setRetention(harness, 75, " 95 ");
    expectNextDue(harness, nextDueAfterEasy(0.95));
}

struct RefusedCase {
    const char *menu;
    const char *answer;
};

class RefusedNumber : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedNumber, IsSaidAndKeepsTheValue)
{
    WindowHarness harness;
    // The menu item decides which prompt, title, starting value and warning the case expects.
    const bool retention = std::string(GetParam().menu) == "mnuRetention";
    const QString title = retention ? "Desired Retention" : "New Cards per Day";
    const QString now = retention ? QStringLiteral("90") : QStringLiteral("20");
    harness.dialogs.expectInput(retention ? retentionPrompt(90) : newCardsPrompt(20), title, GetParam().answer, now);
    harness.dialogs.expectMessage(retention ? "Please enter a whole number from 70 to 99."
                                            : "Please enter a whole number from 0 to 9999.",
                                  MessageButtons::Ok, MessageIcon::Warning, title);
    harness.choose(GetParam().menu);
    // After the restart the prompt must still show 90 or 20, so a refused answer has not reached
    // the settings file either.
    harness.restart();
    harness.dialogs.expectInput(retention ? retentionPrompt(90) : newCardsPrompt(20), title, "", now);
    harness.choose(GetParam().menu);
    EXPECT_TRUE(harness.dialogs.allAnswered());
}

// 69 and 100 lie just outside 70 to 99, as -1 and 10000 do for 0 to 9999. The others are fractions
// or words, including 0.9, a share not written in percent.
INSTANTIATE_TEST_SUITE_P(Answers, RefusedNumber,
                         ::testing::Values(RefusedCase{"mnuRetention", "100"}, RefusedCase{"mnuRetention", "69"},
                                           RefusedCase{"mnuRetention", "0.9"}, RefusedCase{"mnuRetention", "ninety"},
                                           RefusedCase{"mnuNewCardsPerDay", "-1"},
                                           RefusedCase{"mnuNewCardsPerDay", "10000"},
                                           RefusedCase{"mnuNewCardsPerDay", "2.5"}));

TEST(LearningSettingsFile, ValuesEditedOutOfRangeGiveTheFirstStartsOnes)
{
    WindowHarness harness;
    // Both values lie below their ranges. They are replaced by 90 and 20 and not moved to the
    // nearest limits, which would be 70 and 0.
    harness.restartOnSettings("[learning]\ndesiredRetentionPercent=5\nnewCardsPerDay=-3\n");
    setRetention(harness, 90, "");
    setNewCards(harness, 20, "");
    EXPECT_TRUE(harness.dialogs.allAnswered());
}

} // namespace
