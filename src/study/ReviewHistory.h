#pragma once

#include "study/Fsrs.h"
#include "study/ReviewLog.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace study {

// What the log says of one card.
struct CardHistory {
    MemoryState memory;
    std::int64_t lastDay = 0;  // the day of its last grade
    std::int64_t firstDay = 0; // the day of its first grade
    std::int64_t dueDay = 0;   // the day it should be seen again
    int reviews = 0;
};

// Grades and recalls of one day.
struct DayTally {
    int reviews = 0;
    int recalled = 0; // graded Hard, Good or Easy
};

// The scheduler's state of every card, computed from a set's review log one record at a time:
// the log is the only store of progress. Cards are known by their question as UTF-8 text. Days
// are calendar days of the learner's time zone (utcOffsetSeconds east of UTC), so a card due
// "tomorrow" is due after midnight, not 24 hours after its grade.
class ReviewHistory {
public:
    explicit ReviewHistory(const Fsrs &scheduler, std::int64_t utcOffsetSeconds = 0);

    void apply(const ReviewRecord &record);
    // Reads the whole log into this history; false when the log cannot be read.
    bool load(const ReviewLog &log);

    std::int64_t dayOf(std::int64_t time) const;
    // The card's history, or nothing for a card never graded (a new card).
    const CardHistory *find(const std::string &question) const;
    const std::unordered_map<std::string, CardHistory> &cards() const { return cards_; }
    // Grades per day, by day.
    const std::map<std::int64_t, DayTally> &days() const { return days_; }
    // The day of the last grade in the log and the cards graded Again on that day, in the
    // order first graded so: the missed cards of the last session.
    std::int64_t lastSessionDay() const { return lastSessionDay_; }
    const std::vector<std::string> &missedInLastSession() const { return missed_; }

private:
    void grade(std::int64_t time, const std::string &question, Grade grade);
    void rename(const std::string &from, const std::string &to);
    void forget(const std::string &question);

    const Fsrs *scheduler_;
    std::int64_t utcOffset_;
    std::unordered_map<std::string, CardHistory> cards_;
    std::map<std::int64_t, DayTally> days_;
    bool anySession_ = false;
    std::int64_t lastSessionDay_ = 0;
    std::vector<std::string> missed_;
};

} // namespace study
