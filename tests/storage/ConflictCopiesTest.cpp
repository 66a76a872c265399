// Conflict copies are known by the names the sync tools give them, for any set name, and only
// ordinary files beside the set count.
#include "storage/ConflictCopies.h"

#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Conflict copies are tested in two stages. A table of set name, candidate name and expected
// answer exercises the name check alone, without touching the disk. A second test fills a folder
// with entries whose names mostly look right but whose kind, size or set differs, and checks which
// ones the search returns, in what order, and which it marks as too large.
struct NameCase {
    const char *set;
    const char *candidate;
    bool isCopy;
};

// GoogleTest finds this through the type's namespace and prints it for a failing case; the
// instances are only numbered, so this text tells which pair of names failed.
void PrintTo(const NameCase &c, std::ostream *out)
{
    *out << c.set << " / " << c.candidate;
}

class ConflictCopyNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ConflictCopyNameTest, IsKnownByItsName)
{
    EXPECT_EQ(storage::isConflictCopyName(GetParam().set, GetParam().candidate), GetParam().isCopy);
}

// Most refused names are one step away from an accepted one: a date of seven digits, nothing after
// the last hyphen, a missing bracket, another extension. The set's own name must match literally.
// If it were read as a pattern, the dot in "a.b+c" would let "aXb+c" through, and "b+" would let
// "a.bbc" through.
INSTANTIATE_TEST_SUITE_P(
    Names, ConflictCopyNameTest,
    ::testing::Values(
        // Syncthing.
        NameCase{"set.dfc", "set.sync-conflict-20261216-101112-ABCDEF7.dfc", true},
        NameCase{"set.dfc", "set.sync-conflict-2026121-101112-ABCDEF7.dfc", false},
        NameCase{"set.dfc", "set.sync-conflict-20261216-101112-.dfc", false},
        NameCase{"set.dfc", "other.sync-conflict-20261216-101112-ABCDEF7.dfc", false},
        NameCase{"set.dfc", "set.sync-conflict-20261216-101112-ABCDEF7.txt", false},
        // Dropbox.
        NameCase{"set.dfc", "set (conflicted copy 2026-12-16).dfc", true},
        NameCase{"set.dfc", "set (Anna's conflicted copy 2026-12-16).dfc", true},
        NameCase{"set.dfc", "set (Anna\xE2\x80\x99s conflicted copy 2026-12-16).dfc", true},
        NameCase{"set.dfc", "set (Anna's conflicted copy 2026-12-16 (1)).dfc", true},
        NameCase{"set.dfc", "set (Anna's conflicted copy 2026-12-16) (2).dfc", true},
        NameCase{"set.dfc", "set (conflicted copy 2026-12-16 101112).dfc", true},
        NameCase{"set.dfc", "set (conflicted copy 2026-12-16 10-11-12).dfc", true},
        NameCase{"set.dfc", "set (conflicted copy).dfc", false},
        NameCase{"set.dfc", "set (conflicted copy 2026-12-16.dfc", false},
        NameCase{"set.dfc", "set (copy 2026-12-16).dfc", false},
        // Nextcloud.
        NameCase{"set.dfc", "set (conflict 2026-12-16-10-11-12).dfc", true},
        NameCase{"set.dfc", "set (conflict 2026-12-16).dfc", false},
        // ownCloud.
        NameCase{"set.dfc", "set_conflict-20261216-101112.dfc", true},
        NameCase{"set.dfc", "set_conflict-20261216.dfc", false},
        // The set itself, and names that only begin like it.
        NameCase{"set.dfc", "set.dfc", false}, NameCase{"set.dfc", "settings (conflicted copy 2026-12-16).dfc", false},
        NameCase{"set.dfc", "set.sync-conflict-20261216-101112-ABCDEF7.dfc.tmp", false},
        // Names with the characters of patterns, spaces, brackets, letters beyond ASCII.
        NameCase{"a.b+c (1) [x]*.dfc", "a.b+c (1) [x]*.sync-conflict-20261216-101112-ABCDEF7.dfc", true},
        NameCase{"a.b+c (1) [x]*.dfc", "aXb+c (1) [x]*.sync-conflict-20261216-101112-ABCDEF7.dfc", false},
        NameCase{"a.b+c (1) [x]*.dfc", "a.bbc (1) [x]*.sync-conflict-20261216-101112-ABCDEF7.dfc", false},
        NameCase{"^$|\\?{}.dfc", "^$|\\?{}_conflict-20261216-101112.dfc", true},
        NameCase{"Wörter über.dfc", "Wörter über (Jürgen's conflicted copy 2026-12-16).dfc", true},
        NameCase{"Wörter über.dfc", "Worter uber (conflicted copy 2026-12-16).dfc", false},
        NameCase{"日本語.dfc", "日本語 (conflict 2026-12-16-10-11-12).dfc", true}));

class FindConflictCopiesTest : public ::testing::Test {
protected:
    ScopedWorkingDirectory folder;
};

TEST_F(FindConflictCopiesTest, FindsOrdinaryFilesOnlyAndNamesTheLargeOnes)
{
    writeBytes("set.dfc", records({{"A1", "B1"}}));
    writeBytes("set_conflict-20261216-101112.dfc", records({{"A2", "B2"}}));
    // At 2000 bytes this is over the limit of 1000 passed below; it must still be listed, but
    // marked.
    writeBytes("set (conflicted copy 2026-12-16).dfc", std::string(2000, 'x'));
    writeBytes("other_conflict-20261216-101112.dfc", records({{"A2", "B2"}}));
    fs::create_directory("set (conflict 2026-12-16-10-11-12).dfc");
    // Opening a FIFO for reading can block until a writer appears, so a search that opened each
    // match to look at it could hang here.
    ASSERT_EQ(mkfifo("set.sync-conflict-20261216-101112-FIFOFIF.dfc", 0600), 0);
    // The target is a real copy, so following the link would list the same cards twice.
    fs::create_symlink("set_conflict-20261216-101112.dfc", "set.sync-conflict-20261216-101112-LINKLNK.dfc");
    // A link to itself cannot be resolved: following it ends in an error, which must not stop the
    // search.
    fs::create_symlink("set_conflict-20261216-999999.dfc", "set_conflict-20261216-999999.dfc");

    const std::vector<storage::ConflictCopy> copies = storage::findConflictCopies("set.dfc", 1000);

    // An ASSERT, since the lines below index both entries.
    ASSERT_EQ(copies.size(), 2U);
    // The order is part of the check, though a directory listing promises none: a space sorts
    // before an underscore, so "set (" comes before "set_".
    EXPECT_EQ(copies[0].path.filename(), "set (conflicted copy 2026-12-16).dfc");
    EXPECT_TRUE(copies[0].tooLarge);
    EXPECT_EQ(copies[1].path.filename(), "set_conflict-20261216-101112.dfc");
    EXPECT_FALSE(copies[1].tooLarge);
}

} // namespace
