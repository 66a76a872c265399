// Importing 100,000 rows against what any import must do at least: read the source once and
// write the set once.
#include "exchange/CardImport.h"
#include "storage/AppendRecords.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int HundredThousandRows = 100000;

// A tab-separated list of 100,000 word pairs, made once in a folder of its own.
const fs::path &sourceFile()
{
    static const fs::path file = [] {
        const fs::path folder = fs::temp_directory_path() / "mnemoria-import-bench";
        fs::create_directories(folder);
        const fs::path source = folder / "words.txt";
        std::ofstream out(source, std::ios::binary);
        for (int row = 0; row < HundredThousandRows; ++row)
            out << "question number " << row << "\tanswer number " << row << ", with some words\n";
        return source;
    }();
    return file;
}

fs::path setFile()
{
    return sourceFile().parent_path() / "words.dfc";
}

void ReadSourceAndWriteSetOnce(benchmark::State &state)
{
    // The records as the import writes them, made beforehand: only the reading and the
    // writing are timed.
    std::vector<storage::Record> records(HundredThousandRows);
    for (int row = 0; row < HundredThousandRows; ++row) {
        records[static_cast<std::size_t>(row)].sideA.text = "question number " + std::to_string(row);
        records[static_cast<std::size_t>(row)].sideB.text =
            "answer number " + std::to_string(row) + ", with some words";
    }
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(setFile());
        state.ResumeTiming();
        std::ifstream in(sourceFile(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        benchmark::DoNotOptimize(bytes.data());
        if (!storage::appendRecords(setFile(), records).written())
            state.SkipWithError("write failed");
    }
}
BENCHMARK(ReadSourceAndWriteSetOnce)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ImportHundredThousandRows(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(setFile());
        state.ResumeTiming();
        exchange::ImportRequest request;
        request.source = sourceFile();
        request.set = setFile();
        const exchange::ImportResult result = exchange::importCards(request);
        if (!result.done() || result.counts.imported != HundredThousandRows)
            state.SkipWithError("import failed");
    }
}
BENCHMARK(ImportHundredThousandRows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
