// Feeds arbitrary bytes, cut in two, to merging a sync tool's conflict copy (the second part)
// into its set (the first part): planning and merging never crash, hang or leak, and the set
// afterwards reads every record it read before, in the same pairs (recoded when the merge
// converted it to UTF-8), followed by exactly the cards the plan added, as the writer stores them.
#include "exchange/ConflictMerge.h"
#include "exchange/TextEncoding.h"
#include "storage/ReadingCheck.h"
#include "storage/RecordWriter.h"
#include "storage/SetEncoding.h"
#include "storage/SetFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path &scratchFolder()
{
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "mnemoria-merge-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

void writeFile(const fs::path &file, std::string_view bytes)
{
    std::FILE *out = std::fopen(file.c_str(), "wb");
    if (!out || (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
        || std::fclose(out) != 0)
        std::abort();
}

using Texts = std::vector<std::pair<std::string, std::string>>;

// Without the records at the end whose sides are both empty: what blank lines at the end of a
// file read as, which an append drops.
Texts trimmed(Texts texts)
{
    while (!texts.empty() && texts.back().first.empty() && texts.back().second.empty())
        texts.pop_back();
    return texts;
}

// The texts of every record, trimmed or not.
Texts textsOf(const fs::path &file, bool trim = true)
{
    Texts texts;
    storage::readRecords(file, [&](const storage::Record &record) {
        texts.emplace_back(record.sideA.text, record.sideB.text);
        return true;
    });
    return trim ? trimmed(std::move(texts)) : texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte says where the set ends and the copy begins.
    const std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::size_t cut = rest.empty() ? 0 : data[0] % (rest.size() + 1);
    const fs::path set = scratchFolder() / "set.dfc";
    const fs::path copy = scratchFolder() / "set.sync-conflict-20261216-101112-ABCDEF7.dfc";
    writeFile(set, rest.substr(0, cut));
    writeFile(copy, rest.substr(cut));

    const bool wasUtf8 = storage::isUtf8(storage::detectEncoding(set));
    Texts before = textsOf(set);
    const std::optional<exchange::SetQuestions> asked = exchange::questionsOf(set);
    // A set with a NUL byte near its start is no set: it is refused unread, and nothing else is.
    const bool binarySet = rest.substr(0, std::min(cut, storage::KindLookedAt)).find('\0') != std::string_view::npos;
    if (asked.has_value() == binarySet)
        std::abort();
    if (binarySet)
        return 0;
    const exchange::MergeReading reading = exchange::planMerge(set, copy, *asked);
    if (!reading.plan)
        return 0;
    const exchange::MergePlan &plan = *reading.plan;
    const storage::AppendRecordsOutcome merged = exchange::mergeInto(set, plan, exchange::ConflictChoice::KeepBoth);
    if (!merged.written())
        std::abort();

    if (plan.convertSet && !wasUtf8) {
        for (auto &[sideA, sideB] : before) {
            sideA = exchange::windows1252ToUtf8(sideA);
            sideB = exchange::windows1252ToUtf8(sideB);
        }
    }
    Texts added;
    for (const std::vector<storage::Record> *cards : {&plan.added, &plan.conflicting})
        for (const storage::Record &card : *cards)
            // The writer stores a double quote as two apostrophes, as it stores a typed one.
            added.emplace_back(storage::substituteQuotes(card.sideA.text), storage::substituteQuotes(card.sideB.text));
    Texts after = textsOf(set, false);
    if (after.size() < added.size() || !std::equal(added.begin(), added.end(), after.end() - std::ssize(added)))
        std::abort();
    after.resize(after.size() - added.size());
    if (trimmed(std::move(after)) != before)
        std::abort();
    fs::remove(set);
    fs::remove(copy);
    return 0;
}
