/*
 * Replays reference review histories through study::Fsrs and compares stability, difficulty and
 * interval after each review. The table is read before the tests run, its rows grouped by history
 * name, and each history becomes one test. Within a test the memory state is carried from one
 * review to the next, so an early difference also shows in the later reviews. The remaining tests
 * check the table's size, the fallback for a bad retention and the limits of an interval.
 */
#include "study/Fsrs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The scheduler against tests/study/fixtures/fsrs-reference.tsv, the table that
// tools/fsrs-reference.js made with the reference implementation named in its first line.

namespace {

// The day is a running number within the history, not a gap; the test subtracts the day of the
// review before.
struct ReferenceReview {
    std::string history;
    double retention = 0.0;
    int day = 0;
    int grade = 0;
    double stability = 0.0;
    double difficulty = 0.0;
    int interval = 0;
};

struct ReferenceHistory {
    std::string name;
    std::vector<ReferenceReview> reviews;
};

void PrintTo(const ReferenceHistory &history, std::ostream *os)
{
    *os << history.name;
}

// Rows of one history must stand together: a name that comes back after another one starts a
// second history. A table that cannot be opened gives an empty list, not an error.
std::vector<ReferenceHistory> referenceHistories()
{
    std::ifstream table(MNEMORIA_FIXTURES "/fsrs-reference.tsv");
    std::vector<ReferenceHistory> histories;
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("history\t", 0) == 0)
            continue;
        std::istringstream fields(line);
        ReferenceReview review;
        // Fields are split at white space, so a history's name cannot hold a blank. A row cut
        // short leaves its unread numbers at zero.
        fields >> review.history >> review.retention >> review.day >> review.grade >> review.stability
            >> review.difficulty >> review.interval;
        if (histories.empty() || histories.back().name != review.history)
            histories.push_back({review.history, {}});
        histories.back().reviews.push_back(review);
    }
    return histories;
}

class AgainstReference : public ::testing::TestWithParam<ReferenceHistory> {};

TEST_P(AgainstReference, StabilityDifficultyAndIntervalAgree)
{
    const ReferenceHistory &history = GetParam();
    ASSERT_FALSE(history.reviews.empty());
    // The first row's retention serves the whole history; that of later rows is not looked at.
    const study::Fsrs scheduler(history.reviews.front().retention);
    std::optional<study::MemoryState> state;
    int lastDay = 0;
    for (const ReferenceReview &review : history.reviews) {
        SCOPED_TRACE("day " + std::to_string(review.day));
        // Reviews on days 0, 3 and 10 pass gaps of 0, 3 and 7. The empty state before the first
        // review marks a new card.
        state = scheduler.next(state, review.day - lastDay, static_cast<study::Grade>(review.grade));
        lastDay = review.day;
        // Both keep eight decimals at each step; what is left is the last digit's rounding.
        EXPECT_NEAR(state->stability, review.stability, 1e-6 * std::max(1.0, review.stability));
        // Difficulty has a fixed tolerance, while that of stability grows with its value: at 200
        // it may be off by 0.0002.
        EXPECT_NEAR(state->difficulty, review.difficulty, 1e-6);
        EXPECT_EQ(scheduler.intervalDays(state->stability), review.interval);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AgainstReference, ::testing::ValuesIn(referenceHistories()),
                         [](const ::testing::TestParamInfo<ReferenceHistory> &testInfo) {
                             // GoogleTest takes only letters, digits and underscores here, and no
                             // name twice: histories called a-b and a_b would clash.
                             std::string name = testInfo.param.name;
                             for (char &c : name)
                                 if (std::isalnum(static_cast<unsigned char>(c)) == 0)
                                     c = '_';
                             return name;
                         });

TEST(ReferenceTable, HoldsEveryKindOfHistory)
{
    // A missing or cut fixture would make the table above pass with nothing in it.
    EXPECT_GE(referenceHistories().size(), 15U);
}

TEST(Fsrs, RetentionOutsideItsRangeFallsBackToTheDefault)
{
    EXPECT_DOUBLE_EQ(study::Fsrs(0.0).desiredRetention(), 0.9);
    EXPECT_DOUBLE_EQ(study::Fsrs(1.5).desiredRetention(), 0.9);
    EXPECT_DOUBLE_EQ(study::Fsrs(0.85).desiredRetention(), 0.85);
}

TEST(Fsrs, HigherRetentionMeansShorterIntervals)
{
    EXPECT_LT(study::Fsrs(0.95).intervalDays(100.0), study::Fsrs(0.9).intervalDays(100.0));
    EXPECT_GT(study::Fsrs(0.8).intervalDays(100.0), study::Fsrs(0.9).intervalDays(100.0));
}

TEST(Fsrs, IntervalsStayWithinOneDayAndAHundredYears)
{
    const study::Fsrs scheduler;
    // Even a tiny stability gives one whole day, never zero.
    EXPECT_EQ(scheduler.intervalDays(0.001), 1);
    EXPECT_EQ(scheduler.intervalDays(1e9), study::Fsrs::maximumInterval);
}

} // namespace
