/*
 * Replays a review log into per-card memory states, daily tallies and the list of cards missed in
 * the latest session. Both load() overloads feed records to apply(), which sends each to grade(),
 * rename() or forget(); all three change the one state_. Records must come in log order, since
 * each grade builds on the card's previous state and renames move it to another key.
 */
#include "study/ReviewHistory.h"

#include <algorithm>

namespace study {

namespace {

constexpr std::int64_t secondsPerDay = 86400;

} // namespace

// Only the scheduler's address is kept, so it must outlive this history.
ReviewHistory::ReviewHistory(const Fsrs &scheduler, std::int64_t utcOffsetSeconds)
    : scheduler_(&scheduler)
    , utcOffset_(utcOffsetSeconds)
{
}

std::int64_t ReviewHistory::dayOf(std::int64_t time) const
{
    const std::int64_t local = time + utcOffset_;
    // Division truncates toward zero, so a negative remainder takes one day off: time 1000 at
    // offset -3600 gives local -2600, 0 - 1 = day -1.
    return local / secondsPerDay - (local % secondsPerDay < 0 ? 1 : 0);
}

bool ReviewHistory::load(const ReviewLog &log)
{
    // Records add to the state already here, and those applied before a read error stay.
    return log.read([this](const ReviewRecord &record) { apply(record); });
}

std::optional<LogReading> ReviewHistory::load(const ReviewLog &log, const LogPrefix &known, State &&knownState)
{
    return log.read(
        known,
        [&](bool knownSkipped) {
            // Runs before the first record is applied. Without a match knownState is left unmoved
            // and the log is read from its start.
            if (knownSkipped)
                state_ = std::move(knownState);
        },
        [this](const ReviewRecord &record) { apply(record); });
}

void ReviewHistory::apply(const ReviewRecord &record)
{
    switch (record.kind) {
    case ReviewRecord::Kind::Again:
        grade(record.time, record.question, Grade::Again);
        break;
    case ReviewRecord::Kind::Hard:
        grade(record.time, record.question, Grade::Hard);
        break;
    case ReviewRecord::Kind::Good:
        grade(record.time, record.question, Grade::Good);
        break;
    case ReviewRecord::Kind::Easy:
        grade(record.time, record.question, Grade::Easy);
        break;
    case ReviewRecord::Kind::Edit:
        rename(record.question, record.newQuestion);
        break;
    case ReviewRecord::Kind::Delete:
        forget(record.question);
        break;
    }
}

const CardHistory *ReviewHistory::find(const std::string &question) const
{
    return state_.cards.find(question);
}

void ReviewHistory::grade(std::int64_t time, const std::string &question, Grade grade)
{
    const std::int64_t day = dayOf(time);
    auto [card, isNew] = state_.cards.findOrAdd(question);
    if (isNew) {
        card.memory = scheduler_->next(std::nullopt, 0, grade);
        card.firstDay = day;
    } else {
        // A grade older than the last one (two copies written at once, a clock set back)
        // counts as given the same day.
        const auto elapsed = static_cast<int>(std::clamp<std::int64_t>(day - card.lastDay, 0, Fsrs::maximumInterval));
        card.memory = scheduler_->next(card.memory, elapsed, grade);
    }
    // Never moves back: after day 100, a grade from day 98 counts as 0 days elapsed and the due
    // day still runs from 100, while the tally below goes to day 98.
    card.lastDay = std::max(card.lastDay, day);
    card.dueDay = card.lastDay + scheduler_->intervalDays(card.memory.stability);
    ++card.reviews;

    DayTally &tally = state_.days[day];
    ++tally.reviews;
    if (grade != Grade::Again)
        ++tally.recalled;

    // A later day starts a new list; an older grade neither clears it nor joins it. The flag is
    // needed because day 0 is a real day and days can be negative.
    if (!state_.anySession || day > state_.lastSessionDay) {
        state_.missed.clear();
        state_.lastSessionDay = day;
        state_.anySession = true;
    }
    if (day == state_.lastSessionDay && grade == Grade::Again
        && std::find(state_.missed.begin(), state_.missed.end(), question) == state_.missed.end())
        state_.missed.push_back(question);
}

void ReviewHistory::rename(const std::string &from, const std::string &to)
{
    if (from == to)
        return;
    const std::optional<CardHistory> history = state_.cards.take(from);
    if (!history)
        return;
    state_.cards.put(to, *history);
    std::replace(state_.missed.begin(), state_.missed.end(), from, to);
}

void ReviewHistory::forget(const std::string &question)
{
    state_.cards.take(question);
    // The day tallies stay, so grades of a deleted card still count in days().
    state_.missed.erase(std::remove(state_.missed.begin(), state_.missed.end(), question), state_.missed.end());
}

} // namespace study
