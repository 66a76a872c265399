#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

// Card numbers and counts of records. A set file of many gigabytes can hold more than 2^31
// records; a 64-bit count cannot overflow on any file a disk holds.
using CardCount = std::int64_t;

// The set in use, as the window holds it. Side texts are bytes in the set file's code page.
class FlashcardSet {
public:
    static constexpr CardCount SlotCount = 1000;

    // Slots are numbered 1 to 1000. Reading outside them gives nothing to show, so the
    // control that would have shown it keeps what it shows; storing outside them does nothing.
    // A side read is a view of the slot, valid until the slots next change: sides may be
    // megabytes long, and nobody needs a copy to show a part of one.
    std::optional<std::string_view> SideA(CardCount slot) const;
    std::optional<std::string_view> SideB(CardCount slot) const;
    void store(CardCount slot, std::string_view sideA, std::string_view sideB);
    // Empties every slot. A slot keeps its storage for the next reading, which is mostly of
    // the same set again, after a change.
    void clearSlots();

    // The storage of a slot's two sides, for reading a record straight into it; nullptr for
    // both outside the slots.
    struct SlotTexts {
        std::string *sideA = nullptr;
        std::string *sideB = nullptr;
    };
    SlotTexts slotTexts(CardCount slot);

    // Number of records read by the last reading that read at least one.
    CardCount TotalCards = 0;
    // Number of the card on display, 0 for none; while a set is read, the records read so far.
    CardCount CardNumber = 0;
    // Bare file name of the set in use, in the file system's own encoding.
    std::string SetFileName;

private:
    static bool isSlot(CardCount slot);

    std::array<std::string, SlotCount> sideA_;
    std::array<std::string, SlotCount> sideB_;
};

} // namespace storage
