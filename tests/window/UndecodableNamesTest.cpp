// A set whose file name is not valid in the desktop's encoding (written on a system set to
// Latin-1): Qt shows the name with a replacement character, and encoding that again names no
// file. The set opens all the same, by the bytes of its name, from the dialog and from the
// command line.
#include "platform/PathOnDisk.h"
#include "support/FileBytes.h"
#include "support/WindowHarness.h"

#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace {

const std::string NameOnDisk = "caf\xe9.dfc";
const std::string TwoCards = records({{"Q1", "A1"}, {"Q2", "A2"}});

TEST(UndecodableSetName, OpensFromTheOpenDialog)
{
    WindowHarness harness;
    writeBytes(NameOnDisk, TwoCards);
    ASSERT_TRUE(QFile::decodeName(NameOnDisk.c_str()).contains(QChar::ReplacementCharacter));
    harness.dialogs.expectOpenFile(QFile::decodeName(NameOnDisk.c_str()));
    harness.choose("mnuOpenGame");

    EXPECT_EQ(harness.text("txtSideA"), "Q1");
    EXPECT_EQ(harness.text("lblTotalRecords"), "2");
    EXPECT_EQ(harness.set().SetFileName, NameOnDisk);
}

TEST(UndecodableSetName, OpensFromItsFolderChosenInTheDialog)
{
    WindowHarness harness;
    std::filesystem::create_directory("sets\xe9");
    writeBytes("sets\xe9/" + NameOnDisk, TwoCards);
    harness.dialogs.expectOpenFile(
        QFile::decodeName((harness.folder.path().string() + "/sets\xe9/" + NameOnDisk).c_str()));
    harness.choose("mnuOpenGame");

    EXPECT_EQ(harness.text("txtSideA"), "Q1");
}

TEST(UndecodableSetName, OpensFromTheCommandLineByTheArgumentsBytes)
{
    std::array<const char *, 3> argv{"mnemoria", "--some-option", NameOnDisk.c_str()};
    const std::string path =
        pathOnDisk::fromArguments(QFile::decodeName(NameOnDisk.c_str()), static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(path, NameOnDisk);

    WindowHarness harness;
    writeBytes(NameOnDisk, TwoCards);
    harness.window().openSetFromPathOnDisk(path);
    EXPECT_EQ(harness.text("txtSideA"), "Q1");
}

} // namespace
