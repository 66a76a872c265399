#include "BenchFixture.h"
#include "HeapPeak.h"
#include "storage/SetFile.h"
#include "storage/SetReading.h"

#include <benchmark/benchmark.h>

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
        if (storage::removeRecords(file, key).error)
            state.SkipWithError("rewrite failed");
    }
}
BENCHMARK(RemoveRecords)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The most heap memory one rewrite holds at a time, beyond what was held before it.
void RemoveRecordsPeakMemory(benchmark::State &state)
{
    const auto file = setFileOf(static_cast<int>(state.range(0)));
    const storage::RecordKey key{std::string("no such question"), std::nullopt};
    std::size_t peakBytes = 0;
    for (auto _ : state) {
        HeapPeak::reset();
        if (storage::removeRecords(file, key).error)
            state.SkipWithError("rewrite failed");
        peakBytes = HeapPeak::sinceReset();
    }
    state.counters["peak_heap_kb"] = static_cast<double>(peakBytes) / 1024.0;
}
BENCHMARK(RemoveRecordsPeakMemory)->Arg(10000)->Arg(MillionRecords)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
