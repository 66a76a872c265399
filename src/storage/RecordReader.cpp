#include "storage/RecordReader.h"

#include "storage/ByteRuns.h"
#include "storage/FileFaults.h"
#include "storage/OrdinaryFile.h"
#include "storage/SetEncoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace storage {

namespace {
constexpr std::size_t BlockSize = std::size_t{256} * 1024;
// Spare bytes past the block, so that 64 bytes can be looked at from anywhere inside it.
constexpr std::size_t BlockSlack = 64;

// The next double quote in [from, end), or nullptr. Sides are short, so a library call per
// field costs more than the search: sixteen bytes are compared at a time where the processor
// can, and the last few bytes of a block go to memchr.
const char *findQuote(const char *from, const char *end)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    for (; end - from >= 16; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        if (const int found = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote)))
            return from + __builtin_ctz(static_cast<unsigned>(found));
    }
#endif
    return static_cast<const char *>(std::memchr(from, '"', static_cast<std::size_t>(end - from)));
}

bool isLineEnd(int c)
{
    return c == '\r' || c == '\n';
}

bool endsUnquotedField(char c)
{
    return c == ',' || isLineEnd(c);
}

// A bit for each double quote among the 64 bytes from `at`, none at or past `end`. The block
// has room for 64 bytes from any place before its end.
inline std::uint64_t quotesAt(const char *block, std::size_t at, std::size_t end)
{
    std::uint64_t quotes = 0;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    for (std::size_t part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + at + 16 * part));
        quotes |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote))))
                  << (16 * part);
    }
#else
    for (std::size_t i = 0; i < 64; ++i)
        quotes |= static_cast<std::uint64_t>(block[at + i] == '"') << i;
#endif
    const std::size_t left = end - at;
    return left >= 64 ? quotes : quotes & ((std::uint64_t{1} << left) - 1);
}

// Passes the plain records "A","B" CR LF (side A not empty) lying whole in block[pos, end),
// while onRecord(sideA, sideB) says to go on; gives the place after the last one passed.
// The records are found through the positions of their quotes, 64 bytes at a time: each
// record is four quotes in a row, side A's (not next to each other), a comma and side B's,
// then CR LF; a quote anywhere else makes the record one for the long way.
template <class OnRecord>
inline std::size_t passPlain(const char *block, std::size_t end, std::size_t pos, OnRecord &&onRecord)
{
    constexpr std::size_t None = std::string_view::npos;
    std::size_t base = pos;
    std::uint64_t quotes = quotesAt(block, base, end);
    const auto nextQuote = [&]() -> std::size_t {
        while (quotes == 0) {
            base += 64;
            if (base >= end)
                return None;
            quotes = quotesAt(block, base, end);
        }
        const std::size_t at = base + static_cast<std::size_t>(__builtin_ctzll(quotes));
        quotes &= quotes - 1;
        return at;
    };
    for (;;) {
        const std::size_t openA = nextQuote();
        if (openA != pos)
            return pos;
        const std::size_t closeA = nextQuote();
        if (closeA >= end || closeA == openA + 1 || end - closeA < 2 || block[closeA + 1] != ',')
            return pos;
        const std::size_t openB = nextQuote();
        if (openB != closeA + 2)
            return pos;
        const std::size_t closeB = nextQuote();
        if (closeB >= end || end - closeB < 3 || block[closeB + 1] != '\r' || block[closeB + 2] != '\n')
            return pos;
        if (!onRecord(std::string_view(block + openA + 1, closeA - openA - 1),
                      std::string_view(block + openB + 1, closeB - openB - 1)))
            return pos;
        pos = closeB + 3;
    }
}
} // namespace

RecordReader::RecordReader(const std::filesystem::path &file)
    : block_(BlockSize + BlockSlack)
{
    if (faultInjected(FileStep::OpenForReading)) {
        openError_ = injectedFault();
        return;
    }
    OrdinaryFile opened = OrdinaryFile::open(file, O_RDONLY);
    if (!opened.isOpen()) {
        openError_ = opened.error();
        return;
    }
    readFrom(opened.descriptor());
}

RecordReader::RecordReader(int descriptor)
    : block_(BlockSize + BlockSlack)
{
    if (faultInjected(FileStep::OpenForReading)) {
        openError_ = injectedFault();
        return;
    }
    readFrom(descriptor);
}

void RecordReader::readFrom(int descriptor)
{
    const int copy = ::dup(descriptor);
    if (copy < 0) {
        openError_ = errorFromErrno(errno);
        return;
    }
    file_ = ::fdopen(copy, "rb");
    if (!file_) {
        openError_ = errorFromErrno(errno);
        ::close(copy);
        return;
    }
    // What is left to read bounds the room a long field may need.
    struct stat status {};
    const off_t offset = ::lseek(copy, 0, SEEK_CUR);
    if (::fstat(copy, &status) == 0 && S_ISREG(status.st_mode) && offset >= 0 && status.st_size > offset)
        restOfFile_ = static_cast<std::uint64_t>(status.st_size - offset);
    atFileStart_ = offset == 0;
}

RecordReader::~RecordReader()
{
    if (file_)
        std::fclose(file_);
}

bool RecordReader::isOpen() const
{
    return file_ != nullptr;
}

bool RecordReader::failed() const
{
    return failed_;
}

bool RecordReader::refill()
{
    if (!file_)
        return false;
    len_ = std::fread(block_.data(), 1, BlockSize, file_);
    pos_ = 0;
    blockEnd_ += len_;
    if (len_ == 0 && std::ferror(file_))
        failed_ = true;
    if (detection_) {
        if (len_ > 0)
            detection_->take({block_.data(), len_});
        else if (!failed_)
            detection_->finish();
    }
    // The byte order mark of a UTF-8 set says how its text is encoded: it is no part of card 1.
    if (atFileStart_) {
        atFileStart_ = false;
        if (std::string_view(block_.data(), len_).starts_with(ByteOrderMark)) {
            pos_ = ByteOrderMark.size();
            if (pos_ == len_)
                return refill();
        }
    }
    return len_ > 0;
}

Record RecordReader::readRecord()
{
    Record record;
    readRecord(record);
    return record;
}

void RecordReader::readRecord(Record &record)
{
    readField(record.sideA);
    readField(record.sideB);
}

Field RecordReader::readField()
{
    Field field;
    readField(field);
    return field;
}

void RecordReader::readField(Field &field)
{
    field.hasValue = readField(field.text);
}

bool RecordReader::readField(std::string &text)
{
    lastFieldLineBreaks_.reset();
    return readWellFormedField(text) || readIrregularField(text);
}

bool RecordReader::readIrregularField(std::string &text)
{
    skipSpaces();
    text.clear();
    const int c = peek();
    if (c == EndOfFile)
        return false;
    if (c == '"') {
        get();
        readQuotedText(text);
        skipToDelimiter();
        consumeDelimiter();
        return true;
    }
    if (isLineEnd(c)) {
        // A blank line where a field should begin is one field with no value.
        consumeDelimiter();
        return false;
    }
    readUnquotedText(text);
    consumeDelimiter();
    return !text.empty();
}

bool RecordReader::passWellFormedField(std::size_t &length)
{
    // The field as every writer of set files leaves it, quoted and followed by its comma or
    // CR LF, lying whole in the block: taken in one step. Anything else goes the long way.
    const char *start = block_.data() + pos_;
    const char *end = block_.data() + len_;
    if (start == end || *start != '"')
        return false;
    const char *close = findQuote(start + 1, end);
    if (!close || end - close < 3)
        return false;
    std::size_t delimiter = 0;
    if (close[1] == ',')
        delimiter = 1;
    else if (close[1] == '\r' && close[2] == '\n')
        delimiter = 2;
    else
        return false;
    length = static_cast<std::size_t>(close - start - 1);
    pos_ = static_cast<std::size_t>(close + 1 + delimiter - block_.data());
    return true;
}

bool RecordReader::readWellFormedField(std::string &text)
{
    const std::size_t start = pos_ + 1;
    std::size_t length = 0;
    if (!passWellFormedField(length))
        return false;
    // resize and copy: the storage of the reused text is kept, and no general replace runs.
    text.resize(length);
    std::memcpy(text.data(), block_.data() + start, length);
    return true;
}

RecordShape RecordReader::skimRecord()
{
    RecordShape shape;
    std::tie(shape.sideAHasValue, shape.sideAEmpty) = skimField();
    shape.sideBEmpty = skimField().second;
    return shape;
}

std::pair<bool, bool> RecordReader::skimField()
{
    std::size_t length = 0;
    if (passWellFormedField(length))
        return {true, length == 0};
    scratch_.hasValue = readIrregularField(scratch_.text);
    return {scratch_.hasValue, scratch_.text.empty()};
}

std::size_t RecordReader::skimPlainRecords(std::size_t most)
{
    std::size_t passed = 0;
    pos_ = passPlain(block_.data(), len_, pos_, [&](std::string_view, std::string_view) { return passed++ < most; });
    return std::min(passed, most);
}

std::string_view RecordReader::passPlainRecords(const std::function<bool(std::string_view, std::string_view)> &keep)
{
    const std::size_t start = pos_;
    pos_ = passPlain(block_.data(), len_, pos_, keep);
    return {block_.data() + start, pos_ - start};
}

void RecordReader::skipSpaces()
{
    while (peek() == ' ')
        get();
}

namespace {

// Room of megabytes for a side is mapped in huge pages where the system offers them on request:
// the kernel then maps it in a few steps instead of faulting in each 4 KiB page on its own,
// which took a third of the time of opening a set with a side of 50 MB.
void askForHugePages(std::string &text)
{
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
    char *room = text.data();
    const auto begin = reinterpret_cast<std::uintptr_t>(room);
    const std::uintptr_t firstWhole = (begin + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t end = (begin + text.capacity()) & ~(HugePage - 1);
    if (end > firstWhole)
        ::madvise(room + (firstWhole - begin), end - firstWhole, MADV_HUGEPAGE);
#else
    (void)text;
#endif
}

} // namespace

void RecordReader::reserveForLongField(std::string &text) const
{
    const std::uint64_t restOfFile = restOfFile_ > blockEnd_ ? restOfFile_ - blockEnd_ : 0;
    // A block more than that: the last read asks for a whole block, past the end of the file.
    const std::uint64_t most = text.size() + (len_ - pos_) + restOfFile + BlockSize;
    if (most > text.capacity() && most <= text.max_size()) {
        text.reserve(static_cast<std::size_t>(most));
        askForHugePages(text);
    }
}

void RecordReader::readQuotedText(std::string &text)
{
    // A quote doubled inside a quoted side, as spreadsheets write one, is one quote of the
    // text; any other quote ends the side.
    lineBreaksCountedTo_ = 0;
    lineBreaks_ = 0;
    for (;;) {
        readToQuote(text);
        if (peek() != '"')
            break;
        get();
        text += '"';
    }
    countNewLineBreaks(text);
    if (text.size() >= BlockSize)
        lastFieldLineBreaks_ = lineBreaks_;
    // Room for the rest of the file was more than a long field needed: the storage is reused
    // for later fields, but not kept at many times the size of the longest.
    if (text.size() >= BlockSize && text.capacity() > 2 * text.size() + BlockSize)
        text.shrink_to_fit();
}

void RecordReader::readToQuote(std::string &text)
{
    // Whole runs up to the quote are copied at once: sides may hold commas and line breaks,
    // and a side of megabytes must not cost a call per byte.
    while (peek() != EndOfFile) {
        const char *start = block_.data() + pos_;
        const std::size_t available = len_ - pos_;
        // memchr, not findQuote: here the runs are long.
        if (const auto *quote = static_cast<const char *>(std::memchr(start, '"', available))) {
            const auto length = static_cast<std::size_t>(quote - start);
            text.append(start, length);
            pos_ += length + 1;
            return;
        }
        text.append(start, available);
        pos_ = len_;
        countNewLineBreaks(text);
        if (text.size() >= BlockSize) {
            readRestOfLongField(text);
            return;
        }
    }
}

void RecordReader::readRestOfLongField(std::string &text)
{
    // A field that has filled a whole block is a long one: the rest of it is read from the file
    // straight into its text, into room taken once for the rest of the file, rather than
    // through the block and copied again at every doubling.
    reserveForLongField(text);
    for (;;) {
        const std::size_t before = text.size();
        const std::size_t got = appendFromFile(text, BlockSize);
        blockEnd_ += got;
        const char *read = text.data() + before;
        // Most of a long side is plain text: what is passed in one look is handed on as such,
        // and only the rest is looked at for each thing on its own.
        const std::size_t plain = plainRuns(read, got);
        if (detection_) {
            detection_->takeAscii({read, plain});
            detection_->take({read + plain, got - plain});
        }
        passWithoutCarriageReturns(text, before + plain);
        if (const auto *quote = static_cast<const char *>(std::memchr(read + plain, '"', got - plain))) {
            // What follows the closing quote is the block the reader goes on with.
            len_ = static_cast<std::size_t>(read + got - quote - 1);
            pos_ = 0;
            std::memcpy(block_.data(), quote + 1, len_);
            text.resize(static_cast<std::size_t>(quote - text.data()));
            countNewLineBreaks(text);
            break;
        }
        countNewLineBreaks(text);
        if (got < BlockSize) {
            if (std::ferror(file_))
                failed_ = true;
            len_ = pos_ = 0;
            break;
        }
    }
}

void RecordReader::countNewLineBreaks(std::string_view text)
{
    // A pair that begins on the last byte counted is looked for again, now that the byte after
    // it is known; a pair that ends before it was counted already.
    const std::size_t from = lineBreaksCountedTo_ == 0 ? 0 : lineBreaksCountedTo_ - 1;
    for (std::size_t at = text.find("\r\n", from); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++lineBreaks_;
    lineBreaksCountedTo_ = text.size();
}

void RecordReader::passWithoutCarriageReturns(std::string_view text, std::size_t end)
{
    // Of the pairs that end in text[counted, end), which holds no CR, only one whose CR is the
    // byte before can end there.
    if (end <= lineBreaksCountedTo_)
        return;
    countNewLineBreaks(text.substr(0, lineBreaksCountedTo_ + 1));
    lineBreaksCountedTo_ = end;
}

std::size_t RecordReader::appendFromFile(std::string &text, std::size_t most)
{
    const std::size_t before = text.size();
    std::size_t got = 0;
#if defined(__cpp_lib_string_resize_and_overwrite)
    // The file is read into the text's own storage, which is not filled with zeros first.
    text.resize_and_overwrite(before + most, [&](char *data, std::size_t) {
        got = std::fread(data + before, 1, most, file_);
        return before + got;
    });
#else
    text.resize(before + most);
    got = std::fread(text.data() + before, 1, most, file_);
    text.resize(before + got);
#endif
    return got;
}

void RecordReader::readRestForEncoding()
{
    while (detection_ && !detection_->decided() && !failed_) {
        pos_ = len_;
        if (!refill())
            break;
    }
}

void RecordReader::readUnquotedText(std::string &text)
{
    while (peek() != EndOfFile) {
        const char *start = block_.data() + pos_;
        const char *end = std::find_if(start, static_cast<const char *>(block_.data() + len_), endsUnquotedField);
        text.append(start, end);
        pos_ = static_cast<std::size_t>(end - block_.data());
        if (pos_ < len_)
            return;
    }
}

void RecordReader::skipToDelimiter()
{
    // Bytes between a closing quote and the next delimiter come only from other writers;
    // they are dropped.
    while (peek() != EndOfFile) {
        const char *end = std::find_if(static_cast<const char *>(block_.data() + pos_),
                                       static_cast<const char *>(block_.data() + len_), endsUnquotedField);
        pos_ = static_cast<std::size_t>(end - block_.data());
        if (pos_ < len_)
            return;
    }
}

void RecordReader::consumeDelimiter()
{
    const int c = get();
    if (c == '\r' && peek() == '\n')
        get();
}

} // namespace storage
