// The contract every writer of a file other than a set keeps: PDF files from the command line
// and from the window, the settings file, exports from the command line and from the window.
// Each writer runs through the same cases: a link planted in a folder open to everyone, a file
// whose mode, attributes and access control list must stay, a step failing before the rename,
// a refusal of the system, the folder's flush failing after the rename, and the order in which
// the data reaches the disk.
//
// The writers are a table of their own (how to write, what was there before, what a written
// file looks like), so a new writer joins by adding a row.
#include "CommandLineJobs.h"
#include "PrintPdfJob.h"
#include "platform/FileFailure.h"
#include "platform/FileSettings.h"
#include "platform/SetFileText.h"
#include "storage/FileFaults.h"
#include "storage/SetFile.h"
#include "support/CapturingPrinter.h"
#include "support/FileBytes.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/ScriptedDialogs.h"
#include "widgets/ControlLook.h"
#include "window/CardExchange.h"
#include "window/FailureReason.h"
#include "window/PrintCommands.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// ---- The order of fsync and rename, seen at the system calls (as in FlushOrderTest) ----

namespace {

struct Call {
    std::string what; // "fsync" or "rename"
    std::string path; // what was flushed, or the name renamed
    std::string to;   // where it was renamed to
};

bool noting = false;
std::vector<Call> &calls()
{
    static std::vector<Call> noted;
    return noted;
}

std::string pathOf(int descriptor)
{
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
}

std::string atFolder(int folder, const char *name)
{
    if (name[0] == '/' || folder == AT_FDCWD)
        return fs::absolute(name).lexically_normal().string();
    return (fs::path(pathOf(folder)) / name).lexically_normal().string();
}

template <class Function>
Function *next(const char *name)
{
    return reinterpret_cast<Function *>(::dlsym(RTLD_NEXT, name));
}

void noteFlush(int descriptor)
{
    if (noting)
        calls().push_back({"fsync", pathOf(descriptor), {}});
}

void noteRename(std::string from, std::string to)
{
    if (noting)
        calls().push_back({"rename", std::move(from), std::move(to)});
}

} // namespace

extern "C" {

int fsync(int descriptor)
{
    noteFlush(descriptor);
    static auto *const real = next<int(int)>("fsync");
    return real(descriptor);
}

int fdatasync(int descriptor)
{
    noteFlush(descriptor);
    static auto *const real = next<int(int)>("fdatasync");
    return real(descriptor);
}

int rename(const char *from, const char *to)
{
    noteRename(atFolder(AT_FDCWD, from), atFolder(AT_FDCWD, to));
    static auto *const real = next<int(const char *, const char *)>("rename");
    return real(from, to);
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    noteRename(atFolder(fromFolder, from), atFolder(toFolder, to));
    static auto *const real = next<int(int, const char *, int, const char *)>("renameat");
    return real(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    noteRename(atFolder(fromFolder, from), atFolder(toFolder, to));
    static auto *const real = next<int(int, const char *, int, const char *, unsigned int)>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

} // extern "C"

namespace {

// ---- The writers ----

// What a writer said it did.
struct Written {
    enum class Kind { Done, DoneNotConfirmed, Failed };
    Kind kind = Kind::Failed;
    QString message; // what the user or the script is told, if anything
};

std::ostream &operator<<(std::ostream &out, Written::Kind kind)
{
    switch (kind) {
    case Written::Kind::Done:
        return out << "done";
    case Written::Kind::DoneNotConfirmed:
        return out << "done, not confirmed on disk";
    case Written::Kind::Failed:
        return out << "failed";
    }
    return out;
}

// The set the PDF writers print and the export writes out, in the test's folder.
constexpr const char *SetFile = "set.dfc";

struct Writer {
    const char *name;
    // Writes its file at the path (relative to the test's folder).
    std::function<Written(const std::string &path)> write;
    // A file of its kind that is there before: what it replaces.
    std::string oldBytes;
    // Whether the bytes are a file this writer wrote.
    std::function<bool(const std::string &bytes)> looksWritten;
};

void PrintTo(const Writer &writer, std::ostream *out)
{
    *out << writer.name;
}

Written pdfFromCommandLine(const std::string &path)
{
    const PrintPdfResult result = printSetAsPdf(QString::fromLatin1(SetFile), fileNameFromDisk(path), 6);
    if (result.exitCode != 0)
        return {Written::Kind::Failed, result.complaint};
    return {result.complaint.isEmpty() ? Written::Kind::Done : Written::Kind::DoneNotConfirmed, result.complaint};
}

// Print Flashcard with no printer set up, and Yes to saving a PDF file instead: the window's
// commands with the PDF writer the real printer uses.
Written pdfFromWindow(const std::string &path)
{
    ScriptedDialogs dialogs;
    dialogs.answerTheRest(MessageAnswer::Yes);
    CapturingPrinter printer;
    printer.fails = true;
    printer.pdfAnswer = fileNameFromDisk(path);
    FileSettings settings{QString()};
    PrintCommands commands(dialogs, printer, settings, nullptr);
    commands.printCard({QStringLiteral("Question"), QStringLiteral("Answer")}, {verdanaFace(12, true)},
                       QStringLiteral("set"));
    for (const ScriptedDialogs::Shown &box : dialogs.messages()) {
        if (box.icon == MessageIcon::Error)
            return {Written::Kind::Failed, box.prompt};
        if (box.title == notFlushedTitle())
            return {Written::Kind::DoneNotConfirmed, box.prompt};
    }
    return {Written::Kind::Done, {}};
}

Written settingsFile(const std::string &path)
{
    FileSettings settings(fileNameFromDisk(path));
    settings.setValue(QStringLiteral("text/size"), QStringLiteral("largest"));
    const std::optional<storage::FileError> error = settings.save();
    if (!error)
        return {Written::Kind::Done, {}};
    const QString reason = fileFailureReason(*error, QString::fromStdString(fs::path(path).filename()));
    return {storage::madeButNotFlushed(error) ? Written::Kind::DoneNotConfirmed : Written::Kind::Failed, reason};
}

Written exportFromCommandLine(const std::string &path)
{
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> code = runCommandLineJob({"--export", SetFile, "--to", path}, out, err);
    const QString said = QString::fromStdString(err.str());
    if (code != JobDone)
        return {Written::Kind::Failed, said};
    return {said.isEmpty() ? Written::Kind::Done : Written::Kind::DoneNotConfirmed, said};
}

// File > Export Set..., with the file chosen in the save dialog.
Written exportFromWindow(const std::string &path)
{
    ScriptedDialogs dialogs;
    dialogs.expectSaveFile(fileNameFromDisk(path));
    dialogs.answerTheRest(MessageAnswer::Ok);
    CardExchange exchange(
        nullptr, dialogs, [] { return QString::fromLatin1(SetFile); }, [](const QString &) {});
    exchange.exportSet();
    for (const ScriptedDialogs::Shown &box : dialogs.messages()) {
        if (box.icon == MessageIcon::Error)
            return {Written::Kind::Failed, box.prompt};
        if (box.title == notFlushedTitle())
            return {Written::Kind::DoneNotConfirmed, box.prompt};
    }
    return {Written::Kind::Done, {}};
}

bool isPdf(const std::string &bytes)
{
    return bytes.starts_with("%PDF-") && bytes.find("%%EOF") != std::string::npos;
}

bool isExport(const std::string &bytes)
{
    return bytes == "#separator:tab\n#html:true\nA1\tB1\nA2\tB2\n";
}

const Writer Writers[] = {
    {"PdfFromTheCommandLine", pdfFromCommandLine, "%PDF-1.4 old\n%%EOF\n", isPdf},
    {"PdfFromTheWindow", pdfFromWindow, "%PDF-1.4 old\n%%EOF\n", isPdf},
    {"Settings", settingsFile, "[format]\nversion=1\n\n[text]\nsize=small\n",
     [](const std::string &bytes) { return bytes.find("size=largest") != std::string::npos; }},
    {"ExportFromTheCommandLine", exportFromCommandLine, "#separator:tab\n#html:true\nold\told\n", isExport},
    {"ExportFromTheWindow", exportFromWindow, "#separator:tab\n#html:true\nold\told\n", isExport},
};

// ---- The cases ----

mode_t modeOf(const fs::path &file)
{
    struct stat status {};
    ::lstat(file.c_str(), &status);
    return status.st_mode & 07777;
}

std::map<std::string, std::string> attributesOf(const fs::path &file)
{
    std::map<std::string, std::string> attributes;
    std::string names(65536, '\0');
    const ssize_t length = ::listxattr(file.c_str(), names.data(), names.size());
    for (std::size_t at = 0; length > 0 && at < static_cast<std::size_t>(length);) {
        const std::string name(names.c_str() + at);
        at += name.size() + 1;
        std::string value(65536, '\0');
        const ssize_t size = ::getxattr(file.c_str(), name.c_str(), value.data(), value.size());
        value.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        attributes[name] = value;
    }
    return attributes;
}

bool setAttribute(const fs::path &file, const char *name, std::string_view value)
{
    return ::setxattr(file.c_str(), name, value.data(), value.size(), 0) == 0;
}

// An access control list as the kernel keeps it: version 2, then (tag, permissions, id)
// little-endian. The user entry lets user 4242 read and write, under a mask that allows it.
std::string readAndWriteFor4242()
{
    std::string list;
    const auto put = [&list](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            list.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    put(2, 4);
    const std::uint32_t none = 0xffffffff;
    for (const auto &[tag, permissions, id] : {std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>{0x01, 6, none},
                                               {0x02, 6, 4242},
                                               {0x04, 0, none},
                                               {0x10, 6, none},
                                               {0x20, 0, none}}) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    }
    return list;
}

// Another user's, as a link planted by someone who is neither the user nor the folder's owner.
constexpr uid_t ThirdUser = 54321;

class WriterContract : public ::testing::TestWithParam<Writer> {
protected:
    void SetUp() override
    {
        writeBytes(SetFile, records({{"A1", "B1"}, {"A2", "B2"}}));
        here = fs::canonical(folder.path());
    }
    void TearDown() override
    {
        storage::setFaultHook({});
        noting = false;
    }

    // The names the test made, and no temporary file left beside them.
    void expectNoTemporaryFileIn(const fs::path &where)
    {
        for (const std::string &name : namesIn(where))
            EXPECT_FALSE(storage::isRewriteTemp(name)) << name << " left behind in " << where;
    }

    ScopedWorkingDirectory folder;
    fs::path here;
};

// Someone else's link in a folder open to everyone never leads the writer to the user's file.
TEST_P(WriterContract, RefusesALinkPlantedInAStickyWorldWritableFolder)
{
    writeBytes("victim", "the user's own file\n");
    ASSERT_EQ(::mkdir("shared", 0777), 0);
    ASSERT_EQ(::chmod("shared", 01777), 0);
    ASSERT_EQ(::symlink((here / "victim").c_str(), "shared/out.txt"), 0);
    ASSERT_EQ(::lchown("shared/out.txt", ThirdUser, ThirdUser), 0);

    const Written written = GetParam().write("shared/out.txt");

    EXPECT_EQ(written.kind, Written::Kind::Failed);
    EXPECT_TRUE(written.message.contains(QStringLiteral("another user"))) << written.message.toStdString();
    EXPECT_EQ(readBytes("victim"), "the user's own file\n");
    EXPECT_TRUE(fs::is_symlink("shared/out.txt"));
    expectNoTemporaryFileIn("shared");
}

TEST_P(WriterContract, AReplacedFileKeepsItsModeAttributesAndAccessList)
{
    writeBytes("out.txt", GetParam().oldBytes);
    ASSERT_EQ(::chmod("out.txt", 0600), 0);
    if (!setAttribute("out.txt", "user.origin", "kept by the user") && (errno == ENOTSUP || errno == EOPNOTSUPP))
        GTEST_SKIP() << "the test folder's file system keeps no user.* attributes";
    const bool withList = setAttribute("out.txt", "system.posix_acl_access", readAndWriteFor4242());
    const mode_t mode = modeOf("out.txt");
    const auto attributes = attributesOf("out.txt");

    const Written written = GetParam().write("out.txt");

    ASSERT_EQ(written.kind, Written::Kind::Done) << written.message.toStdString();
    EXPECT_TRUE(GetParam().looksWritten(readBytes("out.txt"))) << readBytes("out.txt");
    EXPECT_EQ(modeOf("out.txt"), mode);
    EXPECT_EQ(attributesOf("out.txt"), attributes) << (withList ? "with an access control list" : "");
    expectNoTemporaryFileIn(".");
}

// Each step before the rename failing: the old file stays byte for byte, the writer says it
// failed, nothing is left behind.
TEST_P(WriterContract, AStepFailingBeforeTheRenameLeavesTheOldFileAsItWas)
{
    writeBytes("out.txt", GetParam().oldBytes);
    for (const storage::FileStep step :
         {storage::FileStep::CreateTemp, storage::FileStep::WriteTemp, storage::FileStep::CopyPermissions,
          storage::FileStep::FlushTemp, storage::FileStep::ReplaceSetFile}) {
        SCOPED_TRACE(static_cast<int>(step));
        storage::setFaultHook([step](storage::FileStep at) { return at == step; });

        const Written written = GetParam().write("out.txt");

        storage::setFaultHook({});
        EXPECT_EQ(written.kind, Written::Kind::Failed);
        EXPECT_FALSE(written.message.isEmpty());
        EXPECT_EQ(readBytes("out.txt"), GetParam().oldBytes);
        expectNoTemporaryFileIn(".");
    }
}

// A real refusal of the system reaches the user in the system's own words, or in words of its
// own for the reasons that have them.
TEST_P(WriterContract, ARefusalOfTheSystemIsToldAsItIs)
{
    const Written tooLong = GetParam().write(std::string(300, 'n'));
    EXPECT_EQ(tooLong.kind, Written::Kind::Failed);
    EXPECT_TRUE(tooLong.message.contains(QStringLiteral("too long for a file name"))) << tooLong.message.toStdString();

    ASSERT_EQ(::mkdir("folder", 0755), 0);
    ASSERT_EQ(::mkfifo("folder/out.txt", 0600), 0);
    const Written fifo = GetParam().write("folder/out.txt");
    EXPECT_EQ(fifo.kind, Written::Kind::Failed);
    EXPECT_TRUE(fifo.message.contains(QStringLiteral("a folder or a special file"))) << fifo.message.toStdString();
    EXPECT_EQ(namesIn("folder"), std::vector<std::string>{"out.txt"});
}

// After the rename the file holds the new bytes: a folder flush failing then is done, with a
// warning, never "failed" or "as it was".
TEST_P(WriterContract, AFolderFlushFailingAfterTheRenameIsDoneButNotConfirmed)
{
    writeBytes("out.txt", GetParam().oldBytes);
    storage::setFaultHook([](storage::FileStep step) { return step == storage::FileStep::FlushFolder; });

    const Written written = GetParam().write("out.txt");

    storage::setFaultHook({});
    EXPECT_EQ(written.kind, Written::Kind::DoneNotConfirmed) << written.message.toStdString();
    EXPECT_TRUE(written.message.contains(QStringLiteral("could not confirm"))) << written.message.toStdString();
    EXPECT_TRUE(GetParam().looksWritten(readBytes("out.txt")));
}

// The new file is on the disk before it takes the name, and the folder after: a power cut
// leaves the old file or the new one, never an empty one, and never undoes a change reported.
TEST_P(WriterContract, FlushesTheDataBeforeTheRenameAndTheFolderAfter)
{
    writeBytes("out.txt", GetParam().oldBytes);
    const std::string target = (here / "out.txt").string();
    calls().clear();
    noting = true;

    ASSERT_EQ(GetParam().write("out.txt").kind, Written::Kind::Done);

    noting = false;
    const std::vector<Call> &noted = calls();
    std::size_t renamed = noted.size();
    for (std::size_t i = 0; i < noted.size(); ++i)
        if (noted[i].what == "rename" && noted[i].to == target)
            renamed = i;
    ASSERT_LT(renamed, noted.size()) << "the file was not replaced by a rename";
    const std::string newFile = noted[renamed].path;
    bool flushedBefore = false;
    for (std::size_t i = 0; i < renamed; ++i)
        flushedBefore = flushedBefore || (noted[i].what == "fsync" && noted[i].path == newFile);
    EXPECT_TRUE(flushedBefore) << "the new file was not flushed before the rename";
    bool folderAfter = false;
    for (std::size_t i = renamed + 1; i < noted.size(); ++i)
        folderAfter = folderAfter || (noted[i].what == "fsync" && noted[i].path == here.string());
    EXPECT_TRUE(folderAfter) << "the folder was not flushed after the rename";
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterContract, ::testing::ValuesIn(Writers),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
