#include "platform/FileSettings.h"

#include "support/FileBytes.h"

#include <QFile>
#include <QFileInfo>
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
