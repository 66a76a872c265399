/*
 * Moves the working folder to the folder part of a path and checks both the returned success and
 * where the process ends up. The working folder belongs to the whole process, so the tests work
 * inside a ScopedWorkingDirectory. A path whose folder cannot be entered must leave the process
 * where it was.
 */
#include "platform/WorkingFolder.h"

#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct FolderCase {
    const char *name;
    std::string path;  // {dir} is the test's own folder, where the test starts
    bool entered;      // whether the folder could be entered
    std::string after; // the working folder afterwards, under {dir}
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages.
void PrintTo(const FolderCase &c, std::ostream *os)
{
    *os << c.name;
}

class EnterFolderOf : public ::testing::TestWithParam<FolderCase> {};

TEST_P(EnterFolderOf, MovesToTheFolderOfThePathOrStays)
{
    ScopedWorkingDirectory folder;
    fs::create_directories("sets/old");
    // No file exists directly in sets, so the rows ending there show that the folder alone
    // matters.
    writeBytes("sets/old/verbs.dfc", "");
    writeBytes("plain-file", "");
    std::string path = GetParam().path;
    if (const auto at = path.find("{dir}"); at != std::string::npos)
        path.replace(at, 5, folder.path().string());

    EXPECT_EQ(workingFolder::enterFolderOf(QString::fromStdString(path)), GetParam().entered);
    // canonical removes the "." and resolves links, to match the form in which the system reports
    // the working folder.
    EXPECT_EQ(fs::current_path(), fs::canonical(folder.path() / GetParam().after));
    EXPECT_EQ(workingFolder::current().toStdString(), fs::current_path().string());
}

INSTANTIATE_TEST_SUITE_P(Paths, EnterFolderOf,
                         ::testing::Values(FolderCase{"BareName", "verbs.dfc", true, "."},
                                           FolderCase{"AbsolutePath", "{dir}/sets/old/verbs.dfc", true, "sets/old"},
                                           FolderCase{"RelativePath", "sets/old/verbs.dfc", true, "sets/old"},
                                           FolderCase{"DotDotPath", "sets/old/../verbs.dfc", true, "sets"},
                                           FolderCase{"MissingFileInAFolder", "sets/missing.dfc", true, "sets"},
                                           FolderCase{"EndsInASeparator", "{dir}/sets/", true, "sets"},
                                           FolderCase{"MissingFolder", "{dir}/nowhere/verbs.dfc", false, "."},
                                           FolderCase{"AFileIsNoFolder", "plain-file/verbs.dfc", false, "."},
                                           // Backslashes are no folder separators here: the whole is one name.
                                           FolderCase{"BackslashPath", "C:\\sets\\old\\verbs.dfc", true, "."}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(EnterFolderOf, TheTopFolderIsAFolderToo)
{
    ScopedWorkingDirectory folder;
    // Nothing stands before the only separator, yet this must mean the top folder and not, as for
    // a bare name, staying put.
    EXPECT_TRUE(workingFolder::enterFolderOf(QStringLiteral("/verbs.dfc")));
    EXPECT_EQ(fs::current_path(), fs::path("/"));
}

} // namespace
