#include "BenchFixture.h"
#include "HeapPeak.h"
#include "storage/SetFile.h"
#include "storage/SetReading.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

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

// A rewrite that finds nothing to drop leaves the file as it is, so each one measured drops
// one extra card, put back at the end beforehand: every other record is copied.
const storage::RecordKey ExtraCard{std::string("extra card"), std::nullopt};

void putBackExtraCard(const std::filesystem::path &file)
{
    std::FILE *out = std::fopen(file.c_str(), "ab");
    std::fputs("\"extra card\",\"dropped by the rewrite\"\r\n", out);
    std::fclose(out);
}

void RemoveRecords(benchmark::State &state)
{
    const auto file = setFileOf(MillionRecords);
    for (auto _ : state) {
        state.PauseTiming();
        putBackExtraCard(file);
        state.ResumeTiming();
        if (storage::removeRecords(file, ExtraCard).removed != 1)
            state.SkipWithError("rewrite failed");
    }
}
BENCHMARK(RemoveRecords)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The most heap memory one rewrite holds at a time, beyond what was held before it.
void RemoveRecordsPeakMemory(benchmark::State &state)
{
    const auto file = setFileOf(static_cast<int>(state.range(0)));
    std::size_t peakBytes = 0;
    for (auto _ : state) {
        putBackExtraCard(file);
        HeapPeak::reset();
        if (storage::removeRecords(file, ExtraCard).removed != 1)
            state.SkipWithError("rewrite failed");
        peakBytes = HeapPeak::sinceReset();
    }
    state.counters["peak_heap_kb"] = static_cast<double>(peakBytes) / 1024.0;
}
BENCHMARK(RemoveRecordsPeakMemory)->Arg(10000)->Arg(MillionRecords)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
