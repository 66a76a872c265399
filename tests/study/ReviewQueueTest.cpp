/*
 * Checks what is studied next and how progress is counted. The tests build a history by applying
 * review records directly, without a log file, and then ask the planning, missed-card or progress
 * function about a list of questions. Cards are named by their index in that list and matched to
 * the history by question text. Days are whole day numbers, so the few seconds added to day0 just
 * order the grades within one day.
 */
#include "study/ReviewQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using study::ReviewRecord;
using Kind = ReviewRecord::Kind;

constexpr std::int64_t day0 = 1797422400; // 2026-12-16T12:00:00Z, day 20803
constexpr std::int64_t oneDay = 86400;

struct PlanCase {
    const char *name;
    std::vector<std::string> questions;
    std::vector<ReviewRecord> log;
    int daysLater = 0; // today, counted from day0
    int newPerDay = 20;
    std::vector<std::size_t> cards;
    // Present in these cases just where cards is empty, and absent there too if no card is left to
    // wait for.
    std::optional<int> nextDueInDays; // counted from today
};

void PrintTo(const PlanCase &c, std::ostream *os)
{
    *os << c.name;
}

class Plan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(Plan, DueCardsMostOverdueFirstThenNewOnes)
{
    const study::Fsrs scheduler;
    study::ReviewHistory history(scheduler);
    for (const ReviewRecord &record : GetParam().log)
        history.apply(record);
    const std::int64_t today = history.dayOf(day0) + GetParam().daysLater;
    // In MostOverdueFirst the grades are ten days old: Again was due after one day and is nine
    // overdue, Good eight, Easy two, and the new card follows, which gives 2, 0, 1, 3. In
    // NewCardsBegunTodayCount the limit is two and A, begun today, has used one of them, so B
    // alone is offered.
    const study::ReviewPlan plan = study::planReview(GetParam().questions, history, today, GetParam().newPerDay);
    EXPECT_EQ(plan.cards, GetParam().cards);
    std::optional<int> nextDueInDays;
    if (plan.nextDueDay)
        nextDueInDays = static_cast<int>(*plan.nextDueDay - today);
    // In NewCardsLeftForTomorrow A has used up the limit of one, so B waits and the answer is one
    // day, sooner than A's own eight. TimesInTheFuture adds the two days of Good to a grade 400
    // days ahead and gets 402.
    EXPECT_EQ(nextDueInDays, GetParam().nextDueInDays);
}

// First grades: Again and Hard are due the next day, Good in 2 days, Easy in 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, Plan,
    ::testing::Values(
        PlanCase{"AllNew", {"A", "B", "C"}, {}, 0, 20, {0, 1, 2}, std::nullopt},
        PlanCase{"NewCardsCapped", {"A", "B", "C"}, {}, 0, 2, {0, 1}, std::nullopt},
        PlanCase{"NewCardsBegunTodayCount", {"A", "B", "C"}, {{day0, Kind::Good, "A", ""}}, 0, 2, {1}, std::nullopt},
        PlanCase{"NoNewCardsWanted", {"A"}, {}, 0, 0, {}, std::nullopt},
        PlanCase{"MostOverdueFirst",
                 {"Good", "Easy", "Again", "New"},
                 {{day0, Kind::Good, "Good", ""}, {day0, Kind::Easy, "Easy", ""}, {day0, Kind::Again, "Again", ""}},
                 10,
                 20,
                 {2, 0, 1, 3},
                 std::nullopt},
        PlanCase{"OnlyWhatIsDue",
                 {"Good", "Easy", "Again"},
                 {{day0, Kind::Good, "Good", ""}, {day0, Kind::Easy, "Easy", ""}, {day0, Kind::Again, "Again", ""}},
                 2,
                 20,
                 {2, 0},
                 std::nullopt},
        PlanCase{"NothingDueSaysWhen",
                 {"Good", "Easy"},
                 {{day0, Kind::Good, "Good", ""}, {day0, Kind::Easy, "Easy", ""}},
                 0,
                 20,
                 {},
                 2},
        PlanCase{"NewCardsLeftForTomorrow", {"A", "B"}, {{day0, Kind::Easy, "A", ""}}, 0, 1, {}, 1},
        PlanCase{"EmptySet", {}, {}, 0, 20, {}, std::nullopt},
        PlanCase{"QuestionsNoLongerInTheSetLeftOut",
                 {"B"},
                 {{day0, Kind::Again, "Gone", ""}, {day0, Kind::Again, "B", ""}},
                 1,
                 20,
                 {0},
                 std::nullopt},
        PlanCase{"TwoCardsOneQuestion", {"A", "A", "B"}, {}, 0, 20, {0, 2}, std::nullopt},
        PlanCase{"TimesInTheFuture", {"A"}, {{day0 + 400 * oneDay, Kind::Good, "A", ""}}, 0, 20, {}, 402}),
    [](const ::testing::TestParamInfo<PlanCase> &testInfo) { return std::string(testInfo.param.name); });

TEST(MissedCards, AreTheLastSessionsAgainsTheSetStillHolds)
{
    const study::Fsrs scheduler;
    study::ReviewHistory history(scheduler);
    history.apply({day0, Kind::Again, "Old", ""});
    history.apply({day0 + oneDay, Kind::Again, "C", ""});
    history.apply({day0 + oneDay + 1, Kind::Again, "Gone", ""});
    history.apply({day0 + oneDay + 2, Kind::Again, "A", ""});
    history.apply({day0 + oneDay + 3, Kind::Good, "B", ""});
    // The last session is the latest day with a grade, so Old from the day before is out, as are
    // Gone, which the set lacks, and B, which was graded Good. The indices follow the order of the
    // grades: C at 2, then A at 0.
    EXPECT_EQ(study::missedCards({"A", "B", "C", "Old"}, history), (std::vector<std::size_t>{2, 0}));
}

TEST(Progress, CountsCardsDueDaysAndRecall)
{
    const study::Fsrs scheduler;
    study::ReviewHistory history(scheduler);
    const std::int64_t start = day0 - 100 * oneDay;
    // "Known" is graded Easy on a schedule until its stability passes three weeks.
    history.apply({start, Kind::Easy, "Known", ""});
    history.apply({start + 8 * oneDay, Kind::Easy, "Known", ""});
    history.apply({day0 - 40 * oneDay, Kind::Good, "Known", ""});
    history.apply({day0 - oneDay, Kind::Good, "Learning", ""});
    history.apply({day0, Kind::Again, "Missed", ""});
    history.apply({day0 + 1, Kind::Good, "Missed", ""});
    history.apply({day0, Kind::Good, "Removed", ""});
    const std::int64_t today = history.dayOf(day0);
    const study::ProgressFigures figures =
        study::progressFigures({"Known", "Learning", "Missed", "New1", "New2"}, history, today);
    EXPECT_EQ(figures.newCards, 2);
    EXPECT_EQ(figures.known, 1);
    EXPECT_EQ(figures.learning, 2);
    EXPECT_EQ(figures.dueToday, 0);
    EXPECT_EQ(figures.dueIn7Days, 2); // Learning and Missed, both tomorrow
    EXPECT_EQ(figures.forecast.at(1), 2);
    EXPECT_EQ(figures.dueIn30Days, 2);
    EXPECT_EQ(figures.reviewsPerDay.at(29), 3); // today, the removed card's grade too
    EXPECT_EQ(figures.reviewsPerDay.at(28), 1);
    // Known was last graded 40 days ago, outside the window, which leaves four grades. Again is
    // the one not counted as recalled, so the share is 3 / 4 = 0.75.
    EXPECT_EQ(figures.reviewsIn30Days, 4);
    EXPECT_EQ(figures.recalledIn30Days, 3);
    ASSERT_TRUE(figures.recalledShare());
    EXPECT_DOUBLE_EQ(*figures.recalledShare(), 0.75);
}

TEST(Progress, NoGradesNoShare)
{
    const study::Fsrs scheduler;
    const study::ReviewHistory history(scheduler);
    const study::ProgressFigures figures = study::progressFigures({"A"}, history, 100);
    EXPECT_EQ(figures.newCards, 1);
    // Without grades there is nothing to divide by, so the share is absent rather than zero.
    EXPECT_FALSE(figures.recalledShare());
}

} // namespace
