// Imports that meet another writer or end half way: two imports of the same rows at once add
// each card once and report their true counts; an import into a new set killed at any step
// leaves the whole set or none; an empty set takes the encoding its first cards need.
#include "exchange/CardImport.h"
#include "storage/FileFaults.h"
#include "storage/SetFile.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace exchange;

namespace {

constexpr int Rows = 300;

// Rows "A1<TAB>B1" ... as a source of cards, and the stored form of the same cards.
std::string sourceRows(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "A" + std::to_string(i) + "\tB" + std::to_string(i) + "\n";
    return text;
}

ImportResult importInto(const std::string &source, const std::string &set)
{
    ImportRequest request;
    request.source = source;
    request.set = set;
    return importCards(request);
}

// The other import runs as the first one reaches the step: the moment another copy of the
// program could slip in.
struct Meeting {
    const char *name;
    bool setExists;
    storage::FileStep step;
};

void PrintTo(const Meeting &m, std::ostream *os)
{
    *os << m.name;
}

class TwoImportsAtOnce : public ::testing::TestWithParam<Meeting> {
protected:
    void TearDown() override { storage::setFaultHook({}); }
    ScopedWorkingDirectory folder;
};

TEST_P(TwoImportsAtOnce, AddEachCardOnceAndCountTruly)
{
    writeBytes("cards.txt", sourceRows(Rows));
    const std::string before = GetParam().setExists ? records({{"a1", "kept"}}) : std::string();
    if (GetParam().setExists)
        writeBytes("set.dfc", before);
    std::optional<ImportResult> other;
    storage::setFaultHook([&](storage::FileStep step) {
        if (step == GetParam().step && !other) {
            other.emplace(); // the other import's own steps pass
            *other = importInto("cards.txt", "set.dfc");
        }
        return false;
    });
    const ImportResult first = importInto("cards.txt", "set.dfc");
    storage::setFaultHook({});
    ASSERT_TRUE(other) << "the other import never ran";
    ASSERT_TRUE(first.done()) << describe(first.error);
    ASSERT_TRUE(other->done()) << describe(other->error);

    const std::size_t inSetBefore = GetParam().setExists ? 1 : 0;
    std::string expected = before;
    for (int i = 1 + static_cast<int>(inSetBefore); i <= Rows; ++i)
        expected += records({{"A" + std::to_string(i), "B" + std::to_string(i)}});
    EXPECT_EQ(readBytes("set.dfc"), expected);
    // The other import came first: it added the cards, and the first one found every card there.
    EXPECT_EQ(other->counts.imported, Rows - inSetBefore);
    EXPECT_EQ(first.counts.imported, 0u);
    EXPECT_EQ(first.counts.duplicates, static_cast<std::size_t>(Rows));
    EXPECT_FALSE(first.createdSet);
    EXPECT_EQ(other->createdSet, !GetParam().setExists);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"cards.txt", "set.dfc"}));
}

INSTANTIATE_TEST_SUITE_P(Moments, TwoImportsAtOnce,
                         ::testing::Values(Meeting{"IntoASetBeforeItIsLocked", true, storage::FileStep::LockSetFile},
                                           Meeting{"IntoANewSetBeforeItIsBuilt", false, storage::FileStep::CreateTemp},
                                           Meeting{"IntoANewSetBeforeItTakesItsName", false,
                                                   storage::FileStep::ReplaceSetFile}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Two processes import the same rows at the same time, again and again: whatever the order in
// which their steps fall, the set holds each card once and their counts add up.
TEST(TwoImportProcesses, AddEachCardOnceWhateverTheOrder)
{
    ScopedWorkingDirectory folder;
    writeBytes("cards.txt", sourceRows(Rows));
    for (const bool setExists : {false, true}) {
        for (int round = 0; round < 5; ++round) {
            fs::remove("set.dfc");
            if (setExists)
                writeBytes("set.dfc", "");
            std::vector<pid_t> children;
            for (int child = 0; child < 2; ++child) {
                const pid_t pid = ::fork();
                if (pid == 0) {
                    const ImportResult result = importInto("cards.txt", "set.dfc");
                    std::ofstream("counts" + std::to_string(child))
                        << result.done() << ' ' << result.counts.imported << ' ' << result.counts.duplicates;
                    ::_exit(0);
                }
                children.push_back(pid);
            }
            for (const pid_t pid : children) {
                int status = 0;
                ::waitpid(pid, &status, 0);
                ASSERT_TRUE(WIFEXITED(status));
            }
            std::size_t imported = 0;
            std::size_t duplicates = 0;
            for (int child = 0; child < 2; ++child) {
                std::ifstream in("counts" + std::to_string(child));
                bool done = false;
                std::size_t added = 0;
                std::size_t skipped = 0;
                in >> done >> added >> skipped;
                EXPECT_TRUE(done) << "import " << child << " failed";
                imported += added;
                duplicates += skipped;
            }
            EXPECT_EQ(readBytes("set.dfc"), numberedRecords(Rows)) << (setExists ? "existing" : "new");
            EXPECT_EQ(imported, static_cast<std::size_t>(Rows));
            EXPECT_EQ(duplicates, static_cast<std::size_t>(Rows));
        }
    }
}

// An import into a new set killed at each step of making it: afterwards the set is missing or
// whole, never empty or half written, and the same import run again adds every card.
struct Cut {
    const char *name;
    storage::FileStep step;
    int occurrence;
};

void PrintTo(const Cut &c, std::ostream *os)
{
    *os << c.name;
}

class KilledImportIntoANewSet : public ::testing::TestWithParam<Cut> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(KilledImportIntoANewSet, LeavesTheWholeSetOrNone)
{
    // Cards that need UTF-8: the new set starts with the mark, which alone is no set either.
    std::string source;
    std::string whole = "\xEF\xBB\xBF";
    for (int i = 1; i <= 20000; ++i) {
        source += "\xD0\x96" + std::to_string(i) + "\tB\n";
        whole += records({{"\xD0\x96" + std::to_string(i), "B"}});
    }
    writeBytes("cards.txt", source);
    const pid_t child = ::fork();
    if (child == 0) {
        int seen = 0;
        storage::setFaultHook([&](storage::FileStep step) {
            if (step == GetParam().step && ++seen == GetParam().occurrence)
                std::raise(SIGKILL);
            return false;
        });
        importInto("cards.txt", "set.dfc");
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the import was not cut off";

    if (fs::exists("set.dfc")) {
        EXPECT_EQ(readBytes("set.dfc"), whole);
    }
    for (const std::string &name : namesIn("."))
        EXPECT_TRUE(name == "set.dfc" || name == "cards.txt" || storage::isRewriteTemp(name)) << name;
    const ImportResult again = importInto("cards.txt", "set.dfc");
    ASSERT_TRUE(again.done()) << describe(again.error);
    EXPECT_EQ(again.counts.imported + again.counts.duplicates, 20000u);
    EXPECT_EQ(readBytes("set.dfc"), whole);
}

INSTANTIATE_TEST_SUITE_P(Steps, KilledImportIntoANewSet,
                         ::testing::Values(Cut{"BeforeTheTemporaryFile", storage::FileStep::CreateTemp, 1},
                                           Cut{"BeforeTheFirstBytes", storage::FileStep::WriteTemp, 1},
                                           Cut{"HalfwayThroughTheCards", storage::FileStep::WriteTemp, 3},
                                           Cut{"BeforeTheFlush", storage::FileStep::FlushTemp, 1},
                                           Cut{"BeforeTheName", storage::FileStep::ReplaceSetFile, 1},
                                           Cut{"BeforeTheFolderFlush", storage::FileStep::FlushFolder, 1}),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

// A file of no bytes has no encoding yet: its first cards choose it, without a question. A file
// of the byte order mark alone is UTF-8.
struct EmptySetCase {
    const char *name;
    std::string setBefore;
    std::string source;
    std::string setAfter;
};

void PrintTo(const EmptySetCase &c, std::ostream *os)
{
    *os << c.name;
}

class ImportIntoAnEmptySet : public ::testing::TestWithParam<EmptySetCase> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(ImportIntoAnEmptySet, TakesTheEncodingItsCardsNeed)
{
    writeBytes("set.dfc", GetParam().setBefore);
    writeBytes("cards.txt", GetParam().source);
    bool asked = false;
    ImportRequest request;
    request.source = "cards.txt";
    request.set = "set.dfc";
    request.convertSetToUtf8 = [&asked](std::size_t) { return asked = true; };
    const ImportResult result = importCards(request);
    ASSERT_TRUE(result.done()) << describe(result.error);
    EXPECT_FALSE(asked);
    EXPECT_EQ(result.counts.imported, 2u);
    EXPECT_EQ(result.counts.unstorable, 0u);
    EXPECT_EQ(readBytes("set.dfc"), GetParam().setAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ImportIntoAnEmptySet,
    ::testing::Values(EmptySetCase{"NoBytesAndCardsBeyondTheCodePage", "", "\xD0\x96\tzh\ncaf\xC3\xA9\tcoffee\n",
                                   "\xEF\xBB\xBF" + records({{"\xD0\x96", "zh"}, {"caf\xC3\xA9", "coffee"}})},
                      EmptySetCase{"NoBytesAndCardsOfTheCodePage", "", "caf\xC3\xA9\tcoffee\nb\tc\n",
                                   records({{"caf\xE9", "coffee"}, {"b", "c"}})},
                      EmptySetCase{"TheMarkAloneIsUtf8", "\xEF\xBB\xBF", "caf\xC3\xA9\tcoffee\n\xD0\x96\tzh\n",
                                   "\xEF\xBB\xBF" + records({{"caf\xC3\xA9", "coffee"}, {"\xD0\x96", "zh"}})}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

} // namespace
