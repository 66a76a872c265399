/*
 * Moves set files to the trash through desktopTrash and checks what is then on disk, in the trash
 * and beside the sets. The fixture points HOME into a temporary folder and unsets XDG_DATA_HOME,
 * so that the home trash is looked for there and not in the home of whoever runs the tests. The
 * cases cover a trash that has to be made, one that exists, one that cannot be made and a set on
 * another device. Where a move is refused, the set must stay and no trash may appear next to it.
 */
#include "platform/DesktopTrash.h"

#include "support/FileBytes.h"
#include "support/ScopedEnvironment.h"
#include "support/ScopedWorkingDirectory.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string SetBytes = records({{"A1", "B1"}});

// A std::set, because directory_iterator gives the entries in no fixed order. Folders inside are
// listed by name but not entered.
std::set<std::string> namesIn(const fs::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The mode must be exactly 0700: a bit for group or others, or a missing one for the owner, fails.
bool userOnly(const fs::path &folder)
{
    return fs::is_directory(folder) && fs::status(folder).permissions() == fs::perms::owner_all;
}

// A user whose home folder, and with it the data folder, is in the test's own folder; the
// sets lie in a folder of their own beside it.
class DesktopTrash : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(home);
        fs::create_directories(sets);
        // The tests pass the bare name verbs.dfc, which is looked up in the working directory.
        fs::current_path(sets);
        writeBytes("verbs.dfc", SetBytes);
    }

    // Declared first, as the members below build their paths from it; members are destroyed in
    // reverse order, so it also goes last.
    ScopedWorkingDirectory folder;
    const fs::path home = folder.path() / "home";
    const fs::path sets = folder.path() / "sets";
    ScopedEnvironment homeVariable{"HOME", home.string()};
    // A value set in the environment of the test run would otherwise take the place of
    // .local/share under HOME.
    ScopedEnvironment dataHomeVariable{"XDG_DATA_HOME", std::nullopt};
};

// The paths are relative because the test's folder is known only at run time.
struct DataHome {
    const char *name;
    std::optional<std::string> variable; // XDG_DATA_HOME under the test's folder; none: unset
    std::string trash;                   // where the trash is to be, under the test's folder
    std::vector<std::string> made;       // every folder that had to be made, under the test's folder
};

void PrintTo(const DataHome &c, std::ostream *os)
{
    *os << c.name;
}

// DesktopTrash is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MissingTrash : public DesktopTrash, public ::testing::WithParamInterface<DataHome> {};

TEST_P(MissingTrash, IsMadeForTheUserAloneAndTakesTheSet)
{
    // Filled only for a case that names a data folder. Being local, it is destroyed before the
    // fixture's own variables, so the nested settings are undone in reverse order.
    std::optional<ScopedEnvironment> dataHome;
    if (GetParam().variable)
        dataHome.emplace("XDG_DATA_HOME", (folder.path() / *GetParam().variable).string());

    EXPECT_TRUE(desktopTrash::moveToTrash(QStringLiteral("verbs.dfc")));

    const fs::path trash = folder.path() / GetParam().trash;
    EXPECT_EQ(readBytes(trash / "files" / "verbs.dfc"), SetBytes);
    // The desktop trash convention pairs each entry in files with one of the same name plus
    // .trashinfo in info.
    EXPECT_TRUE(fs::is_regular_file(trash / "info" / "verbs.dfc.trashinfo"));
    for (const std::string &made : GetParam().made)
        EXPECT_TRUE(userOnly(folder.path() / made)) << made;
    // Nothing is made beside the sets.
    EXPECT_TRUE(namesIn(sets).empty());
}

// The first case falls back to .local/share under HOME and has to make each folder below home;
// home itself is not listed, since SetUp made it. The second goes straight to the folder named by
// the variable.
INSTANTIATE_TEST_SUITE_P(DataHomes, MissingTrash,
                         ::testing::Values(DataHome{"FreshHomeFolder",
                                                    std::nullopt,
                                                    "home/.local/share/Trash",
                                                    {"home/.local", "home/.local/share", "home/.local/share/Trash",
                                                     "home/.local/share/Trash/files", "home/.local/share/Trash/info"}},
                                           DataHome{"DataHomeOfItsOwn",
                                                    "data",
                                                    "data/Trash",
                                                    {"data", "data/Trash", "data/Trash/files", "data/Trash/info"}}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(DesktopTrash, AnExistingTrashIsUsedAsItIs)
{
    const fs::path trash = home / ".local/share/Trash";
    fs::create_directories(trash / "files");
    fs::create_directories(trash / "info");
    // Mode 0750 differs from the 0700 of a newly made trash, so a change of the permissions would
    // show.
    fs::permissions(trash, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    writeBytes(trash / "files" / "older.dfc", "older");

    EXPECT_TRUE(desktopTrash::moveToTrash(QStringLiteral("verbs.dfc")));
    EXPECT_EQ(readBytes(trash / "files" / "verbs.dfc"), SetBytes);
    EXPECT_EQ(readBytes(trash / "files" / "older.dfc"), "older");
    EXPECT_EQ(fs::status(trash).permissions(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST_F(DesktopTrash, WithoutAPlaceForTheTrashTheSetStaysAndNothingIsMadeBesideIt)
{
    // The data folder's name is taken by a file.
    fs::create_directories(home / ".local");
    // A file in the place of a folder stops even root from making the trash, which permission bits
    // would not.
    writeBytes(home / ".local/share", "not a folder");

    EXPECT_FALSE(desktopTrash::moveToTrash(QStringLiteral("verbs.dfc")));
    EXPECT_EQ(readBytes("verbs.dfc"), SetBytes);
    EXPECT_EQ(namesIn(sets), std::set<std::string>{"verbs.dfc"});
    EXPECT_EQ(desktopTrash::homeTrash(), QString());
}

TEST_F(DesktopTrash, ASetOnAnotherDeviceIsNotMoved)
{
    // Memory-backed folders lie on a device of their own where the system has them.
    const QString otherDevice = QStringLiteral("/dev/shm");
    // QDir::home() follows HOME, so the comparison is with the device of the test's own home
    // folder.
    if (!QFileInfo(otherDevice).isDir() || QStorageInfo(otherDevice) == QStorageInfo(QDir::home()))
        GTEST_SKIP() << "no second device to put a set on";
    QTemporaryDir elsewhere(otherDevice + QStringLiteral("/mnemoria-test-XXXXXX"));
    ASSERT_TRUE(elsewhere.isValid());
    const fs::path setsThere = elsewhere.path().toStdString();
    writeBytes(setsThere / "verbs.dfc", SetBytes);
    const fs::path deviceTrash = fs::path("/dev/shm") / (".Trash-" + std::to_string(::getuid()));
    // Other programs may have made this trash before, so the test compares before and after
    // instead of expecting none.
    const bool deviceTrashBefore = fs::exists(deviceTrash);

    EXPECT_FALSE(desktopTrash::moveToTrash(QString::fromStdString((setsThere / "verbs.dfc").string())));
    EXPECT_EQ(namesIn(setsThere), std::set<std::string>{"verbs.dfc"});
    EXPECT_EQ(fs::exists(deviceTrash), deviceTrashBefore);
}

} // namespace
