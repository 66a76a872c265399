/*
 * Ties one set's log, the history computed from it and the queue of cards still to show into a
 * session. open() loads the history, from a snapshot where one fits, and decides whether grading
 * is on. Grades, edits and deletions then go through write(), which appends to the log before it
 * changes the history. startDue() and startMissed() fill the queue that takeNext() empties; its
 * indexes belong to the questions given at the start.
 */
#include "study/ReviewSession.h"

#include "study/ReviewSnapshot.h"

namespace study {

// history_ is built with scheduler_, so scheduler_ has to stay declared before it in the class.
ReviewSession::ReviewSession(double desiredRetention, std::int64_t utcOffsetSeconds, std::string snapshotFolder,
                             std::uint64_t snapshotAfterBytes)
    : scheduler_(desiredRetention)
    , utcOffset_(utcOffsetSeconds)
    , snapshotFolder_(std::move(snapshotFolder))
    , snapshotAfterBytes_(snapshotAfterBytes)
    , history_(scheduler_, utcOffsetSeconds)
{
}

void ReviewSession::open(const std::string &setFileName)
{
    close();
    log_.emplace(ReviewLog::of(setFileName));
    logProblem_ = log_->problem();
    gradingOn_ = !logProblem_ && loadHistory().has_value();
    // Looked at and found usable, yet not read to its end (a read error on the way).
    if (!gradingOn_ && !logProblem_)
        logProblem_ = LogProblem{LogProblem::Kind::Unreadable, {}};
    // A reading that broke off may already have added records, so the history starts again from
    // empty.
    if (!gradingOn_)
        history_ = ReviewHistory(scheduler_, utcOffset_);
}

std::optional<LogReading> ReviewSession::loadHistory()
{
    // The empty LogReading only says that the reading succeeded; open() asks for no more than
    // that.
    if (snapshotFolder_.empty())
        return history_.load(*log_) ? std::optional<LogReading>(LogReading{}) : std::nullopt;
    const std::string snapshotFile = ReviewSnapshot::fileFor(snapshotFolder_, log_->path());
    std::optional<ReviewSnapshot> snapshot = ReviewSnapshot::load(snapshotFile, scheduler_, utcOffset_);
    const LogPrefix known = snapshot ? snapshot->log : LogPrefix{};
    const std::optional<LogReading> reading =
        history_.load(*log_, known, snapshot ? std::move(snapshot->state) : ReviewHistory::State{});
    if (!reading)
        return std::nullopt;
    // complete.length counts skipped lines too, so they are taken off below: 3,000,000 bytes with
    // 2,500,000 skipped are 500,000 read, under the default limit, and no new snapshot is written.
    openedFromSnapshot_ = reading->knownSkipped;
    // A long reading is not done again next time; a short one is not worth the writing.
    const std::uint64_t read = reading->complete.length - (reading->knownSkipped ? known.length : 0);
    // A snapshot that cannot be written costs the next opening a whole reading, nothing more.
    if (read > snapshotAfterBytes_)
        ReviewSnapshot::save(snapshotFile,
                             ReviewSnapshot::encode(reading->complete, history_.state(), scheduler_, utcOffset_));
    return reading;
}

void ReviewSession::close()
{
    log_.reset();
    logProblem_.reset();
    openedFromSnapshot_ = false;
    history_ = ReviewHistory(scheduler_, utcOffset_);
    gradingOn_ = false;
    stopReviewing();
}

bool ReviewSession::write(const ReviewRecord &record)
{
    if (!gradingOn_ || !log_)
        return false;
    // The log comes first, so the history never gains a record whose append failed; one failure
    // turns grading off until open() runs again.
    if (!log_->append(record)) {
        gradingOn_ = false;
        return false;
    }
    history_.apply(record);
    return true;
}

bool ReviewSession::grade(const std::string &question, Grade grade, std::int64_t now)
{
    static constexpr ReviewRecord::Kind kinds[] = {ReviewRecord::Kind::Again, ReviewRecord::Kind::Hard,
                                                   ReviewRecord::Kind::Good, ReviewRecord::Kind::Easy};
    // The table needs grade values 1 to 4: value 3 takes entry 2, Good.
    return write({now, kinds[static_cast<int>(grade) - 1], question, {}});
}

void ReviewSession::recordEdit(const std::string &oldQuestion, const std::string &newQuestion, std::int64_t now)
{
    // A question without a history has nothing to carry over, so its edit adds no line to the log.
    if (oldQuestion != newQuestion && history_.find(oldQuestion))
        write({now, ReviewRecord::Kind::Edit, oldQuestion, newQuestion});
}

void ReviewSession::recordDelete(const std::string &question, std::int64_t now)
{
    if (history_.find(question))
        write({now, ReviewRecord::Kind::Delete, question, {}});
}

ReviewPlan ReviewSession::startDue(const std::vector<std::string> &questions, std::int64_t now, int newPerDay)
{
    ReviewPlan plan = planReview(questions, history_, today(now), newPerDay);
    queue_.assign(plan.cards.begin(), plan.cards.end());
    reviewing_ = !queue_.empty();
    return plan;
}

std::size_t ReviewSession::startMissed(const std::vector<std::string> &questions)
{
    const std::vector<std::size_t> missed = missedCards(questions, history_);
    queue_.assign(missed.begin(), missed.end());
    reviewing_ = !queue_.empty();
    return queue_.size();
}

std::optional<std::size_t> ReviewSession::takeNext()
{
    // reviewing_ ends only on the call after the last card was taken, so it is still true while
    // that card is on show.
    if (queue_.empty()) {
        reviewing_ = false;
        return std::nullopt;
    }
    const std::size_t next = queue_.front();
    queue_.pop_front();
    return next;
}

void ReviewSession::stopReviewing()
{
    reviewing_ = false;
    queue_.clear();
}

} // namespace study
