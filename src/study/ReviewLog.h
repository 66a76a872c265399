#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace study {

// One line of a review log.
struct ReviewRecord {
    enum class Kind { Again, Hard, Good, Easy, Edit, Delete };
    std::int64_t time = 0; // seconds since 1970-01-01 UTC
    Kind kind = Kind::Good;
    std::string question;    // the card's question as UTF-8 text, line breaks as stored
    std::string newQuestion; // an edit's question after the edit
    bool operator==(const ReviewRecord &) const = default;
};

// Why a log cannot be used, looked at when its set opens; each is one thing to tell the user.
struct LogProblem {
    enum class Kind {
        NotOrdinaryFile, // a folder, a FIFO, a socket or a device: never opened
        Link,            // a symbolic link: never followed, wherever it points
        OtherOwner,      // another user's file in a folder others may write to: never written to
        NameTooLong,     // the file system cannot hold the log's name
        Unreadable,      // the system refused to open or read it: see the detail
    };
    Kind kind = Kind::Unreadable;
    std::string detail; // the system's own words, where it gave some
};

// The first bytes of a log, known by their number and their hash (PrefixHash).
struct LogPrefix {
    std::uint64_t length = 0;
    std::uint64_t hash = 0;
    bool operator==(const LogPrefix &) const = default;
};

// What one reading of a log saw: its complete lines (up to the end of the last line end), and
// whether the known beginning it was given was still there, so that only the lines after it
// were read.
struct LogReading {
    LogPrefix complete;
    bool knownSkipped = false;
};

// A set's review log: plain UTF-8 text beside the set, one line per grade, appended and never
// rewritten, so a sync tool or a text editor sees only lines added at its end.
//
//   2026-12-16T16:57:03Z<TAB>good<TAB>Capital of France?
//   2026-12-16T16:58:10Z<TAB>edit<TAB>Capitol of France?<TAB>Capital of France?
//   2026-12-16T16:59:00Z<TAB>delete<TAB>Capital of France?
//
// A question keeps its bytes: a backslash, tab, line break or other control character is
// written as \\, \t, \n, \r or \xHH, and so is every byte that is not part of valid UTF-8 (a
// damaged set's), so the file stays UTF-8 and one record stays one line. The window gives the
// questions of a Windows-1252 set as UTF-8 text, so converting a set changes none of them.
// Lines the reader does not know (comments, a later version's records) are skipped; a last
// line without its line end was torn by a crash and is skipped too, never the lines before it.
//
// Only an ordinary file at the log's own name is read or written, never a link (which could
// lead to any file of the user's), and in a folder others may write to only a log of the
// user's own. A log the program makes takes the set's group and never more permissions than
// the set has: a private set keeps its questions private.
class ReviewLog {
public:
    // setFile: the set whose permissions a new log takes; none: the new log takes the umask's.
    explicit ReviewLog(std::string path, std::string setFile = {})
        : path_(std::move(path))
        , setFile_(std::move(setFile))
    {
    }
    // The log of the set, beside it.
    static ReviewLog of(const std::string &setFileName);

    // The log of a set: a hidden file beside it, ".NAME.dfc.reviews", which is copied, synced
    // and backed up with the set's folder and never written into the set itself.
    static std::string pathFor(const std::string &setFileName);

    const std::string &path() const { return path_; }

    // Why the log cannot be read or written, looked at without changing anything; nothing when
    // it can (a missing log can: the first grade makes it).
    std::optional<LogProblem> problem() const;

    // Calls visit for each record in file order, holding one line at a time. A missing log is
    // an empty one; false when the log exists but cannot be read.
    bool read(const std::function<void(const ReviewRecord &)> &visit) const;
    // The same, but when the log still begins with the known bytes (as long, hashing the same),
    // their lines are not read again: only the lines after them are visited. start is called
    // once, before the first record, with whether they were skipped; when they were not (a log
    // merged, cut or edited since), every line is visited as read() does. Nothing when the log
    // exists but cannot be read.
    std::optional<LogReading> read(const LogPrefix &known, const std::function<void(bool knownSkipped)> &start,
                                   const std::function<void(const ReviewRecord &)> &visit) const;

    // Appends one record in a single write and flushes it to the disk before returning, so a
    // crash loses at most the record being written; a log it makes has its folder flushed too.
    // Two programs appending at once each add whole lines. False when the log cannot be written.
    bool append(const ReviewRecord &record) const;

    static std::string formatLine(const ReviewRecord &record);
    // A line without its line end; nothing for a line that is not a known record.
    static std::optional<ReviewRecord> parseLine(std::string_view line);

    // Two copies of one log (two machines, a sync tool's conflict copy) as one: every
    // complete line of either, once, in time order.
    static std::string merge(std::string_view first, std::string_view second);

private:
    struct Opened;
    Opened openLog(int flags) const;
    void narrowNewLog(int descriptor) const;

    std::string path_;
    std::string setFile_;
};

std::string formatTime(std::int64_t secondsSinceEpoch);
std::optional<std::int64_t> parseTime(std::string_view text);

} // namespace study
