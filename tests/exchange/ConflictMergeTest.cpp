// A merge is planned from the set as the user saw it, then made under the set's lock from the
// set as it is then: what another writer changed in between is neither added twice nor lost.
#include "exchange/ConflictMerge.h"

#include "exchange/TextEncoding.h"
#include "storage/SetConversion.h"
#include "storage/SetFile.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Set = records({{"A1", "B1"}, {"caf\xe9", "coffee"}});

// The merge of the copy into set.dfc, planned as the set is now.
exchange::MergePlan planOf(const std::string &copy)
{
    writeBytes("copy.dfc", copy);
    const std::optional<exchange::SetQuestions> questions = exchange::questionsOf("set.dfc");
    EXPECT_TRUE(questions);
    const exchange::MergeReading reading =
        exchange::planMerge("set.dfc", "copy.dfc", questions.value_or(exchange::SetQuestions{}));
    EXPECT_TRUE(reading.plan);
    return reading.plan.value_or(exchange::MergePlan{});
}

TEST(ConflictMergeUnderTheLock, ACardAddedSinceThePlanIsNotAddedAgain)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", Set);
    const exchange::MergePlan plan = planOf(records({{"A1", "B1"}, {"new", "card"}, {"A1", "other"}}));
    ASSERT_EQ(plan.added.size(), 1u);
    ASSERT_EQ(plan.conflicting.size(), 1u);
    // Another merge of the same copy, or a card typed meanwhile.
    ASSERT_TRUE(storage::appendRecord("set.dfc", "new", "card").written());

    const storage::AppendRecordsOutcome merged =
        exchange::mergeInto("set.dfc", plan, exchange::ConflictChoice::KeepBoth);

    ASSERT_TRUE(merged.written());
    EXPECT_EQ(readBytes("set.dfc"), Set + records({{"new", "card"}, {"A1", "other"}}));
}

TEST(ConflictMergeUnderTheLock, ASetConvertedSinceThePlanTakesTheCardsInUtf8)
{
    ScopedWorkingDirectory folder;
    writeBytes("set.dfc", Set);
    const exchange::MergePlan plan = planOf(records({{"th\xe9", "tea"}}));
    ASSERT_FALSE(plan.convertSet);
    ASSERT_TRUE(
        storage::convertToUtf8("set.dfc", [](std::string_view side) { return exchange::windows1252ToUtf8(side); }).error
        == std::nullopt);

    const storage::AppendRecordsOutcome merged =
        exchange::mergeInto("set.dfc", plan, exchange::ConflictChoice::KeepSets);

    ASSERT_TRUE(merged.written());
    EXPECT_EQ(readBytes("set.dfc"),
              "\xEF\xBB\xBF" + records({{"A1", "B1"}, {"caf\xC3\xA9", "coffee"}, {"th\xC3\xA9", "tea"}}));
}

// A card of the set behind a blank line is no card the user sees: the copy's card is added.
TEST(ConflictMergeUnderTheLock, ComparesOnlyTheCardsBeforeABlankLine)
{
    ScopedWorkingDirectory folder;
    const std::string set = Set + "\r\n\r\n" + records({{"new", "card"}});
    writeBytes("set.dfc", set);
    const exchange::MergePlan plan = planOf(records({{"new", "card"}}));

    const storage::AppendRecordsOutcome merged =
        exchange::mergeInto("set.dfc", plan, exchange::ConflictChoice::KeepBoth);

    ASSERT_TRUE(merged.written());
    EXPECT_EQ(readBytes("set.dfc"), set + records({{"new", "card"}}));
}

} // namespace
