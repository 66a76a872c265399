#include "BenchFixture.h"
#include "HeapPeak.h"
#include "storage/SetReading.h"
#include "study/ReviewLog.h"
#include "study/ReviewSession.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

// Review Due Cards and grading: the review log read when a set opens, a grade appended and
// flushed, and the memory a log's reading needs.

namespace {

constexpr int HundredThousandCards = 100000;
constexpr int MillionGrades = 1000000;
constexpr std::int64_t Start = 1'767'225'600; // 2026-01-01
constexpr std::int64_t Year = 365 * 86400;

// A log of `grades` grades spread evenly over a year of the set's `cards` questions (the
// questions of setFileOf()), one in nine of them Again; written once per run.
std::filesystem::path logOf(const std::filesystem::path &setFile, int cards, int grades)
{
    const std::filesystem::path log = study::ReviewLog::pathFor(setFile.string());
    if (std::filesystem::exists(log))
        return log;
    std::FILE *out = std::fopen(log.c_str(), "wb");
    for (int i = 0; i < grades; ++i) {
        const study::ReviewRecord record{Start + Year * i / grades,
                                         i % 9 == 0 ? study::ReviewRecord::Kind::Again
                                                    : study::ReviewRecord::Kind::Good,
                                         "Question number " + std::to_string(i % cards + 1) + ", with a comma",
                                         {}};
        const std::string line = study::ReviewLog::formatLine(record) + "\n";
        std::fwrite(line.data(), 1, line.size(), out);
    }
    std::fclose(out);
    return log;
}

// What Review Due Cards cannot do without: the set read, and the log read once.
void OpenSetAndReadLogOnce(benchmark::State &state)
{
    const auto file = setFileOf(HundredThousandCards);
    const auto log = logOf(file, HundredThousandCards, MillionGrades);
    storage::FlashcardSet set;
    set.SetFileName = file.string();
    for (auto _ : state) {
        if (storage::loadSet(set).records != HundredThousandCards)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(readInBlocks(log));
    }
}
BENCHMARK(OpenSetAndReadLogOnce)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The set opened with its log, each card's schedule computed from it, and the cards due
// today put in order, as Study > Review Due Cards on a set opened before: the history comes
// from the snapshot in the cache folder, and only the log's bytes are read again to see that
// it still begins as when the snapshot was made. The first opening, which reads the whole log
// and writes the snapshot, is made before the timing.
void ReviewDueOnHundredThousandCards(benchmark::State &state)
{
    const auto file = setFileOf(HundredThousandCards);
    logOf(file, HundredThousandCards, MillionGrades);
    const std::string cacheFolder = "review-cache";
    study::ReviewSession(study::Fsrs::defaultRetention, 0, cacheFolder).open(file.string());
    storage::FlashcardSet set;
    set.SetFileName = file.string();
    for (auto _ : state) {
        if (storage::loadSet(set).records != HundredThousandCards)
            state.SkipWithError("wrong count");
        study::ReviewSession session(study::Fsrs::defaultRetention, 0, cacheFolder);
        session.open(file.string());
        if (!session.openedFromSnapshot())
            state.SkipWithError("no snapshot");
        std::vector<std::string> questions;
        for (storage::CardCount number = 1; number <= storage::FlashcardSet::SlotCount; ++number)
            questions.push_back(*set.sharedSideA(number));
        if (session.startDue(questions, Start + Year + 86400, 20).cards.empty())
            state.SkipWithError("nothing due");
    }
}
BENCHMARK(ReviewDueOnHundredThousandCards)->Unit(benchmark::kMillisecond)->MinTime(2.0);

study::ReviewRecord aGrade()
{
    return {Start, study::ReviewRecord::Kind::Good, "Question number 12345, with a comma", {}};
}

// One line written to the end of a file and flushed to the disk: the least a grade must cost.
void FlushedAppendOfAGradesBytes(benchmark::State &state)
{
    const std::string path = "flushed-append.txt";
    const std::string bytes = study::ReviewLog::formatLine(aGrade()) + "\n";
    for (auto _ : state) {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor < 0 || ::write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())
            || ::fdatasync(descriptor) != 0)
            state.SkipWithError("not written");
        ::close(descriptor);
    }
    std::filesystem::remove(path);
}
BENCHMARK(FlushedAppendOfAGradesBytes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void AppendGrade(benchmark::State &state)
{
    const study::ReviewLog log(".grades.dfc.reviews");
    const study::ReviewRecord record = aGrade();
    for (auto _ : state)
        if (!log.append(record))
            state.SkipWithError("not written");
    std::filesystem::remove(log.path());
}
BENCHMARK(AppendGrade)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The most heap memory reading a log of a thousand cards needs, beyond what was held before:
// it grows with the cards, not with the grades.
void ReadLogPeakMemory(benchmark::State &state)
{
    const int grades = static_cast<int>(state.range(0));
    const std::filesystem::path setFile = "log-" + std::to_string(grades) + ".dfc";
    logOf(setFile, 1000, grades);
    std::size_t peakBytes = 0;
    for (auto _ : state) {
        HeapPeak::reset();
        {
            study::ReviewSession session;
            session.open(setFile.string());
            if (session.history().cards().size() != 1000)
                state.SkipWithError("wrong number of cards");
            peakBytes = HeapPeak::sinceReset();
        }
    }
    state.counters["peak_heap_kb"] = static_cast<double>(peakBytes) / 1024.0;
}
BENCHMARK(ReadLogPeakMemory)->Arg(10000)->Arg(MillionGrades)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
