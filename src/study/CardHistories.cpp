/*
 * Keeps histories in a sorted run, searched by bisection, and in a hash map for questions the run
 * lacks. Lookups try the run first, and a question with an entry there never goes into the map,
 * even while that entry is marked absent. Ending a stored history only clears its flag, so the run
 * keeps its order, and storedPresent_ follows the flags to keep size() right.
 */
#include "study/CardHistories.h"

#include <algorithm>

namespace study {

// The count reads stored_, not the moved-from parameter, so stored_ must stay declared before
// storedPresent_.
CardHistories::CardHistories(std::shared_ptr<const std::string> bytes, std::vector<StoredCard> sorted)
    : bytes_(std::move(bytes))
    , stored_(std::move(sorted))
    , storedPresent_(static_cast<std::size_t>(
          std::count_if(stored_.begin(), stored_.end(), [](const StoredCard &card) { return card.present; })))
{
}

const CardHistories::StoredCard *CardHistories::findStored(std::string_view question) const
{
    const auto found =
        std::lower_bound(stored_.begin(), stored_.end(), question,
                         [](const StoredCard &card, std::string_view key) { return card.question < key; });
    // lower_bound may stop at a later question or at the end, hence the comparison. Entries marked
    // absent are returned too; callers check present.
    return found != stored_.end() && found->question == question ? &*found : nullptr;
}

CardHistories::StoredCard *CardHistories::findStored(std::string_view question)
{
    return const_cast<StoredCard *>(std::as_const(*this).findStored(question));
}

const CardHistory *CardHistories::find(const std::string &question) const
{
    if (const StoredCard *stored = stored_.empty() ? nullptr : findStored(question))
        return stored->present ? &stored->history : nullptr;
    const auto found = added_.find(question);
    return found == added_.end() ? nullptr : &found->second;
}

// The reference stays valid while other cards are added: the run does not grow, and an
// unordered_map does not move its elements.
std::pair<CardHistory &, bool> CardHistories::findOrAdd(const std::string &question)
{
    if (StoredCard *stored = stored_.empty() ? nullptr : findStored(question)) {
        const bool isNew = !stored->present;
        if (isNew) {
            // take leaves the old values in the entry, so they are cleared before it is used
            // again.
            stored->history = CardHistory();
            stored->present = true;
            ++storedPresent_;
        }
        return {stored->history, isNew};
    }
    auto [entry, isNew] = added_.try_emplace(question);
    return {entry->second, isNew};
}

std::optional<CardHistory> CardHistories::take(const std::string &question)
{
    if (StoredCard *stored = stored_.empty() ? nullptr : findStored(question)) {
        if (!stored->present)
            return std::nullopt;
        stored->present = false;
        --storedPresent_;
        return stored->history;
    }
    const auto found = added_.find(question);
    if (found == added_.end())
        return std::nullopt;
    // Copied first, since erase destroys the element.
    CardHistory history = found->second;
    added_.erase(found);
    return history;
}

void CardHistories::put(const std::string &question, const CardHistory &history)
{
    findOrAdd(question).first = history;
}

void CardHistories::forEach(const std::function<void(std::string_view, const CardHistory &)> &visit) const
{
    for (const StoredCard &card : stored_)
        if (card.present)
            visit(card.question, card.history);
    for (const auto &[question, history] : added_)
        visit(question, history);
}

bool CardHistories::operator==(const CardHistories &other) const
{
    // With equal sizes one direction is enough: questions are unique on each side, so theirs has
    // no room for an extra one.
    if (size() != other.size())
        return false;
    bool same = true;
    forEach([&](std::string_view question, const CardHistory &history) {
        // forEach cannot be stopped early; after the first difference the lookups are skipped and
        // same stays false.
        const CardHistory *theirs = same ? other.find(std::string(question)) : nullptr;
        same = theirs && *theirs == history;
    });
    return same;
}

} // namespace study
