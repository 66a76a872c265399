/*
 * Runs whole review sessions against a log file in a working directory of their own. Opening a set
 * loads the history from the log beside it; grades, edits and deletes are appended to that log,
 * and startDue or startMissed fills a queue that takeNext empties. When the log cannot be written,
 * grading goes off while the cards can still be studied.
 */
#include "study/ReviewSession.h"

#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using study::Grade;

constexpr std::int64_t day0 = 1797422400; // 2026-12-16T12:00:00Z
constexpr std::int64_t oneDay = 86400;

const std::vector<std::string> questions{"Q1", "Q2", "Q3"};

// Takes cards until none is left, so a review in progress is over afterwards.
std::vector<std::size_t> drain(study::ReviewSession &review)
{
    std::vector<std::size_t> cards;
    while (const auto next = review.takeNext())
        cards.push_back(*next);
    return cards;
}

TEST(ReviewSession, GradesGoIntoTheLogBesideTheSetAndComeBackOnOpening)
{
    const ScopedWorkingDirectory folder;
    writeBytes("French.dfc", records({{"Q1", "A1"}}));
    {
        // The inner block ends this session before the set is opened again, so the second session
        // can know the grades from the log alone.
        study::ReviewSession review;
        review.open("French.dfc");
        ASSERT_TRUE(review.gradingOn());
        EXPECT_TRUE(review.grade("Q1", Grade::Again, day0));
        EXPECT_TRUE(review.grade("Q2", Grade::Easy, day0 + 1));
    }
    EXPECT_EQ(readBytes(".French.dfc.reviews"), "2026-12-16T12:00:00Z\tagain\tQ1\n2026-12-16T12:00:01Z\teasy\tQ2\n");
    EXPECT_EQ(readBytes("French.dfc"), records({{"Q1", "A1"}})); // never written into the set
    study::ReviewSession again;
    again.open("French.dfc");
    EXPECT_EQ(again.startMissed(questions), 1U);
    EXPECT_EQ(drain(again), (std::vector<std::size_t>{0}));
}

TEST(ReviewSession, ALogThatCannotBeWrittenTurnsGradingOffOnce)
{
    const ScopedWorkingDirectory folder;
    std::filesystem::create_directory(".French.dfc.reviews");
    study::ReviewSession review;
    review.open("French.dfc");
    EXPECT_FALSE(review.gradingOn());
    EXPECT_FALSE(review.grade("Q1", Grade::Good, day0));
    // The cards still study: every one is new.
    EXPECT_EQ(review.startDue(questions, day0, 20).cards, (std::vector<std::size_t>{0, 1, 2}));
}

TEST(ReviewSession, AFailedAppendTurnsGradingOff)
{
    const ScopedWorkingDirectory folder;
    study::ReviewSession review;
    review.open("French.dfc");
    ASSERT_TRUE(review.gradingOn());
    // Opening has left no file behind, so a folder can still take the log's name here and make the
    // next append fail. A grade that was not written must not stay in the history either, or the
    // session would disagree with its log.
    std::filesystem::create_directory(".French.dfc.reviews");
    EXPECT_FALSE(review.grade("Q1", Grade::Good, day0));
    EXPECT_FALSE(review.gradingOn());
    EXPECT_EQ(review.history().find("Q1"), nullptr);
}

TEST(ReviewSession, EditAndDeleteAreRecordedForCardsWithAHistory)
{
    const ScopedWorkingDirectory folder;
    study::ReviewSession review;
    review.open("French.dfc");
    review.grade("Q1", Grade::Good, day0);
    review.recordEdit("Q1", "Q1 edited", day0 + 1);
    review.recordEdit("Never graded", "Still new", day0 + 2);
    review.recordDelete("Q1 edited", day0 + 3);
    review.recordDelete("Never graded", day0 + 4);
    // The times skip 12:00:02 and end at 12:00:03, because the edit and the delete of the ungraded
    // question write nothing.
    EXPECT_EQ(readBytes(".French.dfc.reviews"), "2026-12-16T12:00:00Z\tgood\tQ1\n"
                                                "2026-12-16T12:00:01Z\tedit\tQ1\tQ1 edited\n"
                                                "2026-12-16T12:00:03Z\tdelete\tQ1 edited\n");
    EXPECT_EQ(review.history().find("Q1 edited"), nullptr);
}

TEST(ReviewSession, ReviewDueGoesThroughThePlanOnce)
{
    const ScopedWorkingDirectory folder;
    study::ReviewSession review;
    review.open("French.dfc");
    review.grade("Q3", Grade::Again, day0 - 5 * oneDay);
    review.grade("Q2", Grade::Good, day0 - 5 * oneDay);
    const study::ReviewPlan plan = review.startDue(questions, day0, 20);
    // Five days after the grades, Q3, due after one day, is four days overdue and Q2, due after
    // two, is three, so Q3 leads. Q1 is new and comes last.
    EXPECT_EQ(plan.cards, (std::vector<std::size_t>{2, 1, 0}));
    EXPECT_TRUE(review.reviewing());
    EXPECT_EQ(drain(review), plan.cards);
    EXPECT_FALSE(review.reviewing());
}

TEST(ReviewSession, NothingDueSaysWhen)
{
    const ScopedWorkingDirectory folder;
    study::ReviewSession review;
    review.open("French.dfc");
    for (const std::string &question : questions)
        review.grade(question, Grade::Easy, day0);
    const study::ReviewPlan plan = review.startDue(questions, day0 + 1, 20);
    EXPECT_TRUE(plan.cards.empty());
    EXPECT_FALSE(review.reviewing());
    ASSERT_TRUE(plan.nextDueDay);
    EXPECT_EQ(*plan.nextDueDay, review.today(day0) + 8);
}

} // namespace
