#pragma once

#include "study/ReviewHistory.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace study {

// The cards of one review session, as indexes into the set's questions (in set order).
struct ReviewPlan {
    std::vector<std::size_t> cards;
    // When nothing is due today: the first day a card falls due, or a new card may be
    // introduced (tomorrow, when today's new cards are used up); nothing when the set is empty.
    std::optional<std::int64_t> nextDueDay;
};

// Which cards Review Due Cards shows: every card due today, most overdue first (ties in set
// order), then up to newPerDay new cards in set order, less the new cards already begun today.
// A question the log knows but the set no longer holds is left out; two cards with one
// question share one history.
ReviewPlan planReview(const std::vector<std::string> &questions, const ReviewHistory &history, std::int64_t today,
                      int newPerDay);

// The cards graded Again in the last session that the set still holds, as indexes.
std::vector<std::size_t> missedCards(const std::vector<std::string> &questions, const ReviewHistory &history);

// The figures of the progress view.
struct ProgressFigures {
    // A card is known once it would be remembered for three weeks at the desired retention.
    static constexpr double knownStability = 21.0;
    int newCards = 0;
    int learning = 0;
    int known = 0;
    int dueToday = 0; // overdue ones included
    int dueIn7Days = 0;
    int dueIn30Days = 0;
    std::array<int, 31> forecast{};      // cards due on today + i (overdue ones on today)
    std::array<int, 30> reviewsPerDay{}; // reviews on today - 29 + i
    int reviewsIn30Days = 0;
    int recalledIn30Days = 0;
    // The share of the last 30 days' grades that were not Again, or nothing without grades.
    std::optional<double> recalledShare() const;
};

ProgressFigures progressFigures(const std::vector<std::string> &questions, const ReviewHistory &history,
                                std::int64_t today);

} // namespace study
