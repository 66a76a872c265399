#include "storage/FileFaults.h"
#include "storage/SetFile.h"
#include "storage/SetRewrite.h"
#include "support/FileBytes.h"
#include "support/KilledAtStep.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/wait.h>
#include <vector>

using namespace storage;

namespace {

struct Cut {
    const char *name;
    FileStep step;  // the process is killed as this step begins
    int occurrence; // ... the n-th time it begins
};

void PrintTo(const Cut &c, std::ostream *os)
{
    *os << c.name;
}

class CrashDuringRewrite : public ::testing::TestWithParam<Cut> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(CrashDuringRewrite, LeavesTheOldSetOrTheNewOneComplete)
{
    std::string before;
    std::string after;
    for (int i = 1; i <= 20000; ++i) {
        const std::string card = records({{"Q" + std::to_string(i), "A" + std::to_string(i)}});
        before += card;
        if (i != 10000)
            after += card;
    }
    writeBytes("set.dfc", before);

    const int status = killedAt(GetParam().step, GetParam().occurrence, [] {
        removeRecords("set.dfc", RecordKey{std::string("Q10000"), std::nullopt});
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "the rewrite was not cut off";

    ASSERT_TRUE(exists("set.dfc"));
    const std::string left = readBytes("set.dfc");
    EXPECT_TRUE(left == before || left == after) << "set file of " << left.size() << " bytes is neither";
    // What the crash left beside the set is a temporary file, never a set, and it does not
    // stand in the way of the next rewrite, which removes it: no process holds it any more.
    for (const std::string &name : namesIn("."))
        EXPECT_TRUE(name == "set.dfc" || (isRewriteTemp(name) && !name.ends_with(".dfc"))) << name;
    EXPECT_EQ(removeRecords("set.dfc", RecordKey{std::string("Q1"), std::nullopt}).removed, 1u);
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"set.dfc"}));
}

// An edit is one rewrite: killed anywhere, the set holds the card once, old or new, never
// both versions and never neither.
TEST_P(CrashDuringRewrite, OfAnEditLeavesTheCardOnceOldOrNew)
{
    std::string before;
    std::string after;
    for (int i = 1; i <= 20000; ++i) {
        const std::string card = records({{"Q" + std::to_string(i), "A" + std::to_string(i)}});
        before += card;
        if (i != 10000)
            after += card;
    }
    after += records({{"Q10000", "edited"}});
    writeBytes("set.dfc", before);

    const int status = killedAt(GetParam().step, GetParam().occurrence, [] {
        rewriteRecords("set.dfc", RecordSelection{RecordKey{std::string("Q10000"), std::string("A10000")}, 10000},
                       {{"Q10000", "edited"}});
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "the edit was not cut off";
    const std::string left = readBytes("set.dfc");
    EXPECT_TRUE(left == before || left == after) << "set file of " << left.size() << " bytes is neither";
}

INSTANTIATE_TEST_SUITE_P(Steps, CrashDuringRewrite,
                         ::testing::Values(Cut{"WhileTakingTheLock", FileStep::LockSetFile, 1},
                                           Cut{"BeforeTempIsCreated", FileStep::CreateTemp, 1},
                                           Cut{"AfterTheFirstBlock", FileStep::WriteTemp, 2},
                                           Cut{"HalfwayThroughTheCopy", FileStep::WriteTemp, 3},
                                           Cut{"BeforeThePermissionsAreCopied", FileStep::CopyPermissions, 1},
                                           Cut{"BeforeTheFlush", FileStep::FlushTemp, 1},
                                           Cut{"BeforeTheReplace", FileStep::ReplaceSetFile, 1}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
