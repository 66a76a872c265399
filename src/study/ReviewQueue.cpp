/*
 * Picks the cards of a review session and counts the figures of the progress view, from a set's
 * questions and the history of its log. Nothing here changes the history or keeps state between
 * calls. Cards are matched to their history by question text and handed on as indexes, so a result
 * fits only the questions it was made from.
 */
#include "study/ReviewQueue.h"

#include <algorithm>
#include <unordered_set>

namespace study {

ReviewPlan planReview(const std::vector<std::string> &questions, const ReviewHistory &history, std::int64_t today,
                      int newPerDay)
{
    struct DueCard {
        std::int64_t dueDay;
        std::size_t index;
    };
    std::vector<DueCard> due;
    std::vector<std::size_t> fresh;
    std::optional<std::int64_t> nextDue;
    // Holds views into the caller's strings; the first card with a question stands for its later
    // duplicates.
    std::unordered_set<std::string_view> seen;
    for (std::size_t index = 0; index < questions.size(); ++index) {
        const std::string &question = questions[index];
        if (!seen.insert(question).second)
            continue;
        if (const CardHistory *card = history.find(question)) {
            if (card->dueDay <= today)
                due.push_back({card->dueDay, index});
            else if (!nextDue || card->dueDay < *nextDue)
                nextDue = card->dueDay;
        } else {
            fresh.push_back(index);
        }
    }
    // The cards went in by index, so a stable sort leaves cards of one due day in set order.
    std::stable_sort(due.begin(), due.end(), [](const DueCard &a, const DueCard &b) { return a.dueDay < b.dueDay; });

    // Counted over the whole history, so a card begun today uses up a place even when its question
    // is not among the questions given.
    int begunToday = 0;
    history.cards().forEach([&](std::string_view, const CardHistory &card) {
        if (card.firstDay == today)
            ++begunToday;
    });
    // With 20 a day and 23 begun, the maximum gives 0; a negative number would turn into a huge
    // size_t.
    const auto newToday = static_cast<std::size_t>(std::max(newPerDay - begunToday, 0));

    ReviewPlan plan;
    for (const DueCard &card : due)
        plan.cards.push_back(card.index);
    plan.cards.insert(plan.cards.end(), fresh.begin(),
                      fresh.begin() + static_cast<std::ptrdiff_t>(std::min(newToday, fresh.size())));
    if (plan.cards.empty()) {
        // New cards left over here mean that today's places are used up. On day 100 with the next
        // due day 105 the answer is 101, but with newPerDay 0 it stays 105.
        if (!fresh.empty() && newPerDay > 0 && (!nextDue || *nextDue > today + 1))
            nextDue = today + 1;
        plan.nextDueDay = nextDue;
    }
    return plan;
}

std::vector<std::size_t> missedCards(const std::vector<std::string> &questions, const ReviewHistory &history)
{
    std::vector<std::size_t> cards;
    // The result follows the history's order, not the set's; a duplicated question gives its first
    // index.
    for (const std::string &missed : history.missedInLastSession()) {
        const auto found = std::find(questions.begin(), questions.end(), missed);
        if (found != questions.end())
            cards.push_back(static_cast<std::size_t>(found - questions.begin()));
    }
    return cards;
}

std::optional<double> ProgressFigures::recalledShare() const
{
    if (reviewsIn30Days == 0)
        return std::nullopt;
    return static_cast<double>(recalledIn30Days) / static_cast<double>(reviewsIn30Days);
}

ProgressFigures progressFigures(const std::vector<std::string> &questions, const ReviewHistory &history,
                                std::int64_t today)
{
    ProgressFigures figures;
    std::unordered_set<std::string_view> seen;
    for (const std::string &question : questions) {
        if (!seen.insert(question).second)
            continue;
        const CardHistory *card = history.find(question);
        if (!card) {
            ++figures.newCards;
            continue;
        }
        if (card->memory.stability >= ProgressFigures::knownStability)
            ++figures.known;
        else
            ++figures.learning;
        // A card due on day 95 is 0 days ahead on day 100, and so counts in the 7 and 30 day
        // totals too.
        const std::int64_t daysAhead = std::max<std::int64_t>(card->dueDay - today, 0);
        if (daysAhead == 0)
            ++figures.dueToday;
        if (daysAhead <= 7)
            ++figures.dueIn7Days;
        if (daysAhead <= 30) {
            ++figures.dueIn30Days;
            ++figures.forecast.at(static_cast<std::size_t>(daysAhead));
        }
    }
    // On day 100 this walks days 71 to 100, slots 0 to 29; days without reviews keep their 0.
    for (auto day = history.days().lower_bound(today - 29); day != history.days().end() && day->first <= today; ++day) {
        figures.reviewsPerDay.at(static_cast<std::size_t>(day->first - (today - 29))) = day->second.reviews;
        figures.reviewsIn30Days += day->second.reviews;
        figures.recalledIn30Days += day->second.recalled;
    }
    return figures;
}

} // namespace study
