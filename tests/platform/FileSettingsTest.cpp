#include "platform/FileSettings.h"

#include "support/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString pathIn(const QTemporaryDir &folder)
{
    return folder.filePath(QStringLiteral("mnemoria.conf"));
}

// The bytes of an ordinary file; what anything else is, by its kind: opening a FIFO to read
// it would wait for a writer that never comes.
QByteArray contents(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return "(folder)";
    if (info.exists() && !info.isFile())
        return "(not a file)";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(FileSettings, AValueComesBackInTheNextRun)
{
    QTemporaryDir folder;
    {
        FileSettings settings(pathIn(folder));
        EXPECT_FALSE(settings.value(QStringLiteral("text/size")).isValid()) << "first start";
        settings.setValue(QStringLiteral("text/size"), QStringLiteral("larger"));
    }
    FileSettings again(pathIn(folder));
    EXPECT_TRUE(again.readable());
    EXPECT_EQ(again.value(QStringLiteral("text/size")).toString(), "larger");
}

// A run that sets only what the file holds already (as every start does when it restores the
// settings) leaves the file alone: not rewritten, so not a new file; a changed value is written.
TEST(FileSettings, AValueTheFileHoldsIsNotWrittenAgain)
{
    QTemporaryDir folder;
    {
        FileSettings settings(pathIn(folder));
        settings.setValue(QStringLiteral("text/size"), QStringLiteral("larger"));
        settings.setValue(QStringLiteral("window/geometry"), QRect(10, 20, 600, 400));
    }
    struct stat before {};
    ASSERT_EQ(::stat(pathIn(folder).toLocal8Bit().constData(), &before), 0);
    {
        FileSettings settings(pathIn(folder));
        settings.setValue(QStringLiteral("text/size"), QStringLiteral("larger"));
        settings.setValue(QStringLiteral("window/geometry"), QRect(10, 20, 600, 400));
    }
    struct stat after {};
    ASSERT_EQ(::stat(pathIn(folder).toLocal8Bit().constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was written again";
    {
        FileSettings settings(pathIn(folder));
        settings.setValue(QStringLiteral("text/size"), QStringLiteral("largest"));
    }
    EXPECT_EQ(FileSettings(pathIn(folder)).value(QStringLiteral("text/size")).toString(), "largest");
}

// Files the program must not read: each starts as on a first start, remembers for the run
// only, and keeps the bytes that were there.
struct BadFile {
    const char *name;
    std::function<void(const QString &path)> make;
};

void PrintTo(const BadFile &bad, std::ostream *os)
{
    *os << bad.name;
}

class UnreadableSettings : public ::testing::TestWithParam<BadFile> {};

TEST_P(UnreadableSettings, StartAsOnAFirstStartAndAreLeftAlone)
{
    QTemporaryDir folder;
    const QString path = pathIn(folder);
    GetParam().make(path);
    const QByteArray before = contents(path);
    {
        FileSettings settings(path);
        EXPECT_FALSE(settings.readable());
        EXPECT_FALSE(settings.value(QStringLiteral("text/size")).isValid());
        settings.setValue(QStringLiteral("text/size"), QStringLiteral("small"));
        EXPECT_EQ(settings.value(QStringLiteral("text/size")).toString(), "small") << "for this run";
    }
    EXPECT_EQ(contents(path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSettings,
    ::testing::Values(
        BadFile{"NewerVersion",
                [](const QString &path) { write(path, "[format]\nversion=99\n[text]\nsize=larger\n"); }},
        BadFile{"VersionNoNumber", [](const QString &path) { write(path, "[format]\nversion=two\n"); }},
        BadFile{"Folder", [](const QString &path) { ASSERT_EQ(::mkdir(path.toLocal8Bit().constData(), 0700), 0); }},
        BadFile{"Fifo", [](const QString &path) { ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0); }}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// A damaged file is kept aside, byte for byte, under a name of its own; the run starts with
// the defaults and writes a new file of its own as it ends.
struct DamagedFile {
    const char *name;
    QByteArray bytes;
};

void PrintTo(const DamagedFile &damaged, std::ostream *os)
{
    *os << damaged.name;
}

class DamagedSettings : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedSettings, AreKeptAsideAndTheRunStartsWithTheDefaults)
{
    QTemporaryDir folder;
    const QString path = pathIn(folder);
    write(path, GetParam().bytes);
    {
        FileSettings settings(path);
        EXPECT_TRUE(settings.readable());
        EXPECT_EQ(settings.keptAsideAs(), "mnemoria.conf.damaged");
        EXPECT_FALSE(settings.value(QStringLiteral("text/size")).isValid()) << "the defaults";
        settings.setValue(QStringLiteral("text/size"), QStringLiteral("small"));
    }
    EXPECT_EQ(contents(path + QStringLiteral(".damaged")), GetParam().bytes);
    EXPECT_EQ(FileSettings(path).value(QStringLiteral("text/size")).toString(), "small");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSettings,
                         ::testing::Values(DamagedFile{"NulBytes", QByteArray("[text]\nsize=larger\n\0\0\0\n", 22)},
                                           DamagedFile{"NotUtf8", "[text]\nsize=gr\xf6\xdf"
                                                                  "er\n"},
                                           DamagedFile{"ALineThatIsNoSetting",
                                                       "[text]\nsize=larger\nthis line lost its equals sign\n"},
                                           DamagedFile{"ASectionNeverClosed", "[text\nsize=larger\n"}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

// A file kept aside earlier stays: the next damaged one takes the next free name.
TEST(FileSettings, ADamagedFileKeptAsideEarlierIsNotReplaced)
{
    QTemporaryDir folder;
    const QString path = pathIn(folder);
    write(path + QStringLiteral(".damaged"), "first\n");
    write(path + QStringLiteral(".damaged-2"), "second\n");
    write(path, "third\n");

    EXPECT_EQ(FileSettings(path).keptAsideAs(), "mnemoria.conf.damaged-3");

    EXPECT_EQ(contents(path + QStringLiteral(".damaged")), "first\n");
    EXPECT_EQ(contents(path + QStringLiteral(".damaged-2")), "second\n");
    EXPECT_EQ(contents(path + QStringLiteral(".damaged-3")), "third\n");
}

// What the program itself writes is never taken for damaged, whatever the values hold.
TEST(FileSettings, WhatItWritesReadsBackAsItWas)
{
    QTemporaryDir folder;
    const QStringList recent{QStringLiteral("/home/ann/caf\u00e9 = bar;#.dfc"), QStringLiteral("[x]\nline")};
    {
        FileSettings settings(pathIn(folder));
        settings.setValue(QStringLiteral("recent/sets"), recent);
        settings.setValue(QStringLiteral("window/geometry"), QRect(10, 20, 600, 400));
    }
    FileSettings again(pathIn(folder));
    EXPECT_TRUE(again.keptAsideAs().isEmpty());
    EXPECT_EQ(again.value(QStringLiteral("recent/sets")).toStringList(), recent);
    EXPECT_EQ(again.value(QStringLiteral("window/geometry")).toRect(), QRect(10, 20, 600, 400));
}

TEST(FileSettings, GarbageGivesNoValueThatCouldBeUsed)
{
    QTemporaryDir folder;
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(static_cast<char>((i * 7919) % 256));
    write(pathIn(folder), garbage);
    FileSettings settings(pathIn(folder));
    EXPECT_FALSE(settings.value(QStringLiteral("text/size")).isValid());
}

TEST(FileSettings, AnUnwritableFileIsReadAndNotWritten)
{
    QTemporaryDir folder;
    write(pathIn(folder), "[text]\nsize=small\n");
    ASSERT_EQ(::chmod(folder.path().toLocal8Bit().constData(), 0500), 0);
    ASSERT_EQ(::chmod(pathIn(folder).toLocal8Bit().constData(), 0400), 0);
    {
        FileSettings settings(pathIn(folder));
        EXPECT_EQ(settings.value(QStringLiteral("text/size")).toString(), "small");
        settings.setValue(QStringLiteral("text/size"), QStringLiteral("largest"));
    }
    ::chmod(folder.path().toLocal8Bit().constData(), 0700);
    // Root writes whatever the bits say; everyone else leaves the file as it was.
    if (::geteuid() != 0) {
        EXPECT_EQ(contents(pathIn(folder)), "[text]\nsize=small\n");
    }
}

} // namespace
