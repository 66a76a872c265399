/*
 * Checks the review log as text, as paths and as a file on disk. The line and merge tests work on
 * strings alone, while the file tests run in a working directory of their own: they write raw
 * bytes and read them through ReviewLog, or append through ReviewLog and look at the raw bytes. A
 * line counts as a record once its newline is there, so several file tests are about a last line
 * that lacks one.
 */
#include "study/ReviewLog.h"

#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using study::ReviewLog;
using study::ReviewRecord;
using Kind = ReviewRecord::Kind;

constexpr std::int64_t noon = 1797422400; // 2026-12-16T12:00:00Z

// Gives the records in file order. A failed read is reported with EXPECT_TRUE because googletest's
// ASSERT macros need a function that returns void; the caller then gets whatever was collected
// before the failure.
std::vector<ReviewRecord> readAll(const ReviewLog &log)
{
    std::vector<ReviewRecord> records;
    EXPECT_TRUE(log.read([&](const ReviewRecord &record) { records.push_back(record); }));
    return records;
}

TEST(ReviewLogTime, WritesAndReadsUtcSeconds)
{
    EXPECT_EQ(study::formatTime(noon), "2026-12-16T12:00:00Z");
    EXPECT_EQ(study::parseTime("2026-12-16T12:00:00Z"), noon);
    EXPECT_EQ(study::formatTime(0), "1970-01-01T00:00:00Z");
    // The right digits in the right places are not enough: 30 February is refused because there is
    // no such day. The next two fail on the space in place of T and on hour 24.
    EXPECT_FALSE(study::parseTime("2026-02-30T12:00:00Z"));
    EXPECT_FALSE(study::parseTime("2026-12-16 12:00:00Z"));
    EXPECT_FALSE(study::parseTime("2026-12-16T24:00:00Z"));
}

// An empty record means that the line is skipped. The name is there for PrintTo, which googletest
// calls to print a parameter instead of dumping its bytes.
struct LineCase {
    const char *name;
    std::string line;
    std::optional<ReviewRecord> record;
};

void PrintTo(const LineCase &c, std::ostream *os)
{
    *os << c.name;
}

class ParseLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseLine, ReadsKnownRecordsAndSkipsTheRest)
{
    EXPECT_EQ(ReviewLog::parseLine(GetParam().line), GetParam().record);
}

// In the escape cases the doubled backslashes are C++ spelling: the log holds a backslash and xE9,
// which becomes the single byte 0xE9. Too few or too many fields for the kind, or an escape cut
// short such as \x4, make the whole line be skipped. A carriage return at the end belongs to the
// question, so Q followed by one is read as two bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseLine,
    ::testing::Values(
        LineCase{"Good", "2026-12-16T12:00:00Z\tgood\tCapital of France?",
                 ReviewRecord{noon, Kind::Good, "Capital of France?", ""}},
        LineCase{"Again", "2026-12-16T12:00:00Z\tagain\tQ", ReviewRecord{noon, Kind::Again, "Q", ""}},
        LineCase{"Edit", "2026-12-16T12:00:00Z\tedit\tOld\tNew", ReviewRecord{noon, Kind::Edit, "Old", "New"}},
        LineCase{"Delete", "2026-12-16T12:00:00Z\tdelete\tQ", ReviewRecord{noon, Kind::Delete, "Q", ""}},
        LineCase{"EscapedBytes", "2026-12-16T12:00:00Z\thard\tcaf\\xE9\\r\\nline\\ttab\\\\",
                 ReviewRecord{noon, Kind::Hard, "caf\xe9\r\nline\ttab\\", ""}},
        LineCase{"Utf8AsItIs", "2026-12-16T12:00:00Z\teasy\t\xe6\x97\xa5\xe6\x9c\xac",
                 ReviewRecord{noon, Kind::Easy, "\xe6\x97\xa5\xe6\x9c\xac", ""}},
        LineCase{"EmptyQuestion", "2026-12-16T12:00:00Z\tgood\t", ReviewRecord{noon, Kind::Good, "", ""}},
        LineCase{"Comment", "# a note", std::nullopt}, LineCase{"Blank", "", std::nullopt},
        LineCase{"UnknownKind", "2026-12-16T12:00:00Z\tsuspend\tQ", std::nullopt},
        LineCase{"BadTime", "yesterday\tgood\tQ", std::nullopt},
        LineCase{"EditWithoutNewQuestion", "2026-12-16T12:00:00Z\tedit\tQ", std::nullopt},
        LineCase{"GradeWithExtraField", "2026-12-16T12:00:00Z\tgood\tQ\tmore", std::nullopt},
        LineCase{"BrokenEscape", "2026-12-16T12:00:00Z\tgood\tQ\\x4", std::nullopt},
        LineCase{"UnknownEscape", "2026-12-16T12:00:00Z\tgood\tQ\\q", std::nullopt},
        LineCase{"CarriageReturnEnd", "2026-12-16T12:00:00Z\tgood\tQ\r", ReviewRecord{noon, Kind::Good, "Q\r", ""}}));

TEST(ReviewLogLine, KeepsEveryByteOfAQuestionOnOneUtf8Line)
{
    // Holds the 256 byte values once each, among them tab, newline and backslash, which would
    // break the structure of the line if written as they are.
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every += static_cast<char>(byte);
    // The second question mixes a complete two-byte UTF-8 sequence with a lone lead byte 0xC3,
    // which is not valid UTF-8 and still has to survive the round trip.
    const ReviewRecord record{noon, Kind::Edit, every, "\xc3\xa9 and \xc3 alone"};
    const std::string line = ReviewLog::formatLine(record);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    EXPECT_EQ(ReviewLog::parseLine(line), record);
    EXPECT_EQ(ReviewLog::formatLine({noon, Kind::Good, "caf\xc3\xa9", ""}), "2026-12-16T12:00:00Z\tgood\tcaf\xc3\xa9");
}

TEST(ReviewLogPath, IsAHiddenFileBesideTheSet)
{
    EXPECT_EQ(ReviewLog::pathFor("French.dfc"), ".French.dfc.reviews");
    EXPECT_EQ(ReviewLog::pathFor("/home/ann/sets/French.dfc"), "/home/ann/sets/.French.dfc.reviews");
}

struct FileCase {
    const char *name;
    std::string bytes;
    std::vector<std::string> questions; // of the records read, in order
};

void PrintTo(const FileCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(ReadFile, ReadsEveryCompleteRecordInOrder)
{
    const ScopedWorkingDirectory folder;
    writeBytes("log", GetParam().bytes);
    std::vector<std::string> questions;
    for (const ReviewRecord &record : readAll(ReviewLog("log")))
        questions.push_back(record.question);
    EXPECT_EQ(questions, GetParam().questions);
}

// A record without its newline is dropped even where it looks whole: TornLastLine has time, grade
// and question for B, yet just A comes back. NulBytesInALine passes the length 32 because a plain
// literal would end at its first NUL byte: 28 bytes for the first line, three NULs and a newline.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFile,
    ::testing::Values(
        FileCase{"Empty", "", {}},
        FileCase{"TwoLines", "2026-12-16T12:00:00Z\tgood\tA\n2026-12-16T12:00:01Z\tagain\tB\n", {"A", "B"}},
        FileCase{"TornLastLine", "2026-12-16T12:00:00Z\tgood\tA\n2026-12-16T12:00:01Z\tagain\tB", {"A"}},
        FileCase{"TornInsideTheTime", "2026-12-16T12:00:00Z\tgood\tA\n2026-12-1", {"A"}},
        FileCase{"OnlyATornLine", "2026-12-16T12:00:00Z\tgood\tA", {}},
        FileCase{"UnknownLinesBetween",
                 "# review log\n2026-12-16T12:00:00Z\tgood\tA\nrubbish\n\n2026-12-16T12:00:01Z\teasy\tB\n",
                 {"A", "B"}},
        FileCase{"NulBytesInALine",
                 std::string("2026-12-16T12:00:00Z\tgood\tA\n\0\0\0\n", 32) + "2026-12-16T12:00:01Z\tgood\tB\n",
                 {"A", "B"}},
        FileCase{"TimesInTheFuture", "2999-01-01T00:00:00Z\tgood\tA\n", {"A"}}));

TEST(ReviewLogFile, AMissingLogIsEmpty)
{
    // Missing is not an error: readAll also expects the read to succeed. A folder at the log's
    // path, in the next test, is a failure instead.
    const ScopedWorkingDirectory folder;
    EXPECT_TRUE(readAll(ReviewLog("none")).empty());
}

TEST(ReviewLogFile, AFolderIsNoLog)
{
    const ScopedWorkingDirectory folder;
    std::filesystem::create_directory("folder");
    EXPECT_FALSE(ReviewLog("folder").read([](const ReviewRecord &) {}));
    EXPECT_FALSE(ReviewLog("folder").append({noon, Kind::Good, "Q", ""}));
}

TEST(ReviewLogFile, AppendWritesOneLineAndCreatesTheLog)
{
    const ScopedWorkingDirectory folder;
    const ReviewLog log("log");
    ASSERT_TRUE(log.append({noon, Kind::Good, "A", ""}));
    ASSERT_TRUE(log.append({noon + 1, Kind::Edit, "A", "B"}));
    EXPECT_EQ(readBytes("log"), "2026-12-16T12:00:00Z\tgood\tA\n2026-12-16T12:00:01Z\tedit\tA\tB\n");
}

TEST(ReviewLogFile, AppendAfterATornLineStartsALineOfItsOwn)
{
    const ScopedWorkingDirectory folder;
    // The append has to end the torn line with a newline first. The leftover then reads as a
    // complete line of the unknown kind go and is skipped, whereas a record joined onto it would
    // be lost too.
    writeBytes("log", "2026-12-16T12:00:00Z\tgood\tA\n2026-12-16T12:00:01Z\tgo");
    ASSERT_TRUE(ReviewLog("log").append({noon + 2, Kind::Easy, "C", ""}));
    std::vector<std::string> questions;
    for (const ReviewRecord &record : readAll(ReviewLog("log")))
        questions.push_back(record.question);
    EXPECT_EQ(questions, (std::vector<std::string>{"A", "C"}));
}

TEST(ReviewLogFile, AppendIntoAMissingFolderFails)
{
    const ScopedWorkingDirectory folder;
    EXPECT_FALSE(ReviewLog("no/such/folder/log").append({noon, Kind::Good, "Q", ""}));
}

TEST(ReviewLogFile, NeverFollowsALinkInPlaceOfTheLog)
{
    const ScopedWorkingDirectory folder;
    writeBytes("other", "someone's file\n");
    // Had the link been followed, the record would have ended up in the other file, whose bytes
    // are compared below.
    std::filesystem::create_symlink("other", "log");
    EXPECT_FALSE(ReviewLog("log").append({noon, Kind::Good, "Q", ""}));
    EXPECT_EQ(readBytes("other"), "someone's file\n");
}

struct MergeCase {
    const char *name;
    std::string first;
    std::string second;
    std::string merged;
};

void PrintTo(const MergeCase &c, std::ostream *os)
{
    *os << c.name;
}

class Merge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(Merge, TakesTheUnionInTimeOrder)
{
    EXPECT_EQ(ReviewLog::merge(GetParam().first, GetParam().second), GetParam().merged);
    // Merging is the same whichever copy comes first, but for lines of the same second.
    EXPECT_EQ(ReviewLog::merge(GetParam().merged, GetParam().merged), GetParam().merged);
}

// Lines found in both copies come out once, as A does in Interleaved. In TornLinesLeftOut the
// second copy ends with a whole record for C but no newline, so it is dropped like the
// half-written time in the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, Merge,
    ::testing::Values(
        MergeCase{"Same", "2026-12-16T12:00:00Z\tgood\tA\n", "2026-12-16T12:00:00Z\tgood\tA\n",
                  "2026-12-16T12:00:00Z\tgood\tA\n"},
        MergeCase{"Interleaved", "2026-12-16T12:00:00Z\tgood\tA\n2026-12-16T12:00:02Z\tgood\tC\n",
                  "2026-12-16T12:00:00Z\tgood\tA\n2026-12-16T12:00:01Z\tagain\tB\n2026-12-16T12:00:03Z\thard\tD\n",
                  "2026-12-16T12:00:00Z\tgood\tA\n2026-12-16T12:00:01Z\tagain\tB\n2026-12-16T12:00:02Z\tgood\tC\n"
                  "2026-12-16T12:00:03Z\thard\tD\n"},
        MergeCase{"TornLinesLeftOut", "2026-12-16T12:00:00Z\tgood\tA\n2026-12-16T12:00:0",
                  "2026-12-16T12:00:01Z\tgood\tB\n2026-12-16T12:00:02Z\tgood\tC",
                  "2026-12-16T12:00:00Z\tgood\tA\n2026-12-16T12:00:01Z\tgood\tB\n"},
        MergeCase{"OneEmpty", "", "2026-12-16T12:00:00Z\tgood\tA\n", "2026-12-16T12:00:00Z\tgood\tA\n"}));

} // namespace
