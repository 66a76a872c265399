#pragma once

#include "storage/FileStamp.h"
#include "storage/SetEncoding.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

// Card numbers and counts of records. A set file of many gigabytes can hold more than 2^31
// records; a 64-bit count cannot overflow on any file a disk holds.
using CardCount = std::int64_t;

// A side's bytes as read into a slot, shared with whoever keeps them (the card on display):
// a side may be megabytes long, and showing it copies nothing. The slots never change bytes
// someone else holds; they take new storage instead.
using SharedSide = std::shared_ptr<const std::string>;

// The set in use, as the window holds it. Side texts are bytes in the set file's code page.
class FlashcardSet {
public:
    static constexpr CardCount SlotCount = 1000;

    // Slots are numbered 1 to 1000. Reading outside them gives nothing to show, so the
    // control that would have shown it keeps what it shows; storing outside them does nothing.
    // A side read is a view of the slot, valid until the slots next change.
    std::optional<std::string_view> SideA(CardCount slot) const;
    std::optional<std::string_view> SideB(CardCount slot) const;
    // The same sides to keep: nullptr outside the slots.
    SharedSide sharedSideA(CardCount slot) const;
    SharedSide sharedSideB(CardCount slot) const;
    void store(CardCount slot, std::string_view sideA, std::string_view sideB);
    // Empties every slot. A slot nobody else holds keeps its storage for the next reading,
    // which is mostly of the same set again, after a change.
    void clearSlots();

    // The storage of a slot's two sides, for reading a record straight into it; nullptr for
    // both outside the slots.
    struct SlotTexts {
        std::string *sideA = nullptr;
        std::string *sideB = nullptr;
    };
    SlotTexts slotTexts(CardCount slot);
    // The line breaks (CR LF pairs) of a slot's sides as the reading that filled it counted
    // them, for sides long enough to be counted then. The count of a side is found by the
    // side's own storage, as the card on display holds it: nothing for a side no slot holds,
    // a side not counted, or a slot changed since.
    void noteLineBreaks(CardCount slot, std::optional<std::size_t> sideA, std::optional<std::size_t> sideB);
    std::optional<std::size_t> countedLineBreaks(const std::string &side) const;

    // Number of records read by the last reading that read at least one.
    CardCount TotalCards = 0;
    // Number of the card on display, 0 for none; while a set is read, the records read so far.
    CardCount CardNumber = 0;
    // Bare file name of the set in use, in the file system's own encoding.
    std::string SetFileName;
    // How the set file's bytes are text, as found by the last reading of it.
    SetEncoding Encoding = SetEncoding::Windows1252;
    // The set file as it was just before the last reading: a file that still has this stamp
    // holds what the slots show.
    FileStamp ReadStamp;

private:
    // A slot that was never filled holds nothing, which reads as the empty text.
    using Slot = std::shared_ptr<std::string>;

    static bool isSlot(CardCount slot);
    static std::string_view textOf(const Slot &side);
    static SharedSide shared(const Slot &side);
    // The slot's own storage to change, taken anew when someone else holds its bytes.
    static std::string &writable(Slot &side);

    std::array<Slot, SlotCount> sideA_;
    std::array<Slot, SlotCount> sideB_;
    std::array<std::optional<std::size_t>, SlotCount> lineBreaksA_;
    std::array<std::optional<std::size_t>, SlotCount> lineBreaksB_;
};

} // namespace storage
