#include "storage/FlashcardSet.h"

#include <gtest/gtest.h>

using storage::FlashcardSet;

namespace {

TEST(FlashcardSet, StartsEmpty)
{
    const FlashcardSet set;
    EXPECT_EQ(set.TotalCards, 0);
    EXPECT_EQ(set.CardNumber, 0);
    EXPECT_EQ(set.SetFileName, "");
    EXPECT_EQ(set.SideA(1), "");
    EXPECT_EQ(set.SideB(1000), "");
}

TEST(FlashcardSet, SlotsOutsideOneToThousandAreNeverUsed)
{
    FlashcardSet set;
    for (const int slot : {-1, 0, 1001, 5000})
        set.store(slot, "A", "B");
    set.store(1, "first", "one");
    set.store(1000, "last", "thousand");

    for (const int slot : {-1, 0, 1001, 5000}) {
        EXPECT_EQ(set.SideA(slot), std::nullopt) << slot;
        EXPECT_EQ(set.SideB(slot), std::nullopt) << slot;
    }
    EXPECT_EQ(set.SideA(1), "first");
    EXPECT_EQ(set.SideB(1000), "thousand");
}

TEST(FlashcardSet, ClearSlotsEmptiesEverySlotButKeepsTheCounts)
{
    FlashcardSet set;
    set.store(1, "A", "B");
    set.store(1000, "C", "D");
    set.TotalCards = 7;
    set.clearSlots();
    EXPECT_EQ(set.SideA(1), "");
    EXPECT_EQ(set.SideB(1000), "");
    EXPECT_EQ(set.TotalCards, 7);
}

} // namespace
