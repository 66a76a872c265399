#pragma once

#include "study/Fsrs.h"
#include "study/ReviewHistory.h"
#include "study/ReviewLog.h"
#include "study/ReviewQueue.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace study {

// Learning on top of the study session: the review log of the set in use, the history
// computed from it, the grades given and the cards of a review session still to come. It knows
// cards by their question as UTF-8 text and by their index in the set's questions, never by a
// widget.
class ReviewSession {
public:
    static constexpr int defaultNewCardsPerDay = 20;
    // An opening that read more of the log than this leaves a snapshot of the history behind.
    static constexpr std::uint64_t defaultSnapshotAfterBytes = std::uint64_t{1} << 20U;

    // utcOffsetSeconds: where the learner's days begin (east of UTC). snapshotFolder: where
    // snapshots of histories are cached (ReviewSnapshot); empty: none is read or written.
    explicit ReviewSession(double desiredRetention = Fsrs::defaultRetention, std::int64_t utcOffsetSeconds = 0,
                           std::string snapshotFolder = {},
                           std::uint64_t snapshotAfterBytes = defaultSnapshotAfterBytes);
    // The history points at the scheduler beside it.
    ReviewSession(const ReviewSession &) = delete;
    ReviewSession &operator=(const ReviewSession &) = delete;

    // Reads the log of the set file; a log that cannot be used (logProblem() says why) leaves
    // the history empty and grading off, so the set still studies. With a snapshot folder, a snapshot of the log
    // spares reading the lines it was made from, and an opening that read more than
    // snapshotAfterBytes of the log writes a new one; either way the history is the log's.
    void open(const std::string &setFileName);
    void close();
    // The log of the set in use; empty when none is.
    std::string logPath() const { return log_ ? log_->path() : std::string(); }
    // Whether the last opening began from a snapshot.
    bool openedFromSnapshot() const { return openedFromSnapshot_; }

    // Whether grades can be written: a log that failed once is not tried again until the set
    // is opened again.
    bool gradingOn() const { return gradingOn_; }
    // Why the last opening found the log unusable; nothing when it could be used.
    const std::optional<LogProblem> &logProblem() const { return logProblem_; }
    // Appends the grade and adds it to the history; false when it could not be written, which
    // turns grading off.
    bool grade(const std::string &question, Grade grade, std::int64_t now);
    // An edited card keeps its history under its new question; a deleted card's history ends.
    void recordEdit(const std::string &oldQuestion, const std::string &newQuestion, std::int64_t now);
    void recordDelete(const std::string &question, std::int64_t now);

    const ReviewHistory &history() const { return history_; }
    std::int64_t today(std::int64_t now) const { return history_.dayOf(now); }

    // Starts Review Due Cards over the set's questions; returns the plan (empty: nothing due).
    ReviewPlan startDue(const std::vector<std::string> &questions, std::int64_t now, int newPerDay);
    // Starts Missed Cards; returns how many there are.
    std::size_t startMissed(const std::vector<std::string> &questions);
    bool reviewing() const { return reviewing_; }
    // The index of the next card of the review session, or nothing when it is over.
    std::optional<std::size_t> takeNext();
    void stopReviewing();
    std::size_t remaining() const { return queue_.size(); }

private:
    bool write(const ReviewRecord &record);
    std::optional<LogReading> loadHistory();

    Fsrs scheduler_;
    std::int64_t utcOffset_;
    std::string snapshotFolder_;
    std::uint64_t snapshotAfterBytes_;
    bool openedFromSnapshot_ = false;
    std::optional<ReviewLog> log_;
    ReviewHistory history_;
    bool gradingOn_ = false;
    std::optional<LogProblem> logProblem_;
    bool reviewing_ = false;
    std::deque<std::size_t> queue_;
};

} // namespace study
