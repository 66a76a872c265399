/*
 * Compares two ways of reaching a review history: resuming from a cached snapshot and replaying
 * the log from its first line. The shared helpers write a log, open the set with a cache folder so
 * that a snapshot is left behind, change the log or the snapshot, open again and compare the state
 * with a replay that ignores the cache. A snapshot covers a prefix of the log, known by length and
 * hash, so appending keeps it usable while a change inside that prefix rules it out. Further tests
 * check the encoding, the file names and failed writes.
 */
#include "study/ReviewSnapshot.h"

#include "study/PrefixHash.h"
#include "study/ReviewSession.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// The snapshot of a review log's history in the cache folder: an opening that starts from it
// gives the very history a reading of the whole log gives, and one that cannot trust it reads
// the whole log.

namespace {

namespace fs = std::filesystem;
using study::ReviewHistory;
using study::ReviewSession;
using study::ReviewSnapshot;

const char *const SetFile = "set.dfc";
// Has to be the name the session derives from SetFile, since sessions are given the set while the
// helpers write and read the log directly. The names are relative, so they resolve inside the
// test's own working directory.
const char *const LogFile = ".set.dfc.reviews";
const char *const CacheFolder = "cache";

constexpr std::int64_t hour = 3600;

// A log line; day is counted from 2026-12-16, at the given hour UTC.
std::string line(int day, int atHour, const char *kind, const std::string &question, const std::string &renamed = {})
{
    // The day of the month is 16 + day, so day must stay between 0 and 15 for a real December
    // date, and atHour between 0 and 23. For example, day 1 at hour 9 gives 2026-12-17T09:00:00Z.
    // The question is not escaped here, so it must not contain tabs, newlines or backslashes.
    std::string text = "2026-12-";
    text += std::to_string(16 + day);
    text += atHour < 10 ? "T0" : "T";
    text += std::to_string(atHour) + ":00:00Z\t" + kind + "\t" + question;
    if (!renamed.empty())
        text += "\t" + renamed;
    return text + "\n";
}

void appendBytes(const fs::path &file, const std::string &bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << bytes;
}

// What reading the whole log gives, as an opening without a snapshot does.
ReviewHistory::State fullReplay(double retention = study::Fsrs::defaultRetention, std::int64_t utcOffset = 0)
{
    // Touches no cache, so it can serve as the expected value. Both arguments have to equal those
    // of the opening it is compared with, because they shape the history.
    const study::Fsrs scheduler(retention);
    ReviewHistory history(scheduler, utcOffset);
    EXPECT_TRUE(history.load(study::ReviewLog(LogFile)));
    return history.state();
}

std::string describe(const ReviewHistory::State &state)
{
    // Meant for failure messages: two unequal states can give the same text, since the schedules
    // of the cards are left out.
    std::string text = std::to_string(state.cards.size()) + " cards, " + std::to_string(state.days.size())
                       + " days, last session " + std::to_string(state.lastSessionDay) + ", missed:";
    for (const std::string &question : state.missed)
        text += " " + question;
    return text;
}

// Opens the set in a session with the snapshot folder; snapshotAfter 0 writes one whenever
// anything was read.
struct Opening {
    // Checked apart from the state, because a full reading gives the same state and would hide a
    // snapshot that was not used.
    bool fromSnapshot;
    bool gradingOn;
    ReviewHistory::State state;
};

Opening openWithCache(std::uint64_t snapshotAfter = 0, double retention = study::Fsrs::defaultRetention,
                      std::int64_t utcOffset = 0, const std::string &folder = CacheFolder)
{
    ReviewSession session(retention, utcOffset, folder, snapshotAfter);
    session.open(SetFile);
    return {session.openedFromSnapshot(), session.gradingOn(), session.history().state()};
}

std::string snapshotFile()
{
    return ReviewSnapshot::fileFor(CacheFolder, LogFile);
}

struct GrowingLog {
    const char *name;
    std::string before; // the log when the snapshot is made
    std::string after;  // appended before the opening that uses it
    std::int64_t utcOffset = 0;
};

void PrintTo(const GrowingLog &c, std::ostream *os)
{
    *os << c.name;
}

class SnapshotOfAGrowingLog : public ::testing::TestWithParam<GrowingLog> {};

TEST_P(SnapshotOfAGrowingLog, GivesTheHistoryOfTheWholeLog)
{
    const ScopedWorkingDirectory folder;
    const GrowingLog &log = GetParam();
    writeBytes(LogFile, log.before);
    const Opening first = openWithCache(0, study::Fsrs::defaultRetention, log.utcOffset);
    ASSERT_FALSE(first.fromSnapshot);
    ASSERT_TRUE(fs::is_regular_file(snapshotFile()));
    EXPECT_TRUE(first.state == fullReplay(study::Fsrs::defaultRetention, log.utcOffset));

    appendBytes(LogFile, log.after);
    const ReviewHistory::State expected = fullReplay(study::Fsrs::defaultRetention, log.utcOffset);
    const Opening second = openWithCache(0, study::Fsrs::defaultRetention, log.utcOffset);
    EXPECT_TRUE(second.fromSnapshot);
    EXPECT_TRUE(second.gradingOn);
    EXPECT_TRUE(second.state == expected) << describe(second.state) << "\nbut the whole log gives\n"
                                          << describe(expected);

    // The snapshot the second opening left behind serves as well.
    const Opening third = openWithCache(0, study::Fsrs::defaultRetention, log.utcOffset);
    EXPECT_TRUE(third.fromSnapshot);
    EXPECT_TRUE(third.state == expected);
}

// The cases put the end of the snapshot where resuming could go wrong. With a torn line there, the
// snapshot must stop at the last newline: go and od make good, and a reading resumed at od would
// lose B. In DaysOfAnotherTimeZone, adding nine hours moves 20:00 and 23:00 UTC to 05:00 and 08:00
// of the next day, so the four grades share one local day. NoGradeBeforeTheSnapshot appends a
// grade from before 1970, whose day number is negative, so a last day of 0 with no session behind
// it must not pass for a later one.
INSTANTIATE_TEST_SUITE_P(
    Logs, SnapshotOfAGrowingLog,
    ::testing::Values(
        GrowingLog{"FirstGrades", line(0, 9, "good", "A") + line(0, 10, "easy", "B"),
                   line(1, 9, "good", "C") + line(1, 10, "hard", "A")},
        GrowingLog{"Lapses", line(0, 9, "good", "A") + line(3, 9, "good", "A") + line(12, 9, "again", "A"),
                   line(13, 9, "good", "A") + line(14, 9, "again", "A") + line(15, 9, "easy", "A")},
        GrowingLog{"SameDayGrades", line(0, 9, "again", "A") + line(0, 10, "again", "A") + line(0, 11, "good", "A"),
                   line(0, 12, "good", "A") + line(0, 13, "easy", "A")},
        GrowingLog{"EditsAndDeletes",
                   line(0, 9, "good", "A") + line(0, 10, "edit", "A", "A2") + line(0, 11, "good", "B")
                       + line(0, 12, "delete", "B"),
                   line(1, 9, "good", "A2") + line(1, 10, "edit", "A2", "A3") + line(1, 11, "good", "B")
                       + line(1, 12, "delete", "A3") + line(2, 9, "good", "A3")},
        GrowingLog{"HistoriesOfTheSnapshotEndedAndBegunAgain",
                   line(0, 9, "good", "A") + line(0, 10, "again", "B") + line(0, 11, "hard", "C"),
                   line(2, 9, "delete", "A") + line(2, 10, "good", "A") + line(2, 11, "edit", "B", "C")
                       + line(3, 9, "good", "B") + line(3, 10, "edit", "C", "D") + line(3, 11, "edit", "D", "B")},
        GrowingLog{"MissedOfTheLastDayBeforeTheSnapshotEndWithANewDay",
                   line(0, 9, "again", "A") + line(0, 10, "again", "B"), line(1, 9, "good", "C")},
        GrowingLog{"MissedOnBothSidesOfTheSnapshot", line(0, 9, "again", "A") + line(1, 9, "again", "B"),
                   line(1, 10, "again", "C") + line(1, 11, "again", "B") + line(1, 12, "good", "B")},
        GrowingLog{"MissedCardsEditedAndDeletedAfterTheSnapshot",
                   line(1, 9, "again", "A") + line(1, 10, "again", "B") + line(1, 11, "again", "C"),
                   line(1, 12, "edit", "B", "B2") + line(1, 13, "delete", "A") + line(1, 14, "again", "D")},
        GrowingLog{"TornLineAtTheSnapshotEndCompletedLater", line(0, 9, "good", "A") + "2026-12-16T10:00:00Z\tgo",
                   "od\tB\n" + line(0, 11, "again", "B")},
        GrowingLog{"TornLineAtTheSnapshotEndEndedByTheNextAppend",
                   line(0, 9, "good", "A") + "2026-12-16T10:00:00Z\tagain\tLong quest",
                   "\n" + line(0, 11, "good", "B")},
        GrowingLog{"TimesOutOfOrder", line(10, 9, "good", "A") + line(5, 9, "again", "B"),
                   line(0, 9, "good", "A") + line(9, 9, "again", "C") + line(10, 10, "again", "B")},
        GrowingLog{"LinesTheReaderDoesNotKnow", "# a comment\n" + line(0, 9, "good", "A") + "\n",
                   "not a record\n" + line(1, 9, "good", "A") + "2026-12-17T10:00:00Z\tgood\n"},
        GrowingLog{"NoGradeBeforeTheSnapshot", "# grades follow\n" + line(0, 9, "delete", "A"),
                   "1969-12-31T12:00:00Z\tagain\tA\n"},
        GrowingLog{"NothingAppended", line(0, 9, "good", "A") + line(0, 10, "again", "B"), ""},
        GrowingLog{"DaysOfAnotherTimeZone", line(0, 20, "again", "A") + line(0, 23, "good", "B"),
                   line(1, 1, "again", "B") + line(1, 14, "good", "A"), 9 * hour}),
    [](const ::testing::TestParamInfo<GrowingLog> &testInfo) { return std::string(testInfo.param.name); });

// Lines of grades, at least the given number of bytes of them.
std::string gradesOf(std::size_t size)
{
    // A line has at most 40 bytes: 20 of time, 5 of grade, 12 of question, two tabs and a newline.
    // The loop stops at the first line that reaches the size, so the text exceeds it by at most 39
    // bytes. Questions repeat after 300 lines, which gives cards longer histories.
    std::string text;
    for (int i = 0; text.size() < size; ++i)
        text += line(i % 10, 9 + i % 12, i % 7 == 0 ? "again" : "good", "Question " + std::to_string(i % 300));
    return text;
}

// The text with a line the reader skips (a comment, or an empty line) added so that it ends
// at the given size.
std::string endingAt(std::string text, std::size_t size)
{
    // One byte of the gap goes to the newline: 75 bytes brought to 100 get 24 signs and a newline.
    // A text already at or past the size comes back unchanged, so callers must leave room. The
    // text has to end with a newline, or the filler would lengthen its last line.
    if (size > text.size())
        text += std::string(size - text.size() - 1, '#') + "\n";
    return text;
}

constexpr std::size_t block = study::PrefixHash::blockSize;

TEST(ReviewSnapshot, ALogOfManyBlocksIsResumedWhereverTheSnapshotEnds)
{
    // The log is hashed in blocks of 64 KiB: a snapshot ending at a block's end, a byte before
    // or after it, or followed by a torn line longer than a block, reads the same.
    const ScopedWorkingDirectory folder;
    const std::string rest = gradesOf(2 * block);
    // Has no newline, so the snapshot has to end before it although more than a block of bytes
    // follows.
    const std::string tornTail(block + 100, 'x');
    for (const std::size_t end : {std::size_t{100}, block - 1, block, block + 1, 2 * block}) {
        SCOPED_TRACE(end);
        // The grades reach at most 39 bytes past end - 60, which leaves at least 21 bytes for the
        // filler line.
        const std::string head = endingAt(gradesOf(end - 60), end);
        ASSERT_EQ(head.size(), end);
        for (const std::string &torn : {std::string(), tornTail}) {
            fs::remove_all(CacheFolder);
            writeBytes(LogFile, head + torn);
            ASSERT_FALSE(openWithCache().fromSnapshot);
            // The leading newline turns the torn tail into a complete line that is no record;
            // without it the first grade of rest would be joined to the tail and lost.
            appendBytes(LogFile, torn.empty() ? rest : "\n" + rest);
            const Opening reopened = openWithCache();
            EXPECT_TRUE(reopened.fromSnapshot);
            EXPECT_TRUE(reopened.state == fullReplay());
        }
    }
}

TEST(ReviewSnapshot, TheReadingGivesTheLengthAndHashOfTheCompleteLines)
{
    const ScopedWorkingDirectory folder;
    // Newlines fall on the last byte of the first and of the second block, with a few more grades
    // after them. Cutting at block therefore leaves complete lines, while block - 1 takes off a
    // newline and the complete part falls back to the line before.
    const std::string log =
        endingAt(endingAt(gradesOf(block - 60), block) + gradesOf(block - 60), 2 * block) + gradesOf(200);
    for (const std::size_t end : {std::size_t{0}, std::size_t{1}, block - 1, block, block + 1, 2 * block, 2 * block + 1,
                                  log.size() - 1, log.size()}) {
        SCOPED_TRACE(end);
        writeBytes(LogFile, log.substr(0, end));
        // Finds the last newline within the first end bytes and counts through it. With end 1
        // there is none: rfind returns npos, and adding 1 wraps round to 0. An end of 0 is handled
        // apart, because end - 1 would wrap to the largest size and the whole log would be
        // searched.
        const std::size_t complete = end == 0 ? 0 : log.rfind('\n', end - 1) + 1;
        std::size_t visited = 0;
        const study::ReviewLog reviewLog(LogFile);
        const auto reading = reviewLog.read({}, nullptr, [&](const study::ReviewRecord &) { ++visited; });
        ASSERT_TRUE(reading);
        EXPECT_FALSE(reading->knownSkipped);
        EXPECT_EQ(reading->complete.length, complete);
        EXPECT_EQ(reading->complete.hash, study::PrefixHash::of(log.substr(0, complete)));
        // Given what it saw, a second reading visits nothing.
        visited = 0;
        // Optional, so that a callback that did not run differs from one that was told false; with
        // no complete line it must still run and be told false.
        std::optional<bool> skipped;
        const auto again = reviewLog.read(
            reading->complete, [&](bool knownSkipped) { skipped = knownSkipped; },
            [&](const study::ReviewRecord &) { ++visited; });
        ASSERT_TRUE(again);
        EXPECT_EQ(skipped, complete > 0);
        // Length and hash count from the start of the log even when the reading began further on.
        EXPECT_EQ(again->complete, reading->complete);
        EXPECT_EQ(visited, 0U);
    }
}

TEST(ReviewSnapshot, AShortReadingWritesNoSnapshot)
{
    const ScopedWorkingDirectory folder;
    const std::string log = line(0, 9, "good", "A") + line(0, 10, "good", "B");
    writeBytes(LogFile, log);
    // The reading takes exactly log.size() bytes, the same as the limit, and no snapshot appears,
    // so the limit has to be exceeded. After the third line is appended, the next opening reads
    // the log from its start and passes the limit.
    openWithCache(log.size());
    EXPECT_FALSE(fs::exists(snapshotFile()));
    appendBytes(LogFile, line(0, 11, "good", "C"));
    openWithCache(log.size());
    EXPECT_TRUE(fs::exists(snapshotFile()));
}

TEST(ReviewSnapshot, NoFolderNoSnapshot)
{
    const ScopedWorkingDirectory folder;
    writeBytes(LogFile, line(0, 9, "good", "A"));
    EXPECT_FALSE(openWithCache(0, study::Fsrs::defaultRetention, 0, "").fromSnapshot);
    EXPECT_FALSE(openWithCache(0, study::Fsrs::defaultRetention, 0, "").fromSnapshot);
    EXPECT_TRUE(namesIn(folder.path()) == std::vector<std::string>{LogFile});
}

TEST(ReviewSnapshot, EachLogHasItsOwnFile)
{
    // Equal file names in two folders must not share a snapshot, so the folder has to count in the
    // name.
    EXPECT_NE(ReviewSnapshot::fileFor(CacheFolder, "/a/.set.dfc.reviews"),
              ReviewSnapshot::fileFor(CacheFolder, "/b/.set.dfc.reviews"));
    // A log named by a relative path is the same log as by its absolute path.
    EXPECT_EQ(ReviewSnapshot::fileFor(CacheFolder, LogFile),
              ReviewSnapshot::fileFor(CacheFolder, (fs::current_path() / LogFile).string()));
    EXPECT_EQ(fs::path(ReviewSnapshot::fileFor(CacheFolder, LogFile)).parent_path(), fs::path(CacheFolder));
}

// What happens to a log or a snapshot between two openings, after which the snapshot must
// not be used.
struct Untrusted {
    const char *name;
    // Runs after a snapshot has been made and used once; the two settings below apply to the last
    // opening alone.
    std::function<void()> change;
    double retention = study::Fsrs::defaultRetention;
    std::int64_t utcOffset = 0;
};

void PrintTo(const Untrusted &c, std::ostream *os)
{
    *os << c.name;
}

// Grades whose order counts: a log in another order gives another history.
const std::string UntrustedLog = line(3, 9, "good", "A") + line(0, 9, "again", "A") + line(5, 9, "hard", "A")
                                 + line(5, 10, "again", "B") + line(6, 9, "easy", "A");

void replaceSnapshotBytes(const std::function<void(std::string &)> &change)
{
    std::string bytes = readBytes(snapshotFile());
    change(bytes);
    writeBytes(snapshotFile(), bytes);
}

class UntrustedSnapshot : public ::testing::TestWithParam<Untrusted> {};

TEST_P(UntrustedSnapshot, IsNotUsedAndTheWholeLogIsRead)
{
    const ScopedWorkingDirectory folder;
    writeBytes(LogFile, UntrustedLog);
    // The first opening makes the snapshot and the second shows that it is usable, so a refusal
    // after the change is due to the change.
    ASSERT_FALSE(openWithCache().fromSnapshot);
    ASSERT_TRUE(openWithCache().fromSnapshot);
    GetParam().change();
    const Opening reopened = openWithCache(0, GetParam().retention, GetParam().utcOffset);
    EXPECT_FALSE(reopened.fromSnapshot);
    EXPECT_TRUE(reopened.gradingOn);
    EXPECT_TRUE(reopened.state == fullReplay(GetParam().retention, GetParam().utcOffset));
}

// Merging the log with itself sorts its lines by time and drops none, as no two are equal: the
// length stays at 142 bytes and the order alone changes, which the hash has to notice.
// CutBelowTheSnapshot keeps 40 bytes, the first line of 28 and part of the second.
INSTANTIATE_TEST_SUITE_P(
    Changes, UntrustedSnapshot,
    ::testing::Values(
        Untrusted{"MergedCopyOfTheSameLength",
                  [] { writeBytes(LogFile, study::ReviewLog::merge(UntrustedLog, UntrustedLog)); }},
        Untrusted{"MergedCopyLonger",
                  [] { writeBytes(LogFile, study::ReviewLog::merge(UntrustedLog, line(1, 9, "easy", "A"))); }},
        Untrusted{"CutBelowTheSnapshot", [] { writeBytes(LogFile, UntrustedLog.substr(0, 40)); }},
        Untrusted{"CutAndGrownPastTheSnapshot",
                  [] {
                      // Keeps the first line of 28 bytes and adds lines of 28 while the total is
                      // at most 142, ending at 168. The file is then longer than the part the
                      // snapshot covers, so its size gives nothing away.
                      std::string grown = UntrustedLog.substr(0, UntrustedLog.find('\n') + 1);
                      for (int day = 7; grown.size() <= UntrustedLog.size(); ++day)
                          grown += line(day, 9, "good", "A");
                      writeBytes(LogFile, grown);
                  }},
        Untrusted{"EditedInPlace",
                  [] {
                      std::string edited = UntrustedLog;
                      edited.replace(edited.find("good"), 4, "easy");
                      writeBytes(LogFile, edited);
                  }},
        Untrusted{"OneByteChangedInPlace",
                  [] {
                      std::string edited = UntrustedLog;
                      edited[edited.find("easy")] = 'E';
                      writeBytes(LogFile, edited);
                  }},
        Untrusted{"AnotherRetention", [] {}, 0.8},
        Untrusted{"AnotherTimeZone", [] {}, study::Fsrs::defaultRetention, 3600},
        Untrusted{"SnapshotCut", [] { replaceSnapshotBytes([](std::string &bytes) { bytes.pop_back(); }); }},
        Untrusted{"SnapshotCutInHalf",
                  [] { replaceSnapshotBytes([](std::string &bytes) { bytes.resize(bytes.size() / 2); }); }},
        Untrusted{"SnapshotGrown", [] { replaceSnapshotBytes([](std::string &bytes) { bytes += '\0'; }); }},
        Untrusted{"SnapshotEmpty", [] { writeBytes(snapshotFile(), ""); }},
        Untrusted{"SnapshotAFolder",
                  [] {
                      fs::remove(snapshotFile());
                      fs::create_directory(snapshotFile());
                  }},
        Untrusted{"SnapshotOfAnotherFormatVersion",
                  [] {
                      replaceSnapshotBytes([](std::string &bytes) {
                          // The version follows the 16-byte magic word; the checksum is made
                          // anew, so only the version tells.
                          bytes[16] = static_cast<char>(bytes[16] + 1);
                          // The last 8 bytes are the checksum, the PrefixHash of what precedes
                          // them, stored with the lowest byte first: the loop appends the low byte
                          // and shifts the rest down by eight bits.
                          bytes.resize(bytes.size() - 8);
                          std::uint64_t checksum = study::PrefixHash::of(bytes);
                          for (int i = 0; i < 8; ++i, checksum >>= 8U)
                              bytes += static_cast<char>(checksum & 0xFFU);
                      });
                  }},
        Untrusted{"SnapshotOfAnotherLog",
                  [] {
                      // Puts the snapshot of a second log under this log's name, so the file
                      // itself is intact and what it says about the log is wrong.
                      const std::string other = ReviewSnapshot::fileFor(CacheFolder, "other/.set.dfc.reviews");
                      writeBytes(LogFile, line(0, 9, "good", "Z"));
                      fs::create_directory("other");
                      fs::copy_file(LogFile, "other/.set.dfc.reviews");
                      ReviewSession(study::Fsrs::defaultRetention, 0, CacheFolder, 0).open("other/set.dfc");
                      fs::copy_file(other, snapshotFile(), fs::copy_options::overwrite_existing);
                      // The log was overwritten above to serve as the source of the copy, so it
                      // has to be put back before the last opening.
                      writeBytes(LogFile, UntrustedLog);
                  }}),
    [](const ::testing::TestParamInfo<Untrusted> &testInfo) { return std::string(testInfo.param.name); });

TEST(ReviewSnapshot, ASnapshotWithAnyOneByteChangedIsNotUsed)
{
    const ScopedWorkingDirectory folder;
    writeBytes(LogFile, UntrustedLog);
    openWithCache();
    const std::string bytes = readBytes(snapshotFile());
    const ReviewHistory::State expected = fullReplay();
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        SCOPED_TRACE(at);
        std::string changed = bytes;
        // Flipping one bit changes the byte whatever it was, as 0x41 becomes 0x61.
        changed[at] = static_cast<char>(changed[at] ^ 0x20);
        writeBytes(snapshotFile(), changed);
        // With the limit at the length of the log, reading it whole writes no new snapshot in
        // place of the changed one.
        const Opening reopened = openWithCache(UntrustedLog.size());
        EXPECT_FALSE(reopened.fromSnapshot);
        EXPECT_TRUE(reopened.state == expected);
    }
}

TEST(ReviewSnapshot, ACacheFolderThatCannotBeWrittenChangesNothing)
{
    const ScopedWorkingDirectory folder;
    writeBytes(LogFile, UntrustedLog);
    writeBytes(CacheFolder, "not a folder");
    for (int opening = 0; opening < 2; ++opening) {
        const Opening opened = openWithCache();
        EXPECT_FALSE(opened.fromSnapshot);
        EXPECT_TRUE(opened.gradingOn);
        EXPECT_TRUE(opened.state == fullReplay());
    }
    EXPECT_EQ(readBytes(CacheFolder), "not a folder");
    EXPECT_TRUE(namesIn(folder.path()) == (std::vector<std::string>{LogFile, CacheFolder}));
}

TEST(ReviewSnapshot, AFailedWriteLeavesNoTemporaryFile)
{
    const ScopedWorkingDirectory folder;
    fs::create_directories(fs::path(CacheFolder) / "taken");
    fs::create_directories(fs::path(CacheFolder) / "taken" / "inside");
    // A folder stands where the snapshot would go: the rename fails.
    EXPECT_FALSE(ReviewSnapshot::save((fs::path(CacheFolder) / "taken").string(), "bytes"));
    // A temporary file left in the folder after the failed rename would be listed here.
    EXPECT_TRUE(namesIn(CacheFolder) == std::vector<std::string>{"taken"});
}

TEST(ReviewSnapshot, KeepsEveryBitOfTheHistory)
{
    ReviewHistory::State state;
    // The sum 0.1 + 0.2 is not exactly the double 0.3, so an encoding that rounds to a short
    // decimal form would be caught. The tab and newline in the question, and the negative days,
    // must come back unchanged too.
    state.cards.put("Tab\tand line\nbreak", {{0.1 + 0.2, 1.0 / 3.0}, -5, -9, 40000, 7});
    state.cards.put("", {{5e-324, 10.0}, 0, 0, 1, 1});
    // The explicit length keeps the NUL byte, which would otherwise end the string at once.
    state.cards.put(std::string("\0\xff", 2), {{36500.0, 9.99999999}, 1, 2, 3, 2147483647});
    state.days[-3] = {4, 2};
    state.days[20000] = {2147483647, 0};
    state.anySession = true;
    state.lastSessionDay = -3;
    state.missed = {"", "Tab\tand line\nbreak"};
    const study::Fsrs scheduler;
    // The length does not fit in 32 bits and the hash has its top bit set, so a narrower field
    // would show.
    const study::LogPrefix log{123456789012345ULL, 0xfedcba9876543210ULL};
    const std::optional<ReviewSnapshot> decoded = ReviewSnapshot::decode(
        std::make_shared<const std::string>(ReviewSnapshot::encode(log, state, scheduler, -7 * hour)), scheduler,
        -7 * hour);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->log, log);
    EXPECT_TRUE(decoded->state == state);
    EXPECT_EQ(decoded->state.cards.find("Tab\tand line\nbreak")->memory.stability, 0.1 + 0.2);
}

} // namespace

namespace {

// A card deleted after its history was cached has no history any more: the queue and the
// progress count it new, and a card added again with that question starts afresh rather than
// at the old card's schedule.
TEST(ReviewSnapshot, AHistoryEndedAfterTheSnapshotIsNotFoundAgain)
{
    const ScopedWorkingDirectory folder;
    writeBytes(LogFile, line(0, 9, "good", "A") + line(0, 10, "easy", "A") + line(0, 11, "easy", "B"));
    ASSERT_FALSE(openWithCache().fromSnapshot);
    // The snapshot still holds A with two grades, and the deletion stands in the part of the log
    // read after it, so the resumed history has to let the later line win.
    appendBytes(LogFile, line(2, 9, "delete", "A"));

    ReviewSession review(study::Fsrs::defaultRetention, 0, CacheFolder, 0);
    review.open(SetFile);
    ASSERT_TRUE(review.openedFromSnapshot());
    EXPECT_EQ(review.history().find("A"), nullptr);
    EXPECT_NE(review.history().find("B"), nullptr);
    const std::vector<std::string> questions{"A", "B"};
    const std::int64_t day2 = 1797422400 + 2 * 86400;
    EXPECT_EQ(study::progressFigures(questions, review.history(), review.today(day2)).newCards, 1);
    // Due now: only the new card, since B is not due for days.
    EXPECT_EQ(review.startDue(questions, day2, 20).cards, (std::vector<std::size_t>{0}));

    ASSERT_TRUE(review.grade("A", study::Grade::Again, day2));
    const study::CardHistory *again = review.history().find("A");
    ASSERT_NE(again, nullptr);
    // A count of 3 would mean that the two grades from before the deletion had been carried on.
    EXPECT_EQ(again->reviews, 1);
    EXPECT_EQ(again->firstDay, review.today(day2));
    EXPECT_TRUE(review.history().state() == fullReplay()) << describe(review.history().state());
}

} // namespace
