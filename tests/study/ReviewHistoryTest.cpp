/*
 * Feeds hand-made review records to study::ReviewHistory and checks the cards it then holds.
 * Records are applied one by one in log order: a grade counts for its question, an edit carries
 * the card over to a new question and a delete drops it. From the same records come the schedule
 * and the list of cards missed in the last session. Times are seconds since 1970 in UTC, turned
 * into days by the learner's offset.
 */
#include "study/ReviewHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using study::ReviewRecord;
using Kind = ReviewRecord::Kind;

// Noon leaves twelve hours to midnight on either side, so the few seconds added in the cases stay
// on the same UTC day.
constexpr std::int64_t day0 = 1797422400; // 2026-12-16T12:00:00Z
constexpr std::int64_t oneDay = 86400;

// Only an edit gives a new question; for other kinds it stays empty.
ReviewRecord at(std::int64_t time, Kind kind, std::string question, std::string newQuestion = {})
{
    return {time, kind, std::move(question), std::move(newQuestion)};
}

struct HistoryCase {
    const char *name;
    std::vector<ReviewRecord> log;
    std::vector<std::pair<std::string, int>> reviews; // question, grades it has; others have none
    std::vector<std::string> missed;
};

void PrintTo(const HistoryCase &c, std::ostream *os)
{
    *os << c.name;
}

class Replay : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(Replay, FollowsEditsAndDeletes)
{
    const study::Fsrs scheduler;
    study::ReviewHistory history(scheduler);
    for (const ReviewRecord &record : GetParam().log)
        history.apply(record);
    std::vector<std::pair<std::string, int>> reviews;
    history.cards().forEach([&](std::string_view question, const study::CardHistory &card) {
        reviews.emplace_back(question, card.reviews);
    });
    // Sorting makes the check independent of the order in which forEach visits cards. The missed
    // list is not sorted, so its order is checked too.
    std::sort(reviews.begin(), reviews.end());
    EXPECT_EQ(reviews, GetParam().reviews);
    EXPECT_EQ(history.missedInLastSession(), GetParam().missed);
}

// After a delete the count starts over, so A graded once before and once after has 1. Editing an
// unknown card creates nothing under the new name. In MissedOfTheLastDayOnly, A drops out because
// it was missed a day earlier, B is listed once though missed twice, and C is listed although it
// was also graded good that day. A missed card that is edited appears under its new question.
INSTANTIATE_TEST_SUITE_P(
    Cases, Replay,
    ::testing::Values(
        HistoryCase{"Grades",
                    {at(day0, Kind::Good, "A"), at(day0 + 1, Kind::Again, "B"), at(day0 + oneDay, Kind::Good, "A")},
                    {{"A", 2}, {"B", 1}},
                    {}},
        HistoryCase{
            "EditKeepsHistory",
            {at(day0, Kind::Good, "Old"), at(day0 + 5, Kind::Edit, "Old", "New"), at(day0 + oneDay, Kind::Good, "New")},
            {{"New", 2}},
            {}},
        HistoryCase{"DeleteEndsHistory",
                    {at(day0, Kind::Good, "A"), at(day0 + 5, Kind::Delete, "A"), at(day0 + oneDay, Kind::Good, "A")},
                    {{"A", 1}},
                    {}},
        HistoryCase{"EditOfUnknownCardIsNothing", {at(day0, Kind::Edit, "X", "Y")}, {}, {}},
        HistoryCase{"MissedOfTheLastDayOnly",
                    {at(day0, Kind::Again, "A"), at(day0 + oneDay, Kind::Again, "B"),
                     at(day0 + oneDay + 1, Kind::Good, "C"), at(day0 + oneDay + 2, Kind::Again, "C"),
                     at(day0 + oneDay + 3, Kind::Again, "B")},
                    {{"A", 1}, {"B", 2}, {"C", 2}},
                    {"B", "C"}},
        HistoryCase{
            "MissedCardEdited", {at(day0, Kind::Again, "A"), at(day0 + 1, Kind::Edit, "A", "A2")}, {{"A2", 1}}, {"A2"}},
        HistoryCase{"MissedCardDeleted", {at(day0, Kind::Again, "A"), at(day0 + 1, Kind::Delete, "A")}, {}, {}}),
    [](const ::testing::TestParamInfo<HistoryCase> &testInfo) { return std::string(testInfo.param.name); });

TEST(ReviewHistory, AnEditedCardIsScheduledAsIfNeverRenamed)
{
    const study::Fsrs scheduler;
    study::ReviewHistory renamed(scheduler);
    study::ReviewHistory kept(scheduler);
    renamed.apply(at(day0, Kind::Good, "Old"));
    // The edit falls between two grades three days apart; it must count neither as a review nor as
    // a new start.
    renamed.apply(at(day0 + 60, Kind::Edit, "Old", "New"));
    renamed.apply(at(day0 + 3 * oneDay, Kind::Good, "New"));
    kept.apply(at(day0, Kind::Good, "New"));
    kept.apply(at(day0 + 3 * oneDay, Kind::Good, "New"));
    ASSERT_NE(renamed.find("New"), nullptr);
    EXPECT_EQ(renamed.find("Old"), nullptr);
    EXPECT_DOUBLE_EQ(renamed.find("New")->memory.stability, kept.find("New")->memory.stability);
    EXPECT_EQ(renamed.find("New")->dueDay, kept.find("New")->dueDay);
}

TEST(ReviewHistory, GradesOutOfOrderCountAsTheSameDay)
{
    // Two copies of the program appending at once, or a clock set back: never a negative gap.
    const study::Fsrs scheduler;
    study::ReviewHistory history(scheduler);
    history.apply(at(day0 + 10 * oneDay, Kind::Good, "A"));
    history.apply(at(day0, Kind::Good, "A"));
    ASSERT_NE(history.find("A"), nullptr);
    // The second grade is ten days earlier, yet the last day stays at the later one.
    EXPECT_EQ(history.find("A")->lastDay, history.dayOf(day0 + 10 * oneDay));
    EXPECT_GE(history.find("A")->memory.stability, 2.3065);
}

TEST(ReviewHistory, DaysFollowTheLearnersTimeZone)
{
    const study::Fsrs scheduler;
    const study::ReviewHistory utc(scheduler, 0);
    // Offsets are in seconds east of UTC, so places to the west are negative.
    const study::ReviewHistory tokyo(scheduler, 9 * 3600);
    const study::ReviewHistory hawaii(scheduler, -10 * 3600);
    // 2026-12-16T20:00Z is the 17th in Tokyo and the 16th in Hawaii, whose 10:00 is the 16th too.
    EXPECT_EQ(tokyo.dayOf(day0 + 8 * 3600), utc.dayOf(day0) + 1);
    EXPECT_EQ(hawaii.dayOf(day0 + 8 * 3600), utc.dayOf(day0));
    // Eleven hours before noon is 01:00 UTC on the 16th, which is 15:00 on the 15th in Hawaii.
    EXPECT_EQ(hawaii.dayOf(day0 - 11 * 3600), utc.dayOf(day0) - 1);
    // One second before 1970 belongs to day -1. Plain integer division would round -1 / 86400 to
    // 0, so days must be rounded down.
    EXPECT_EQ(utc.dayOf(-1), -1);
}

} // namespace
