/*
 * Exercises an in-memory store of card sides in numbered slots. Values go in through store or
 * through the pointers slotTexts hands out, and come back as optional text or as shared pointers.
 * Slots 1 to 1000 exist and start as empty text; any other number tried here yields nullopt or a
 * null pointer.
 */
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
    // 0 and 1001 sit just outside the range. Storing there must change nothing, and reading gives
    // nullopt, which differs from the "" of an empty slot.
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

namespace {

// The card on display keeps the bytes it was shown with, shared with the slot rather than
// copied: whatever the slots take afterwards, a side kept stays as it was.
TEST(FlashcardSet, AKeptSideStaysAsItWasWhenTheSlotsChange)
{
    storage::FlashcardSet set;
    set.store(1, "first question", "first answer");
    const storage::SharedSide question = set.sharedSideA(1);
    const storage::SharedSide answer = set.sharedSideB(1);

    set.clearSlots();
    // Clearing must give the slot new text rather than empty the shared string, or question would
    // change too.
    EXPECT_EQ(set.SideA(1), "");
    *set.slotTexts(1).sideA = "read again";
    // Side A is passed back unchanged, so this store replaces side B alone.
    set.store(1, set.SideA(1).value_or(""), "stored again");

    EXPECT_EQ(*question, "first question");
    EXPECT_EQ(*answer, "first answer");
    EXPECT_EQ(set.SideA(1), "read again");
    EXPECT_EQ(set.SideB(1), "stored again");
}

TEST(FlashcardSet, SharedSidesFollowTheSlotRule)
{
    storage::FlashcardSet set;
    EXPECT_EQ(set.sharedSideA(0), nullptr);
    EXPECT_EQ(set.sharedSideB(1001), nullptr);
    ASSERT_NE(set.sharedSideA(1000), nullptr);
    EXPECT_EQ(*set.sharedSideA(1000), "");
    EXPECT_EQ(set.slotTexts(1001).sideA, nullptr);
}

} // namespace
