/*
 * Keeps the sides of up to 1000 cards in reference-counted strings, with line break counts in
 * parallel arrays under the same index. Readers get views or shared pointers, while writers go
 * through writable, which leaves bytes held elsewhere untouched. Changing a slot drops its counts,
 * so a reading calls slotTexts, fills the strings and only then calls noteLineBreaks.
 */
#include "storage/FlashcardSet.h"

namespace storage {

bool FlashcardSet::isSlot(CardCount slot)
{
    return slot >= 1 && slot <= SlotCount;
}

std::string_view FlashcardSet::textOf(const Slot &side)
{
    return side ? std::string_view(*side) : std::string_view();
}

SharedSide FlashcardSet::shared(const Slot &side)
{
    // One empty string serves every unfilled slot, so nullptr is left to mean a number outside the
    // slots.
    static const SharedSide empty = std::make_shared<const std::string>();
    return side ? SharedSide(side) : empty;
}

std::string &FlashcardSet::writable(Slot &side)
{
    // A count above 1 means someone else holds the bytes. The new string is empty, while a slot
    // held alone keeps its old text, so the caller must overwrite either.
    if (!side || side.use_count() > 1)
        side = std::make_shared<std::string>();
    return *side;
}

std::optional<std::string_view> FlashcardSet::SideA(CardCount slot) const
{
    if (!isSlot(slot))
        return std::nullopt;
    return textOf(sideA_[static_cast<std::size_t>(slot - 1)]);
}

std::optional<std::string_view> FlashcardSet::SideB(CardCount slot) const
{
    if (!isSlot(slot))
        return std::nullopt;
    return textOf(sideB_[static_cast<std::size_t>(slot - 1)]);
}

SharedSide FlashcardSet::sharedSideA(CardCount slot) const
{
    if (!isSlot(slot))
        return nullptr;
    return shared(sideA_[static_cast<std::size_t>(slot - 1)]);
}

SharedSide FlashcardSet::sharedSideB(CardCount slot) const
{
    if (!isSlot(slot))
        return nullptr;
    return shared(sideB_[static_cast<std::size_t>(slot - 1)]);
}

void FlashcardSet::store(CardCount slot, std::string_view sideA, std::string_view sideB)
{
    if (!isSlot(slot))
        return;
    const auto index = static_cast<std::size_t>(slot - 1);
    writable(sideA_[index]) = sideA;
    writable(sideB_[index]) = sideB;
    lineBreaksA_[index].reset();
    lineBreaksB_[index].reset();
}

FlashcardSet::SlotTexts FlashcardSet::slotTexts(CardCount slot)
{
    if (!isSlot(slot))
        return {};
    const auto index = static_cast<std::size_t>(slot - 1);
    lineBreaksA_[index].reset();
    lineBreaksB_[index].reset();
    return {&writable(sideA_[index]), &writable(sideB_[index])};
}

void FlashcardSet::noteLineBreaks(CardCount slot, std::optional<std::size_t> sideA, std::optional<std::size_t> sideB)
{
    if (!isSlot(slot))
        return;
    const auto index = static_cast<std::size_t>(slot - 1);
    lineBreaksA_[index] = sideA;
    lineBreaksB_[index] = sideB;
}

std::optional<std::size_t> FlashcardSet::countedLineBreaks(const std::string &side) const
{
    for (std::size_t index = 0; index < SlotCount; ++index) {
        // Compares addresses, not text: an equal string stored elsewhere, such as the shared empty
        // one, finds no count.
        if (sideA_[index].get() == &side)
            return lineBreaksA_[index];
        if (sideB_[index].get() == &side)
            return lineBreaksB_[index];
    }
    return std::nullopt;
}

void FlashcardSet::clearSlots()
{
    lineBreaksA_.fill(std::nullopt);
    lineBreaksB_.fill(std::nullopt);
    for (auto *sides : {&sideA_, &sideB_}) {
        for (Slot &side : *sides) {
            // A string held by the slot alone is emptied in place for reuse; one held elsewhere is
            // only let go, so its holder keeps the text.
            if (side && side.use_count() == 1)
                side->clear();
            else
                side.reset();
        }
    }
}

} // namespace storage
