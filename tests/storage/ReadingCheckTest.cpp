// A file is looked at for its size and kind before it is read whole: one that is no set is
// refused at once, and the reading that opens a set says why. The large files here are sparse
// (truncate), so no test writes gigabytes.
#include "storage/ReadingCheck.h"

#include "storage/FileFaults.h"
#include "storage/FlashcardSet.h"
#include "storage/SetReading.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unistd.h>

using namespace storage;

namespace {

struct FileKind {
    const char *name;
    std::string start;
    off_t size; // the file is made this large (sparse) after its start; 0: the start alone
    std::optional<Failure> refusal;
};

void PrintTo(const FileKind &c, std::ostream *os)
{
    *os << c.name;
}

class LookBeforeReading : public ::testing::TestWithParam<FileKind> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(LookBeforeReading, RefusesWhatIsNoSet)
{
    writeBytes("set.dfc", GetParam().start);
    if (GetParam().size > 0) {
        ASSERT_EQ(::truncate("set.dfc", GetParam().size), 0);
    }
    const std::optional<FileError> refusal = refusalBeforeReading(std::filesystem::path("set.dfc"));
    EXPECT_EQ(refusal ? std::optional(refusal->reason) : std::nullopt, GetParam().refusal);

    // Opening reads nothing of a file refused (the reader is never opened on it), and says why.
    FlashcardSet set;
    set.SetFileName = "set.dfc";
    bool readerOpened = false;
    setFaultHook([&readerOpened](FileStep step) {
        readerOpened = readerOpened || step == FileStep::OpenForReading;
        return false;
    });
    const ReadBack read = loadSet(set);
    setFaultHook({});
    EXPECT_EQ(readerOpened, !GetParam().refusal.has_value());
    if (GetParam().refusal) {
        EXPECT_EQ(read.records, 0u);
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->reason, *GetParam().refusal);
    } else {
        EXPECT_FALSE(read.error);
    }
}

constexpr off_t Largest = static_cast<off_t>(LargestReadableFile);

INSTANTIATE_TEST_SUITE_P(
    Files, LookBeforeReading,
    ::testing::Values(
        FileKind{"AnOrdinarySet", records({{"A1", "B1"}}), 0, std::nullopt},
        FileKind{"AnEmptySet", "", 0, std::nullopt}, FileKind{"TheMarkAlone", "\xEF\xBB\xBF", 0, std::nullopt},
        FileKind{"ASideOfFiftyMegabytes", "\"" + std::string(50 * 1024 * 1024, 'w') + "\",\"b\"\r\n", 0, std::nullopt},
        FileKind{"TwoGigabytes", records({{"A1", "B1"}}), off_t{2} * 1024 * 1024 * 1024, Failure::TooLarge},
        FileKind{"OneByteOverTheLimit", records({{"A1", "B1"}}), Largest + 1, Failure::TooLarge},
        FileKind{"AProgram",
                 std::string("\x7F"
                             "ELF\x02\x01\x01\0",
                             8)
                     + records({{"A1", "B1"}}),
                 0, Failure::NotText},
        FileKind{"ANulInTheFirstBlock", records({{"A1", "B1"}}) + std::string(1, '\0') + records({{"A2", "B2"}}), 0,
                 Failure::NotText}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

} // namespace
