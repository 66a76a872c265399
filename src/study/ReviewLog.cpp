#include "study/ReviewLog.h"

#include "storage/FileFaults.h"
#include "storage/OrdinaryFile.h"
#include "storage/SetLocation.h"
#include "study/PrefixHash.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace study {

namespace {

struct KindName {
    ReviewRecord::Kind kind;
    std::string_view name;
};

constexpr std::array<KindName, 6> kindNames{{
    {ReviewRecord::Kind::Again, "again"},
    {ReviewRecord::Kind::Hard, "hard"},
    {ReviewRecord::Kind::Good, "good"},
    {ReviewRecord::Kind::Easy, "easy"},
    {ReviewRecord::Kind::Edit, "edit"},
    {ReviewRecord::Kind::Delete, "delete"},
}};

// The length of the valid UTF-8 sequence at the start of text, or 0.
std::size_t utf8SequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        value = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0u) != 0x80u)
            return 0;
        value = (value << 6u) | (next & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

void appendEscaped(std::string &out, std::string_view bytes)
{
    static constexpr std::string_view hex = "0123456789ABCDEF";
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
        } else if (const std::size_t length = byte >= 0x80 ? utf8SequenceLength(bytes.substr(i)) : 0; length > 0) {
            out += bytes.substr(i, length);
            i += length;
            continue;
        } else {
            out += "\\x";
            out += hex[byte >> 4u];
            out += hex[byte & 0x0Fu];
        }
        ++i;
    }
}

int hexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

std::optional<std::string> unescape(std::string_view text)
{
    // Most questions hold no escape: one copy.
    if (text.find('\\') == std::string_view::npos)
        return std::string(text);
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            bytes += '\\';
            break;
        case 't':
            bytes += '\t';
            break;
        case 'n':
            bytes += '\n';
            break;
        case 'r':
            bytes += '\r';
            break;
        case 'x': {
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            bytes += static_cast<char>((high << 4) | low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return bytes;
}

// The fields of a line, read without taking memory (a log has a million lines): a record has
// at most four, so a line of more holds no record and gives nothing.
struct Fields {
    std::array<std::string_view, 4> text;
    std::size_t count = 0;
};

std::optional<Fields> splitTabs(std::string_view line)
{
    Fields fields;
    std::size_t start = 0;
    while (true) {
        if (fields.count == fields.text.size())
            return std::nullopt;
        const std::size_t tab = line.find('\t', start);
        fields.text.at(fields.count++) =
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

bool parseNumber(std::string_view text, int &value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Fills the block from the offset; fewer bytes only at the end of the file, nothing on an error.
std::optional<std::size_t> readBlock(int descriptor, std::array<char, PrefixHash::blockSize> &block,
                                     std::uint64_t offset)
{
    std::size_t got = 0;
    while (got < block.size()) {
        const ssize_t count =
            ::pread(descriptor, block.data() + got, block.size() - got, static_cast<off_t>(offset + got));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        got += static_cast<std::size_t>(count);
    }
    return got;
}

// Every complete line of a log's text; a torn last line is left out.
std::vector<std::string_view> completeLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

LogProblem problemOf(const storage::FileError &error)
{
    switch (error.reason) {
    case storage::Failure::NotOrdinaryFile:
        return {LogProblem::Kind::NotOrdinaryFile, {}};
    case storage::Failure::PlantedLink:
    case storage::Failure::DanglingLink:
        return {LogProblem::Kind::Link, {}};
    case storage::Failure::NameTooLong:
        return {LogProblem::Kind::NameTooLong, {}};
    default:
        return {LogProblem::Kind::Unreadable, error.detail};
    }
}

bool isLinkAt(const storage::SetLocation &location)
{
    struct stat status {};
    return ::fstatat(location.folder(), location.name().c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISLNK(status.st_mode);
}

// The process's file creation mask; the narrowest one when the system does not tell.
mode_t creationMask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) != 0)
            continue;
        const std::size_t start = line.find_first_not_of(" \t", 6);
        const std::string_view digits =
            start == std::string::npos ? std::string_view() : std::string_view(line).substr(start);
        unsigned value = 0;
        if (digits.empty() || std::from_chars(digits.data(), digits.data() + digits.size(), value, 8).ec != std::errc())
            break;
        return static_cast<mode_t>(value);
    }
    return 077;
}

} // namespace

struct ReviewLog::Opened {
    storage::SetLocation location;
    storage::OrdinaryFile file;
    std::optional<LogProblem> problem;
    bool missing = false; // nothing at the name (nor a link): an empty log
};

ReviewLog ReviewLog::of(const std::string &setFileName)
{
    return ReviewLog(pathFor(setFileName), setFileName);
}

// Every reading and writing of the log opens it here: an ordinary file at its own name only,
// never through a link, and in a shared folder only the user's own.
ReviewLog::Opened ReviewLog::openLog(int flags) const
{
    Opened opened;
    opened.location = storage::SetLocation::of(path_);
    if (!opened.location.isOpen()) {
        opened.problem = problemOf(*opened.location.error());
        return opened;
    }
    if (isLinkAt(opened.location)) {
        opened.problem = LogProblem{LogProblem::Kind::Link, {}};
        return opened;
    }
    // A new log starts open to the user alone; narrowNewLog gives it what the set allows.
    // O_NOFOLLOW: a link made since the look above is refused all the same.
    opened.file = storage::OrdinaryFile::open(opened.location, flags | O_NOFOLLOW, 0600);
    if (!opened.file.isOpen()) {
        const storage::FileError &error = *opened.file.error();
        opened.missing = error.reason == storage::Failure::Missing && (flags & O_CREAT) == 0;
        if (!opened.missing)
            opened.problem = isLinkAt(opened.location) ? LogProblem{LogProblem::Kind::Link, {}} : problemOf(error);
        return opened;
    }
    if (!opened.file.created() && opened.file.status().st_uid != ::geteuid()
        && storage::othersMayMakeNamesIn(opened.location.folder())) {
        opened.file.close();
        opened.problem = LogProblem{LogProblem::Kind::OtherOwner, {}};
    }
    return opened;
}

// A log just made takes the set's group where the process may give it, and the permission
// bits the set and the creation mask both allow: never more than the set's for anyone else.
// The user may always write it: a set kept read-only against slips is still graded.
void ReviewLog::narrowNewLog(int descriptor) const
{
    struct stat set {};
    if (setFile_.empty() || ::stat(setFile_.c_str(), &set) != 0) {
        ::fchmod(descriptor, 0666 & ~creationMask());
        return;
    }
    if (::fchown(descriptor, static_cast<uid_t>(-1), set.st_gid) != 0) {
        // Another group of the user's is not the process's to give: the log keeps the user's.
    }
    ::fchmod(descriptor, (S_IRUSR | S_IWUSR | (0066 & set.st_mode)) & ~creationMask());
}

std::optional<LogProblem> ReviewLog::problem() const
{
    Opened opened = openLog(O_RDONLY);
    if (opened.problem || opened.missing)
        return opened.problem;
    // Opened is not read: a log of another user's may be open to open and not to read.
    char byte = 0;
    if (::pread(opened.file.descriptor(), &byte, 1, 0) < 0)
        return LogProblem{LogProblem::Kind::Unreadable, storage::errorFromErrno(errno).detail};
    return std::nullopt;
}

std::string formatTime(std::int64_t secondsSinceEpoch)
{
    using namespace std::chrono;
    const sys_seconds time{seconds{secondsSinceEpoch}};
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text.data();
}

std::optional<std::int64_t> parseTime(std::string_view text)
{
    // YYYY-MM-DDThh:mm:ssZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':'
        || text[19] != 'Z')
        return std::nullopt;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!parseNumber(text.substr(0, 4), year) || !parseNumber(text.substr(5, 2), month)
        || !parseNumber(text.substr(8, 2), day) || !parseNumber(text.substr(11, 2), hour)
        || !parseNumber(text.substr(14, 2), minute) || !parseNumber(text.substr(17, 2), second))
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const auto time = sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
    return time.time_since_epoch().count();
}

std::string ReviewLog::pathFor(const std::string &setFileName)
{
    const std::filesystem::path set(setFileName);
    return (set.parent_path() / ("." + set.filename().string() + ".reviews")).string();
}

std::string ReviewLog::formatLine(const ReviewRecord &record)
{
    std::string line = formatTime(record.time);
    line += '\t';
    for (const auto &[kind, name] : kindNames)
        if (kind == record.kind)
            line += name;
    line += '\t';
    appendEscaped(line, record.question);
    if (record.kind == ReviewRecord::Kind::Edit) {
        line += '\t';
        appendEscaped(line, record.newQuestion);
    }
    return line;
}

std::optional<ReviewRecord> ReviewLog::parseLine(std::string_view line)
{
    const std::optional<Fields> split = splitTabs(line);
    if (!split || split->count < 3)
        return std::nullopt;
    const auto &fields = split->text;
    ReviewRecord record;
    const auto time = parseTime(fields[0]);
    if (!time)
        return std::nullopt;
    record.time = *time;
    const auto *name = std::find_if(kindNames.begin(), kindNames.end(),
                                    [&](const KindName &known) { return known.name == fields[1]; });
    if (name == kindNames.end())
        return std::nullopt;
    record.kind = name->kind;
    const std::size_t expected = record.kind == ReviewRecord::Kind::Edit ? 4 : 3;
    if (split->count != expected)
        return std::nullopt;
    auto question = unescape(fields[2]);
    if (!question)
        return std::nullopt;
    record.question = std::move(*question);
    if (record.kind == ReviewRecord::Kind::Edit) {
        auto newQuestion = unescape(fields[3]);
        if (!newQuestion)
            return std::nullopt;
        record.newQuestion = std::move(*newQuestion);
    }
    return record;
}

bool ReviewLog::read(const std::function<void(const ReviewRecord &)> &visit) const
{
    return read(LogPrefix{}, nullptr, visit).has_value();
}

std::optional<LogReading> ReviewLog::read(const LogPrefix &known, const std::function<void(bool knownSkipped)> &start,
                                          const std::function<void(const ReviewRecord &)> &visit) const
{
    const Opened opened = openLog(O_RDONLY);
    if (opened.problem)
        return std::nullopt;
    if (opened.missing) {
        if (start)
            start(false);
        return LogReading{};
    }
    const int descriptor = opened.file.descriptor();

    // The file is read in blocks counted from its start, as PrefixHash counts them, so the hash
    // of the bytes read so far is at hand wherever a line ends.
    std::array<char, PrefixHash::blockSize> block{};
    PrefixHash hash;
    std::uint64_t offset = 0; // where the block begins in the file
    std::optional<std::size_t> blockHeld;
    bool skipped = false;
    if (known.length > 0) {
        // Only hashed, never parsed: is the log still what the known state was made from?
        while (true) {
            const std::optional<std::size_t> got = readBlock(descriptor, block, offset);
            if (!got)
                return std::nullopt;
            const std::string_view bytes(block.data(), *got);
            if (offset + bytes.size() >= known.length) {
                skipped =
                    hash.valueWith(bytes.substr(0, static_cast<std::size_t>(known.length - offset))) == known.hash;
                blockHeld = got;
                break;
            }
            if (bytes.size() < block.size())
                break; // shorter than it was
            hash.addBlock(bytes);
            offset += bytes.size();
        }
        if (!skipped) {
            hash = PrefixHash();
            offset = 0;
            blockHeld.reset();
        }
    }
    if (start)
        start(skipped);

    LogReading reading{skipped ? known : LogPrefix{}, skipped};
    const std::uint64_t readFrom = skipped ? known.length : 0;
    // One line at a time, whatever the log's length; what follows the last line end is a torn
    // record and never reaches visit.
    std::string line;
    while (true) {
        const std::optional<std::size_t> got = blockHeld ? blockHeld : readBlock(descriptor, block, offset);
        blockHeld.reset();
        if (!got)
            return std::nullopt;
        const std::string_view bytes(block.data(), *got);
        std::string_view chunk =
            bytes.substr(std::min(static_cast<std::size_t>(std::max(readFrom, offset) - offset), bytes.size()));
        if (const std::size_t lastEnd = chunk.rfind('\n'); lastEnd != std::string_view::npos) {
            const std::size_t completeInBlock = bytes.size() - chunk.size() + lastEnd + 1;
            reading.complete = {offset + completeInBlock, hash.valueWith(bytes.substr(0, completeInBlock))};
        }
        for (std::size_t end = chunk.find('\n'); end != std::string_view::npos; end = chunk.find('\n')) {
            line.append(chunk.substr(0, end));
            if (const auto record = parseLine(line))
                visit(*record);
            line.clear();
            chunk.remove_prefix(end + 1);
        }
        line.append(chunk);
        if (bytes.size() < block.size())
            return reading;
        hash.addBlock(bytes);
        offset += bytes.size();
    }
}

bool ReviewLog::append(const ReviewRecord &record) const
{
    // The steps are the set file's, so the crash and fault tests cut a grade where they cut a
    // card.
    if (storage::faultInjected(storage::FileStep::OpenForAppend))
        return false;
    Opened opened = openLog(O_RDWR | O_APPEND | O_CREAT);
    if (opened.problem)
        return false;
    const int descriptor = opened.file.descriptor();
    if (opened.file.created())
        narrowNewLog(descriptor);
    std::string bytes;
    if (const off_t size = opened.file.status().st_size; size > 0) {
        // A torn last line gets its line end first, so this record starts a line of its own.
        char last = '\n';
        if (::pread(descriptor, &last, 1, size - 1) == 1 && last != '\n')
            bytes += '\n';
    }
    bytes += formatLine(record);
    bytes += '\n';
    if (storage::faultInjected(storage::FileStep::WriteRecord))
        return false;
    const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    bool written = count == static_cast<ssize_t>(bytes.size())
                   && !storage::faultInjected(storage::FileStep::FlushRecord) && ::fdatasync(descriptor) == 0;
    written = opened.file.close() && written;
    // A new name lives through a power cut only once its folder is on the disk. The grade is
    // written either way: a log that did not reach the disk costs that grade, nothing more.
    if (written && opened.file.created())
        static_cast<void>(opened.location.flushFolder());
    return written;
}

std::string ReviewLog::merge(std::string_view first, std::string_view second)
{
    std::vector<std::string_view> lines = completeLines(first);
    const std::vector<std::string_view> more = completeLines(second);
    lines.insert(lines.end(), more.begin(), more.end());
    // The time leads each record and sorts as text; lines of the same second keep their order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](std::string_view a, std::string_view b) { return a.substr(0, 20) < b.substr(0, 20); });
    std::string merged;
    std::unordered_set<std::string_view> seen;
    for (const std::string_view line : lines) {
        if (!seen.insert(line).second)
            continue;
        merged += line;
        merged += '\n';
    }
    return merged;
}

} // namespace study
