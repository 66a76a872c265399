#pragma once

#include "study/Fsrs.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace study {

// What the log says of one card.
struct CardHistory {
    MemoryState memory;
    std::int64_t lastDay = 0;  // the day of its last grade
    std::int64_t firstDay = 0; // the day of its first grade
    std::int64_t dueDay = 0;   // the day it should be seen again
    int reviews = 0;
    bool operator==(const CardHistory &) const = default;
};

// Every card's history, by its question as UTF-8 text. The cards of a snapshot come as one run
// sorted by question whose questions stay in the snapshot's bytes, so that taking a hundred
// thousand of them costs no allocation per card; a card first graded since, and every card of
// a history read from the log alone, is in a hash map beside them. A question is in one of the
// two at most.
class CardHistories {
public:
    struct StoredCard {
        std::string_view question; // in the snapshot's bytes
        CardHistory history;
        bool present = true; // false once its history ended
    };

    CardHistories() = default;
    // Cards in strictly ascending order of question, their questions in bytes.
    CardHistories(std::shared_ptr<const std::string> bytes, std::vector<StoredCard> sorted);

    std::size_t size() const { return storedPresent_ + added_.size(); }
    // The card's history, or nothing for a card without one.
    const CardHistory *find(const std::string &question) const;
    // The card's history, a new empty one for a card that had none, and whether it is new.
    std::pair<CardHistory &, bool> findOrAdd(const std::string &question);
    // Ends the card's history and gives what it was.
    std::optional<CardHistory> take(const std::string &question);
    // Gives the card this history, in place of any it had.
    void put(const std::string &question, const CardHistory &history);
    // Every card, in no particular order.
    void forEach(const std::function<void(std::string_view question, const CardHistory &history)> &visit) const;

    // The same cards with the same histories, however each side holds them.
    bool operator==(const CardHistories &other) const;

private:
    StoredCard *findStored(std::string_view question);
    const StoredCard *findStored(std::string_view question) const;

    std::shared_ptr<const std::string> bytes_;
    std::vector<StoredCard> stored_;
    std::size_t storedPresent_ = 0;
    std::unordered_map<std::string, CardHistory> added_;
};

} // namespace study
