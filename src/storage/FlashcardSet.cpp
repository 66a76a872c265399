#include "storage/FlashcardSet.h"

namespace storage {

bool FlashcardSet::isSlot(CardCount slot)
{
    return slot >= 1 && slot <= SlotCount;
}

std::optional<std::string_view> FlashcardSet::SideA(CardCount slot) const
{
    if (!isSlot(slot))
        return std::nullopt;
    return sideA_[static_cast<std::size_t>(slot - 1)];
}

std::optional<std::string_view> FlashcardSet::SideB(CardCount slot) const
{
    if (!isSlot(slot))
        return std::nullopt;
    return sideB_[static_cast<std::size_t>(slot - 1)];
}

void FlashcardSet::store(CardCount slot, std::string_view sideA, std::string_view sideB)
{
    if (!isSlot(slot))
        return;
    sideA_[static_cast<std::size_t>(slot - 1)] = sideA;
    sideB_[static_cast<std::size_t>(slot - 1)] = sideB;
}

FlashcardSet::SlotTexts FlashcardSet::slotTexts(CardCount slot)
{
    if (!isSlot(slot))
        return {};
    return {&sideA_[static_cast<std::size_t>(slot - 1)], &sideB_[static_cast<std::size_t>(slot - 1)]};
}

void FlashcardSet::clearSlots()
{
    for (std::string &side : sideA_)
        side.clear();
    for (std::string &side : sideB_)
        side.clear();
}

} // namespace storage
