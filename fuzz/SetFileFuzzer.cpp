// Feeds arbitrary bytes to the set file reader, to opening a set, to an append and to a
// rewrite, and checks that none of them crashes, hangs or leaks, that every record counted was
// read, that an appended card is read back as a card of its own after the records as they
// were, and that a rewrite keeps every record it does not drop. The same bytes behind the UTF-8
// byte order mark read alike and keep the mark through an append and a rewrite; finding the
// encoding never changes a byte; converting to UTF-8 recodes every byte where it lies and keeps
// every record, recoded, in its pairs.
#include "storage/ReadingCheck.h"
#include "storage/RecordReader.h"
#include "storage/RecordWriter.h"
#include "storage/SetConversion.h"
#include "storage/SetEncoding.h"
#include "storage/SetFile.h"
#include "storage/SetReading.h"
#include "storage/SetRewrite.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path &scratchFolder()
{
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "mnemoria-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

void writeFile(const fs::path &file, const uint8_t *data, size_t size)
{
    std::FILE *out = std::fopen(file.c_str(), "wb");
    if (!out || (size > 0 && std::fwrite(data, 1, size, out) != size) || std::fclose(out) != 0)
        std::abort();
}

std::vector<storage::Record> readAll(const fs::path &file)
{
    std::vector<storage::Record> found;
    storage::readRecords(file, [&](const storage::Record &record) {
        found.push_back(record);
        return true;
    });
    return found;
}

// The texts of the records, without the records at the end whose sides are both empty: what
// blank lines at the end of a file read as, which an append drops.
std::vector<std::pair<std::string, std::string>> textsOf(const std::vector<storage::Record> &records)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const storage::Record &record : records)
        texts.emplace_back(record.sideA.text, record.sideB.text);
    while (!texts.empty() && texts.back().first.empty() && texts.back().second.empty())
        texts.pop_back();
    return texts;
}

// Appends a card to a file of the same bytes: the card is read back as the last record, the
// records before it read as they did, and the card is reported hidden exactly when a record
// before it has an empty question.
void checkAppend(const uint8_t *data, size_t size, const std::vector<storage::Record> &before)
{
    const fs::path file = scratchFolder() / "append.dfc";
    writeFile(file, data, size);
    const storage::AppendOutcome outcome = storage::appendRecord(file, "fz", "q");
    if (!outcome.written())
        std::abort();
    std::vector<storage::Record> after = readAll(file);
    if (after.empty() || after.back().sideA.text != "fz" || after.back().sideB.text != "q")
        std::abort();
    after.pop_back();
    if (textsOf(after) != textsOf(before))
        std::abort();
    const bool hidden = std::any_of(after.begin(), after.end(),
                                    [](const storage::Record &record) { return record.sideA.text.empty(); });
    if (hidden != outcome.hiddenBehindBlankLine)
        std::abort();
    fs::remove(file);
}

std::string readFile(const fs::path &file)
{
    std::string bytes;
    std::FILE *in = std::fopen(file.c_str(), "rb");
    if (!in)
        std::abort();
    char block[4096];
    for (size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;)
        bytes.append(block, got);
    std::fclose(in);
    return bytes;
}

std::vector<std::pair<std::string, std::string>> allTexts(const std::vector<storage::Record> &records)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const storage::Record &record : records)
        texts.emplace_back(record.sideA.text, record.sideB.text);
    return texts;
}

// The same bytes behind the byte order mark: the same records, a UTF-8 set, and the mark stays
// first through an append and a rewrite.
void checkMarked(const uint8_t *data, size_t size, const std::vector<storage::Record> &before)
{
    const fs::path file = scratchFolder() / "marked.dfc";
    const std::string marked =
        std::string(storage::ByteOrderMark) + std::string(reinterpret_cast<const char *>(data), size);
    writeFile(file, reinterpret_cast<const uint8_t *>(marked.data()), marked.size());
    if (storage::detectEncoding(file) != storage::SetEncoding::Utf8WithMark || readFile(file) != marked)
        std::abort();
    if (allTexts(readAll(file)) != allTexts(before))
        std::abort();
    if (!storage::appendRecord(file, "fz", "q").written() || !readFile(file).starts_with(storage::ByteOrderMark))
        std::abort();
    const storage::RecordKey appended{std::string("fz"), std::string("q")};
    if (!storage::removeRecords(file, appended).removedAny() || !readFile(file).starts_with(storage::ByteOrderMark))
        std::abort();
    fs::remove(file);
}

// Each byte above 0x7F as the Latin-1 character of its value: a recoding that changes lengths.
std::string latin1AsUtf8(std::string_view bytes)
{
    std::string utf8;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80) {
            utf8 += byte;
        } else {
            utf8 += static_cast<char>(0xC0 | (value >> 6));
            utf8 += static_cast<char>(0x80 | (value & 0x3F));
        }
    }
    return utf8;
}

bool sameRecords(const std::vector<storage::Record> &a, const std::vector<storage::Record> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const storage::Record &x, const storage::Record &y) {
        return x.sideA.text == y.sideA.text && x.sideB.text == y.sideB.text && x.sideA.hasValue == y.sideA.hasValue
               && x.sideB.hasValue == y.sideB.hasValue;
    });
}

// Converting a Windows-1252 set changes the encoding and nothing else: the file is the mark and
// every byte recoded where it lay, and every record reads back as it read before, recoded, with
// its fields' values as they were; a UTF-8 set is left as it is. A card added with the
// conversion goes exactly where an append puts it.
void checkConversion(const uint8_t *data, size_t size, const std::vector<storage::Record> &before)
{
    const fs::path file = scratchFolder() / "convert.dfc";
    writeFile(file, data, size);
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const bool wasUtf8 = storage::isUtf8(storage::detectEncoding(file));
    if (readFile(file) != bytes || !storage::convertToUtf8(file, latin1AsUtf8).done())
        std::abort();
    const std::string after = readFile(file);
    if (wasUtf8) {
        if (after != bytes)
            std::abort();
        fs::remove(file);
        return;
    }
    if (after != std::string(storage::ByteOrderMark) + latin1AsUtf8(bytes)
        || storage::detectEncoding(file) != storage::SetEncoding::Utf8WithMark)
        std::abort();
    std::vector<storage::Record> expected = before;
    for (storage::Record &record : expected) {
        record.sideA.text = latin1AsUtf8(record.sideA.text);
        record.sideB.text = latin1AsUtf8(record.sideB.text);
    }
    if (!sameRecords(readAll(file), expected))
        std::abort();

    writeFile(file, data, size);
    const storage::ConversionOutcome converted = storage::convertToUtf8(file, latin1AsUtf8, {{"fz", "q"}});
    const fs::path appended = scratchFolder() / "appended.dfc";
    writeFile(appended, data, size);
    const storage::AppendOutcome append = storage::appendRecord(appended, "fz", "q");
    if (!converted.done() || !append.written()
        || readFile(file) != std::string(storage::ByteOrderMark) + latin1AsUtf8(readFile(appended))
        || converted.hiddenBehindBlankLine != append.hiddenBehindBlankLine)
        std::abort();
    fs::remove(appended);
    fs::remove(file);
}

// A rewrite leaves nothing but the set file behind.
bool leftBesideTheSet()
{
    for (const fs::directory_entry &entry : fs::directory_iterator(scratchFolder()))
        if (entry.path().filename() != "set.dfc")
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fs::path set = scratchFolder() / "set.dfc";
    writeFile(set, data, size);

    const std::vector<storage::Record> before = readAll(set);
    checkAppend(data, size, before);
    checkConversion(data, size, before);
    // A file that starts with the mark already is read without it.
    if (!std::string_view(reinterpret_cast<const char *>(data), size).starts_with(storage::ByteOrderMark))
        checkMarked(data, size, before);

    storage::FlashcardSet flashcards;
    flashcards.SetFileName = set.string();
    const storage::ReadBack loaded = storage::loadSet(flashcards);
    // A NUL byte near the start marks a file that is no set: opening refuses it unread, and
    // refuses nothing else.
    const std::string_view start(reinterpret_cast<const char *>(data), std::min(size, storage::KindLookedAt));
    const bool binary = start.find('\0') != std::string_view::npos;
    if (binary != (loaded.error && loaded.error->reason == storage::Failure::NotText))
        std::abort();
    // Opening counts the records up to the first empty question, as reading them all does.
    size_t expectedCount = 0;
    while (expectedCount < before.size() && !before[expectedCount].sideA.text.empty())
        ++expectedCount;
    if (!binary && static_cast<size_t>(loaded.records) != expectedCount)
        std::abort();

    // Take card 1 out by its place and sides, as deleting it does: every other record must read
    // back exactly as it did, fields without a value included, whatever bytes it is made of.
    storage::RecordSelection first;
    if (!before.empty())
        first = {storage::RecordKey{before.front().sideA.text, before.front().sideB.text}, 1};
    const storage::RewriteOutcome removal = storage::rewriteRecords(set, first, {});
    if (removal.error || removal.removed != (before.empty() ? 0u : 1u))
        std::abort();
    std::vector<storage::Record> after = readAll(set);
    if (after.size() + removal.removed != before.size())
        std::abort();
    for (std::size_t i = 0; i < after.size(); ++i) {
        const storage::Record &was = before[i + removal.removed];
        const storage::Record &is = after[i];
        if (is.sideA.text != was.sideA.text || is.sideB.text != was.sideB.text
            || is.sideA.hasValue != was.sideA.hasValue || is.sideB.hasValue != was.sideB.hasValue)
            std::abort();
    }
    if (leftBesideTheSet())
        std::abort();
    return 0;
}
