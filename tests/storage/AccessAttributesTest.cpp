// A rewrite gives the new set file everything that decides who may use it: its access control
// list and user.* attributes (without the list's mask creeping into the group bits), and its
// mode with the set-user-ID, set-group-ID and sticky bits.
#include "storage/FileFaults.h"
#include "storage/SetFile.h"
#include "support/FileAttributes.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace fs = std::filesystem;
using namespace storage;

namespace {

// These tests put attributes, an access control list or special mode bits on a three-card set, ask
// for the second card to be removed, and read both the bytes and the metadata back. Checking the
// bytes as well shows that the metadata outlived a real change and not a removal that did nothing.
// One test makes the copying of attributes fail and expects the set untouched.
const RecordKey DropA2{std::string("A2"), std::nullopt};
const std::string ThreeCards = records({{"A1", "B1"}, {"A2", "B2"}, {"A3", "B3"}});
const std::string WithoutA2 = records({{"A1", "B1"}, {"A3", "B3"}});

class RewriteKeepsAttributes : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeBytes("set.dfc", ThreeCards);
        // Only an errno that means "not supported" skips; after another failure the tests run and
        // their own assertions report it. The probe is removed again because one test compares the
        // complete attribute list.
        if (!setAttribute("set.dfc", "user.mnemoria-test", "probe") && (errno == ENOTSUP || errno == EOPNOTSUPP))
            GTEST_SKIP() << "the test folder's file system " << folder.path() << " keeps no user.* attributes";
        ::removexattr("set.dfc", "user.mnemoria-test");
    }
    // Runs even when an ASSERT has left the test body early, so a failing step set by one test
    // does not reach the next.
    void TearDown() override { setFaultHook({}); }

    ScopedWorkingDirectory folder;
};

TEST_F(RewriteKeepsAttributes, UserAttributesStayWithTheirValues)
{
    ASSERT_TRUE(setAttribute("set.dfc", "user.origin", "imported from the course pack"));
    ASSERT_TRUE(setAttribute("set.dfc", "user.empty", ""));
    // The length is given because a view built from the pointer alone would end at the leading
    // zero byte and be empty.
    ASSERT_TRUE(setAttribute("set.dfc", "user.binary", std::string_view("\0\xff\r\n", 4)));
    const Attributes before = attributesOf("set.dfc");

    EXPECT_EQ(removeRecords("set.dfc", DropA2).removed, 1u);

    EXPECT_EQ(readBytes("set.dfc"), WithoutA2);
    EXPECT_EQ(attributesOf("set.dfc"), before);
}

TEST_F(RewriteKeepsAttributes, TheAccessControlListStaysAndItsMaskStaysOutOfTheGroupBits)
{
    ASSERT_EQ(::chmod("set.dfc", 0640), 0);
    // Another user may read and write; the owning group may only read, under a mask that
    // allows writing: the group bits of the mode show the mask.
    const std::string list = accessControlList(
        {{UserObj, 6, NoId}, {User, 6, 4242}, {GroupObj, 4, NoId}, {Mask, 6, NoId}, {Other, 0, NoId}});
    if (!setAttribute("set.dfc", "system.posix_acl_access", list))
        GTEST_SKIP() << "the test folder's file system keeps no access control lists";
    // With a list present the group bits show the mask, 6, and not the owning group's 4, so 0640
    // now reads as 0660.
    ASSERT_EQ(modeOf("set.dfc"), 0660u);
    const Attributes before = attributesOf("set.dfc");

    EXPECT_EQ(removeRecords("set.dfc", DropA2).removed, 1u);

    EXPECT_EQ(readBytes("set.dfc"), WithoutA2);
    // The mode alone cannot show the mistake: a group entry raised from 4 to 6 would still read as
    // 0660.
    EXPECT_EQ(attributesOf("set.dfc"), before) << "the access control list changed";
    EXPECT_EQ(modeOf("set.dfc"), 0660u);
}

TEST_F(RewriteKeepsAttributes, AnAttributeTheNewFileRefusesLeavesTheSetAsItWas)
{
    ASSERT_TRUE(setAttribute("set.dfc", "user.origin", "imported"));
    setFaultHook([](FileStep step) { return step == FileStep::CopyAttributes; });

    const RemoveOutcome outcome = removeRecords("set.dfc", DropA2);

    EXPECT_TRUE(outcome.error);
    EXPECT_EQ(outcome.removed, 0u);
    EXPECT_EQ(readBytes("set.dfc"), ThreeCards);
    EXPECT_EQ(attributesOf("set.dfc"), (Attributes{{"user.origin", "imported"}}));
    // The half-made new file must be gone too, not just left unused.
    EXPECT_EQ(namesIn("."), (std::vector<std::string>{"set.dfc"}));
}

class RewriteKeepsTheSpecialModeBits : public ::testing::TestWithParam<mode_t> {
protected:
    ScopedWorkingDirectory folder;
};

TEST_P(RewriteKeepsTheSpecialModeBits, AllTwelveBitsStayAsTheyWere)
{
    writeBytes("set.dfc", ThreeCards);
    ASSERT_EQ(::chmod("set.dfc", GetParam()), 0);
    // chmod can return 0 and still drop the set-group-ID bit when the process is not in the file's
    // group, so the mode is read back.
    if (modeOf("set.dfc") != GetParam())
        GTEST_SKIP() << "the system does not let this process give a file these bits";

    EXPECT_EQ(removeRecords("set.dfc", DropA2).removed, 1u);

    EXPECT_EQ(readBytes("set.dfc"), WithoutA2);
    EXPECT_EQ(modeOf("set.dfc"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modes, RewriteKeepsTheSpecialModeBits,
                         ::testing::Values(02664, 01644, 04755, 06750, 03660, 07777), [](const auto &paramInfo) {
                             // Printed in octal without a prefix, so 02664 gives "Mode02664",
                             // which is unique and has only characters that a test name may hold.
                             std::ostringstream name;
                             name << "Mode0" << std::oct << paramInfo.param;
                             return name.str();
                         });

} // namespace
