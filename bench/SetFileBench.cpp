#include "BenchFixture.h"

#include "storage/SetFile.h"
#include "storage/SetReading.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int MillionRecords = 1000000;

void ReadFileInBlocks(benchmark::State &state)
{
    const auto file = setFileOf(MillionRecords);
    for (auto _ : state)
        benchmark::DoNotOptimize(readInBlocks(file));
}
BENCHMARK(ReadFileInBlocks)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void LoadSet(benchmark::State &state)
{
    const auto file = setFileOf(MillionRecords);
    storage::FlashcardSet set;
    set.SetFileName = file.string();
    for (auto _ : state) {
        const storage::ReadBack loaded = storage::loadSet(set);
        if (loaded.records != MillionRecords)
            state.SkipWithError("wrong count");
    }
}
BENCHMARK(LoadSet)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void CopyFile(benchmark::State &state)
{
    const auto file = setFileOf(MillionRecords);
    const auto copy = file.parent_path() / "copy.dfc";
    for (auto _ : state)
        copyInBlocks(file, copy);
}
BENCHMARK(CopyFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void RemoveRecords(benchmark::State &state)
{
    const auto file = setFileOf(MillionRecords);
    // A key that matches nothing: every record is copied and the file stays the same.
    const storage::RecordKey key{std::string("no such question"), std::nullopt};
    for (auto _ : state) {
        if (!storage::removeRecords(file, key))
            state.SkipWithError("rewrite failed");
    }
}
BENCHMARK(RemoveRecords)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The peak memory of a child process that does one rewrite of a set of the given size.
void RemoveRecordsPeakMemory(benchmark::State &state)
{
    const auto file = setFileOf(static_cast<int>(state.range(0)));
    const storage::RecordKey key{std::string("no such question"), std::nullopt};
    long peakKilobytes = 0;
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(storage::removeRecords(file, key) ? 0 : 1);
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        peakKilobytes = usage.ru_maxrss;
    }
    state.counters["peak_rss_kb"] = static_cast<double>(peakKilobytes);
}
BENCHMARK(RemoveRecordsPeakMemory)->Arg(10000)->Arg(MillionRecords)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
