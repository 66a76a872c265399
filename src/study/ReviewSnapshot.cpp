/*
 * Caches a computed history in a file, so that a long log need not be read from its start at each
 * opening. encode() lays out the scheduler's parameters, the log prefix the history covers and the
 * history itself, and closes with a hash; decode() reads the same fields in the same order and
 * gives nothing at the first mismatch. load() and save() move those bytes from and to the disk.
 * The log stays the source: a snapshot that is missing, damaged or made with other parameters only
 * means that the log is read whole.
 */
#include "study/ReviewSnapshot.h"

#include "storage/SetLocation.h"
#include "storage/TempFile.h"
#include "study/DescriptorCloser.h"
#include "study/PrefixHash.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace study {

namespace {

constexpr std::string_view magic = "MNEMORIA-REVIEWS";
// The last 8 bytes of a snapshot are a u64 hash of all the bytes before them.
constexpr std::size_t checksumSize = 8;
// A snapshot holds a few dozen bytes a card; a file much larger is not one of ours.
constexpr std::uint64_t largestSnapshot = std::uint64_t{1} << 30U;

// Little-endian values appended to a string.
class ByteWriter {
public:
    void bytes(std::string_view text) { out_ += text; }
    void u8(std::uint8_t value) { out_ += static_cast<char>(value); }
    void u32(std::uint32_t value)
    {
        // The lowest byte goes first whatever the machine's own order: 0x01020304 is written as 04
        // 03 02 01.
        for (unsigned shift = 0; shift < 32; shift += 8)
            out_ += static_cast<char>((value >> shift) & 0xFFU);
    }
    void u64(std::uint64_t value)
    {
        for (unsigned shift = 0; shift < 64; shift += 8)
            out_ += static_cast<char>((value >> shift) & 0xFFU);
    }
    // The cast to unsigned wraps, so -1 is written as FF FF FF FF and i32() in the reader turns it
    // back.
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void i64(std::int64_t value) { u64(static_cast<std::uint64_t>(value)); }
    // Writes the bit pattern and not a decimal text, so the very same double comes back.
    void real(double value) { u64(std::bit_cast<std::uint64_t>(value)); }
    void text(std::string_view value)
    {
        // The length goes in front, so a question may hold any byte, a zero byte included, without
        // an end mark.
        u64(value.size());
        out_ += value;
    }
    std::string &out() { return out_; }

private:
    std::string out_;
};

// The same values read back; each read fails, and every later one too, past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view in)
        : in_(in)
    {
    }
    bool ok() const { return ok_; }
    std::size_t left() const { return in_.size(); }

    // Each read ends up here, which is why one failure is enough to stop them all. The result is a
    // view into the input, not a copy, and is empty after a failure.
    std::string_view bytes(std::size_t count)
    {
        if (!ok_ || count > in_.size()) {
            ok_ = false;
            return {};
        }
        const std::string_view taken = in_.substr(0, count);
        in_.remove_prefix(count);
        return taken;
    }
    // A failed read gives 0, which is also a valid value, so callers have to look at ok() before
    // they use what they read.
    std::uint8_t u8()
    {
        const std::string_view taken = bytes(1);
        return taken.empty() ? 0 : static_cast<std::uint8_t>(taken[0]);
    }
    std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
    std::uint64_t u64() { return little(8); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::int64_t i64() { return static_cast<std::int64_t>(u64()); }
    double real() { return std::bit_cast<double>(u64()); }
    std::string_view textView()
    {
        const std::uint64_t size = u64();
        // A length past the end is turned into one byte more than is left, which makes bytes()
        // fail. Casting it directly could cut a large 64-bit length down to a small one where
        // size_t is narrower.
        return bytes(size > in_.size() ? in_.size() + 1 : static_cast<std::size_t>(size));
    }
    std::string text() { return std::string(textView()); }
    // A count of entries of at least entrySize bytes each: one that the bytes left cannot hold
    // fails, so a damaged count never asks for memory.
    std::size_t count(std::size_t entrySize)
    {
        // Dividing avoids the overflow that multiplying the count could cause. With 100 bytes left
        // and entries of 16, a count of 6 passes and 7 fails.
        const std::uint64_t value = u64();
        if (!ok_ || value > in_.size() / entrySize) {
            ok_ = false;
            return 0;
        }
        return static_cast<std::size_t>(value);
    }
    // For a value that could be read but breaks a rule of the format; it then counts like a read
    // past the end.
    void fail() { ok_ = false; }

private:
    std::uint64_t little(std::size_t size)
    {
        // Holds either exactly size bytes or, after a failure, none, in which case value stays 0.
        const std::string_view taken = bytes(size);
        std::uint64_t value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // A hundred thousand cards are read at each opening: one copy a value.
            if (!taken.empty())
                std::memcpy(&value, taken.data(), taken.size());
        } else {
            // Runs from the last byte to the first, as the last one is the highest: 04 03 02 01
            // builds 0x01020304 again.
            for (std::size_t i = taken.size(); i > 0; --i)
                value = (value << 8U) | static_cast<unsigned char>(taken[i - 1]);
        }
        return value;
    }

    std::string_view in_;
    bool ok_ = true;
};

// What the history was computed with: a snapshot made with anything else is not this history.
void writeParameters(ByteWriter &out, const Fsrs &scheduler, std::int64_t utcOffsetSeconds)
{
    // encode() stores these bytes and decode() compares them whole, so a change in the retention,
    // in one weight, in their number or in the day offset makes an older snapshot unusable.
    out.real(scheduler.desiredRetention());
    out.u32(static_cast<std::uint32_t>(scheduler.weights().size()));
    for (const double weight : scheduler.weights())
        out.real(weight);
    out.i64(utcOffsetSeconds);
}

// Makes the folder and any folder missing above it, each open to the user alone: the
// snapshots hold the questions of private sets.
bool makePrivateFolders(const std::filesystem::path &folder)
{
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error))
        return true;
    // mkdir makes only the last folder of a path, so the ones above come first; the recursion ends
    // at a folder that exists or at an empty path.
    if (!makePrivateFolders(folder.parent_path()))
        return false;
    // EEXIST counts as success because another program may have made the folder since the look
    // above. The mode applies only to folders made here; one that exists keeps its own.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

} // namespace

std::string ReviewSnapshot::fileFor(const std::string &cacheFolder, const std::string &logPath)
{
    std::error_code error;
    // A relative and an absolute spelling of one path get the same name. The path is tidied as
    // text only, so links in it are not resolved.
    std::filesystem::path absolute = std::filesystem::absolute(logPath, error);
    if (error)
        absolute = logPath;
    // Room for 16 hexadecimal digits and the closing zero. Should two logs hash to one name, they
    // replace each other's snapshot; the log prefix stored inside tells whether it belongs to the
    // log being read.
    std::array<char, 17> name{};
    std::snprintf(name.data(), name.size(), "%016llx",
                  static_cast<unsigned long long>(std::hash<std::string>{}(absolute.lexically_normal().string())));
    return (std::filesystem::path(cacheFolder) / (std::string(name.data()) + ".history")).string();
}

std::string ReviewSnapshot::encode(const LogPrefix &log, const ReviewHistory::State &state, const Fsrs &scheduler,
                                   std::int64_t utcOffsetSeconds)
{
    // The order of the writes from here on is the format. decode() has to follow it step by step,
    // and a change to either needs a new formatVersion so that older files are refused.
    ByteWriter out;
    out.bytes(magic);
    out.u32(formatVersion);
    writeParameters(out, scheduler, utcOffsetSeconds);
    out.u64(log.length);
    out.u64(log.hash);

    out.u8(state.anySession ? 1 : 0);
    out.i64(state.lastSessionDay);
    out.u64(state.missed.size());
    for (const std::string &question : state.missed)
        out.text(question);
    out.u64(state.days.size());
    for (const auto &[day, tally] : state.days) {
        out.i64(day);
        out.i32(tally.reviews);
        out.i32(tally.recalled);
    }
    // Sorted by question, so that an opening takes them as they are.
    std::vector<std::pair<std::string_view, const CardHistory *>> cards;
    // Sorts pointers and views rather than the cards themselves; they point into state, which
    // stays unchanged meanwhile.
    cards.reserve(state.cards.size());
    state.cards.forEach(
        [&](std::string_view question, const CardHistory &card) { cards.emplace_back(question, &card); });
    std::sort(cards.begin(), cards.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    out.u64(cards.size());
    for (const auto &[question, history] : cards) {
        const CardHistory &card = *history;
        out.text(question);
        out.real(card.memory.stability);
        out.real(card.memory.difficulty);
        out.i64(card.lastDay);
        out.i64(card.firstDay);
        out.i64(card.dueDay);
        out.i32(card.reviews);
    }
    // The hash is computed before u64() appends it, so it covers everything but itself.
    out.u64(PrefixHash::of(out.out()));
    // out() gives a reference to the writer's member, so without the move the whole snapshot would
    // be copied.
    return std::move(out.out());
}

std::optional<ReviewSnapshot> ReviewSnapshot::decode(std::shared_ptr<const std::string> snapshotBytes,
                                                     const Fsrs &scheduler, std::int64_t utcOffsetSeconds)
{
    if (!snapshotBytes)
        return std::nullopt;
    const std::string_view bytes = *snapshotBytes;
    // Keeps the subtraction below from wrapping round on a file shorter than the checksum.
    if (bytes.size() < magic.size() + checksumSize)
        return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - checksumSize);
    ByteReader trailer(bytes.substr(body.size()));
    // Checked before any field is read, so a torn or altered file is normally dropped here; the
    // checks further down still hold each field to the format.
    if (trailer.u64() != PrefixHash::of(body))
        return std::nullopt;

    ByteReader in(body);
    if (in.bytes(magic.size()) != magic || in.u32() != formatVersion)
        return std::nullopt;
    ByteWriter expected;
    writeParameters(expected, scheduler, utcOffsetSeconds);
    // Compares bytes, not numbers, so even the smallest difference in a weight counts.
    if (in.bytes(expected.out().size()) != expected.out())
        return std::nullopt;

    ReviewSnapshot snapshot;
    snapshot.log.length = in.u64();
    snapshot.log.hash = in.u64();
    ReviewHistory::State &state = snapshot.state;
    const std::uint8_t anySession = in.u8();
    if (anySession > 1)
        in.fail();
    state.anySession = anySession == 1;
    state.lastSessionDay = in.i64();

    constexpr std::size_t textSize = 8;
    // A question takes at least the 8 bytes of its length, even when it is empty, which bounds the
    // count and so the reserve below.
    const std::size_t missed = in.count(textSize);
    state.missed.reserve(missed);
    for (std::size_t i = 0; i < missed && in.ok(); ++i)
        state.missed.push_back(in.text());

    // A day takes 8 bytes for its number and 4 for each of the two tallies.
    constexpr std::size_t daySize = 16;
    const std::size_t days = in.count(daySize);
    for (std::size_t i = 0; i < days && in.ok(); ++i) {
        const std::int64_t day = in.i64();
        DayTally tally;
        tally.reviews = in.i32();
        tally.recalled = in.i32();
        // Written in order, each day once.
        if (!state.days.empty() && day <= state.days.rbegin()->first)
            in.fail();
        // The days come in ascending order, so the end is the right hint and each insert takes
        // constant time. A day out of order is still inserted, but fail() has ended the loop and
        // the state is thrown away.
        state.days.emplace_hint(state.days.end(), day, tally);
    }

    // The 44 bytes are two doubles (16), three day numbers (24) and the review count (4), so a
    // card takes at least 52. With 5,200 bytes left, no more than 100 cards are allocated.
    constexpr std::size_t cardSize = textSize + 44;
    std::vector<CardHistories::StoredCard> cards(in.count(cardSize));
    // Refuses a stability or difficulty that is NaN or infinite, and a question not strictly after
    // the one before it, which rules out duplicates as well.
    for (std::size_t i = 0; i < cards.size() && in.ok(); ++i) {
        CardHistories::StoredCard &card = cards[i];
        card.question = in.textView();
        card.history.memory.stability = in.real();
        card.history.memory.difficulty = in.real();
        card.history.lastDay = in.i64();
        card.history.firstDay = in.i64();
        card.history.dueDay = in.i64();
        card.history.reviews = in.i32();
        // Written in order, each question once.
        if (!std::isfinite(card.history.memory.stability) || !std::isfinite(card.history.memory.difficulty)
            || (i > 0 && card.question <= cards[i - 1].question))
            in.fail();
    }
    // Bytes left over mean that the counts and the contents disagree, so they fail the snapshot as
    // a short read does.
    if (!in.ok() || in.left() != 0)
        return std::nullopt;
    // The questions were read as views into these bytes, so the shared bytes are handed over with
    // them. Moving the pointer leaves the string where it is, and the views stay valid.
    state.cards = CardHistories(std::move(snapshotBytes), std::move(cards));
    return snapshot;
}

std::optional<ReviewSnapshot> ReviewSnapshot::load(const std::string &file, const Fsrs &scheduler,
                                                   std::int64_t utcOffsetSeconds)
{
    // O_NONBLOCK keeps the opening of a FIFO from waiting for a writer, O_NOFOLLOW refuses a link
    // as the last part of the path, and O_CLOEXEC keeps the descriptor out of programs started
    // later.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (descriptor < 0)
        return std::nullopt;
    const DescriptorCloser closer(descriptor);
    struct stat status {};
    // Asks about the open descriptor and not the name, so the answer holds for the very file read
    // below, even if the name is given to another one meanwhile.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0
        || static_cast<std::uint64_t>(status.st_size) > largestSnapshot)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        // A read may return fewer bytes than asked for, so it goes on from got until the size seen
        // above is reached.
        const ssize_t count = ::read(descriptor, bytes.data() + got, bytes.size() - got);
        if (count < 0 && errno == EINTR)
            continue;
        // Zero means the file ended before that size, because it was cut since, and half a
        // snapshot is of no use.
        if (count <= 0)
            return std::nullopt;
        got += static_cast<std::size_t>(count);
    }
    return decode(std::make_shared<const std::string>(std::move(bytes)), scheduler, utcOffsetSeconds);
}

bool ReviewSnapshot::save(const std::string &file, std::string_view bytes)
{
    const std::filesystem::path target(file);
    if (!makePrivateFolders(target.parent_path()))
        return false;
    // The storage layer's steps: a new file of its own (never one of a fixed name that could be
    // someone else's), open to the user alone, on the disk before it is renamed over the old
    // snapshot, and the folder flushed after.
    const storage::SetLocation location = storage::SetLocation::of(target);
    if (!location.isOpen())
        return false;
    storage::TempFile temp = storage::TempFile::createBeside(location);
    // write() and flushToDisk() return something that counts as true on failure, so either one
    // ends the save before replace() touches the old snapshot.
    if (!temp.isOpen() || temp.write(bytes) || temp.flushToDisk())
        return false;
    // In place, but perhaps not yet on the disk: a cache lost in a power cut costs one reading.
    const std::optional<storage::FileError> replaced = temp.replace(location);
    return !replaced || storage::madeButNotFlushed(replaced);
}

} // namespace study
