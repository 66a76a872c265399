// A grade is one line appended and flushed: a process killed while grading (kill -9, a crash)
// loses at most that grade, and the log goes on taking grades afterwards.
#include "storage/FileFaults.h"
#include "study/ReviewLog.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using study::ReviewLog;
using study::ReviewRecord;

namespace {

const char *const LogFile = ".set.dfc.reviews";

ReviewRecord gradeNumber(int number)
{
    return {1'800'000'000 + number, ReviewRecord::Kind::Good, "Q" + std::to_string(number), {}};
}

std::vector<ReviewRecord> readBack()
{
    std::vector<ReviewRecord> records;
    EXPECT_TRUE(ReviewLog(LogFile).read([&](const ReviewRecord &record) { records.push_back(record); }));
    return records;
}

std::vector<ReviewRecord> firstGrades(int count)
{
    std::vector<ReviewRecord> records;
    for (int number = 1; number <= count; ++number)
        records.push_back(gradeNumber(number));
    return records;
}

struct Cut {
    const char *name;
    storage::FileStep step; // the process is killed as the 50th grade comes to this step
    int gradesKept;
};

void PrintTo(const Cut &c, std::ostream *os)
{
    *os << c.name;
}

class KilledWhileGrading : public ::testing::TestWithParam<Cut> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(KilledWhileGrading, LosesAtMostThatGrade)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int seen = 0;
        storage::setFaultHook([&](storage::FileStep step) {
            if (step == GetParam().step && ++seen == 50)
                std::raise(SIGKILL);
            return false;
        });
        const ReviewLog log(LogFile);
        for (int number = 1; number <= 100; ++number)
            log.append(gradeNumber(number));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the grading was not cut off";

    EXPECT_EQ(readBack(), firstGrades(GetParam().gradesKept));
    const std::string bytes = readBytes(LogFile);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\n') << "a torn line was left";
    // The next grade goes on as if nothing had happened.
    ASSERT_TRUE(ReviewLog(LogFile).append(gradeNumber(GetParam().gradesKept + 1)));
    EXPECT_EQ(readBack(), firstGrades(GetParam().gradesKept + 1));
}

INSTANTIATE_TEST_SUITE_P(Steps, KilledWhileGrading,
                         ::testing::Values(Cut{"BeforeTheLogIsOpened", storage::FileStep::OpenForAppend, 49},
                                           Cut{"BeforeTheLineIsWritten", storage::FileStep::WriteRecord, 49},
                                           // Written but not yet flushed: the system still has
                                           // the line, only a power cut could take it.
                                           Cut{"BeforeTheFlush", storage::FileStep::FlushRecord, 50}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// Killed from outside at whatever moment the grading process has reached: the log holds the
// grades in order without a gap, and at most a last line the reader leaves out.
TEST(KilledFromOutside, LeavesEveryGradeBeforeTheLastComplete)
{
    const ScopedWorkingDirectory folder;
    int ready[2] = {-1, -1};
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        const ReviewLog log(LogFile);
        for (int number = 1; number <= 10'000'000; ++number) {
            if (!log.append(gradeNumber(number)))
                ::_exit(1);
            // The parent kills once a hundred grades are in, while the next ones are written.
            if (number == 100) [[maybe_unused]]
                const ssize_t put = ::write(ready[1], "!", 1);
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool reached = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(reached) << "the grading process ended before a hundred grades";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the grading was not cut off";

    const std::vector<ReviewRecord> records = readBack();
    ASSERT_GE(records.size(), 100u);
    EXPECT_EQ(records, firstGrades(static_cast<int>(records.size())));
    // Nothing but the last line can be incomplete.
    const std::string bytes = readBytes(LogFile);
    const std::size_t lastLineEnd = bytes.rfind('\n');
    ASSERT_NE(lastLineEnd, std::string::npos);
    EXPECT_LE(bytes.size() - lastLineEnd - 1, ReviewLog::formatLine(gradeNumber(10'000'000)).size());
    ASSERT_TRUE(ReviewLog(LogFile).append(gradeNumber(static_cast<int>(records.size()) + 1)));
    EXPECT_EQ(readBack(), firstGrades(static_cast<int>(records.size()) + 1));
}

} // namespace
