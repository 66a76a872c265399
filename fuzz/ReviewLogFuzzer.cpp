// Feeds arbitrary bytes to the review log reader, replays them into a history and plans a
// session from it, and checks that nothing crashes, hangs or leaks, that a line the reader
// takes is written back as the same record, that the bytes after the last line end (a torn
// record) never change what the lines before it give, and that merging the log with itself
// gives every record once. The same bytes serve as a cached snapshot of the history, as they
// are and behind a valid header and checksum: reading them never crashes, and a history begun
// from one is the history of the whole log.
#include "study/Fsrs.h"
#include "study/PrefixHash.h"
#include "study/ReviewHistory.h"
#include "study/ReviewLog.h"
#include "study/ReviewQueue.h"
#include "study/ReviewSnapshot.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path &scratchLog()
{
    static const fs::path log = [] {
        std::string pattern = (fs::temp_directory_path() / "mnemoria-log-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return fs::path(pattern) / "log";
    }();
    return log;
}

std::vector<study::ReviewRecord> readLog(const std::string &bytes)
{
    std::FILE *file = std::fopen(scratchLog().c_str(), "wb");
    if (!file)
        std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        std::abort();
    std::fclose(file);
    std::vector<study::ReviewRecord> records;
    if (!study::ReviewLog(scratchLog().string()).read([&](const study::ReviewRecord &record) {
            records.push_back(record);
        }))
        std::abort();
    return records;
}

// A history begun from the snapshot in these bytes, where it fits the log, must be the one
// the whole log gives.
void checkSnapshot(const std::string &bytes, const study::Fsrs &scheduler, const study::ReviewHistory &whole)
{
    std::optional<study::ReviewSnapshot> snapshot =
        study::ReviewSnapshot::decode(std::make_shared<const std::string>(bytes), scheduler, 3600);
    study::ReviewHistory resumed(scheduler, 3600);
    const auto reading =
        resumed.load(study::ReviewLog(scratchLog().string()), snapshot ? snapshot->log : study::LogPrefix{},
                     snapshot ? std::move(snapshot->state) : study::ReviewHistory::State{});
    if (!reading || !(resumed.state() == whole.state()))
        std::abort();
}

// The bytes after the header of a snapshot made with this scheduler and offset, and its
// checksum after them: what the decoder reads past its first checks. The header is the magic
// word (16 bytes), the version (4), the retention (8), the weights' count (4) and weights
// (21 x 8) and the offset (8).
std::string withHeaderAndChecksum(const std::string &body, const study::Fsrs &scheduler)
{
    constexpr std::size_t headerSize = 16 + 4 + 8 + 4 + 21 * 8 + 8;
    std::string bytes = study::ReviewSnapshot::encode({}, {}, scheduler, 3600).substr(0, headerSize) + body;
    std::uint64_t checksum = study::PrefixHash::of(bytes);
    for (int i = 0; i < 8; ++i, checksum >>= 8U)
        bytes += static_cast<char>(checksum & 0xFFU);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const std::vector<study::ReviewRecord> records = readLog(bytes);

    for (const study::ReviewRecord &record : records)
        if (study::ReviewLog::parseLine(study::ReviewLog::formatLine(record)) != record)
            std::abort();

    // What follows the last line end is torn: the same bytes cut there read alike.
    const std::size_t lastEnd = bytes.rfind('\n');
    const std::string complete = lastEnd == std::string::npos ? std::string() : bytes.substr(0, lastEnd + 1);
    if (readLog(complete) != records)
        std::abort();

    const std::string merged = study::ReviewLog::merge(bytes, bytes);
    if (study::ReviewLog::merge(merged, merged) != merged)
        std::abort();

    const study::Fsrs scheduler;
    study::ReviewHistory history(scheduler, 3600);
    std::vector<std::string> questions;
    for (const study::ReviewRecord &record : records) {
        history.apply(record);
        questions.push_back(record.question);
    }
    checkSnapshot(bytes, scheduler, history);
    checkSnapshot(withHeaderAndChecksum(bytes, scheduler), scheduler, history);
    static_cast<void>(study::ReviewSnapshot::load(scratchLog().string(), scheduler, 3600));

    const std::int64_t today = records.empty() ? 0 : history.dayOf(records.back().time);
    const study::ReviewPlan plan = study::planReview(questions, history, today, 20);
    for (const std::size_t card : plan.cards)
        if (card >= questions.size())
            std::abort();
    static_cast<void>(study::missedCards(questions, history));
    static_cast<void>(study::progressFigures(questions, history, today));
    return 0;
}
