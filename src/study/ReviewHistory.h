#pragma once

#include "study/CardHistories.h"
#include "study/Fsrs.h"
#include "study/ReviewLog.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace study {

// Grades and recalls of one day.
struct DayTally {
    int reviews = 0;
    int recalled = 0; // graded Hard, Good or Easy
    bool operator==(const DayTally &) const = default;
};

// The scheduler's state of every card, computed from a set's review log one record at a time:
// the log is the only store of progress. Cards are known by their question as UTF-8 text. Days
// are calendar days of the learner's time zone (utcOffsetSeconds east of UTC), so a card due
// "tomorrow" is due after midnight, not 24 hours after its grade.
class ReviewHistory {
public:
    // All the history knows after some of a log: what a snapshot keeps so that the lines
    // before it need not be read again.
    struct State {
        CardHistories cards;
        std::map<std::int64_t, DayTally> days;
        bool anySession = false;
        std::int64_t lastSessionDay = 0;
        std::vector<std::string> missed;
        bool operator==(const State &) const = default;
    };

    explicit ReviewHistory(const Fsrs &scheduler, std::int64_t utcOffsetSeconds = 0);

    void apply(const ReviewRecord &record);
    // Reads the whole log into this history; false when the log cannot be read.
    bool load(const ReviewLog &log);
    // Reads the log into this history as load() does, but where the log still begins with the
    // bytes a snapshot was made from, starts from the snapshot's state (taken from it) and reads
    // only the lines after them. What the reading saw, or nothing when the log cannot be read.
    std::optional<LogReading> load(const ReviewLog &log, const LogPrefix &known, State &&knownState);

    const State &state() const { return state_; }
    std::int64_t utcOffset() const { return utcOffset_; }

    std::int64_t dayOf(std::int64_t time) const;
    // The card's history, or nothing for a card never graded (a new card).
    const CardHistory *find(const std::string &question) const;
    const CardHistories &cards() const { return state_.cards; }
    // Grades per day, by day.
    const std::map<std::int64_t, DayTally> &days() const { return state_.days; }
    // The day of the last grade in the log and the cards graded Again on that day, in the
    // order first graded so: the missed cards of the last session.
    std::int64_t lastSessionDay() const { return state_.lastSessionDay; }
    const std::vector<std::string> &missedInLastSession() const { return state_.missed; }

private:
    void grade(std::int64_t time, const std::string &question, Grade grade);
    void rename(const std::string &from, const std::string &to);
    void forget(const std::string &question);

    const Fsrs *scheduler_;
    std::int64_t utcOffset_;
    State state_;
};

} // namespace study
