#include "storage/RecordReader.h"

#include "storage/FileFaults.h"
#include "storage/OrdinaryFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <tuple>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace storage {

namespace {
constexpr std::size_t BlockSize = 64 * 1024;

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
} // namespace

RecordReader::RecordReader(const std::filesystem::path &file)
    : block_(BlockSize)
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
    : block_(BlockSize)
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
    }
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
    len_ = std::fread(block_.data(), 1, block_.size(), file_);
    pos_ = 0;
    if (len_ == 0 && std::ferror(file_))
        failed_ = true;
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
    field.hasValue = true;
    if (!readWellFormedField(field.text))
        readIrregularField(field);
}

void RecordReader::readIrregularField(Field &field)
{
    field.hasValue = true;
    skipSpaces();
    field.text.clear();
    const int c = peek();
    if (c == EndOfFile) {
        field.hasValue = false;
    } else if (c == '"') {
        get();
        readQuotedText(field.text);
        skipToDelimiter();
        consumeDelimiter();
    } else if (isLineEnd(c)) {
        // A blank line where a field should begin is one field with no value.
        field.hasValue = false;
        consumeDelimiter();
    } else {
        readUnquotedText(field.text);
        field.hasValue = !field.text.empty();
        consumeDelimiter();
    }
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

RecordShape RecordReader::skimIrregularRecord()
{
    RecordShape shape;
    std::tie(shape.sideAHasValue, shape.sideAEmpty) = skimField();
    shape.sideBEmpty = skimField().second;
    return shape;
}

int RecordReader::skimWellFormedRecord()
{
#if defined(__SSE2__)
    // A whole record as writers leave it, "A","B" and CR LF, within the next 64 bytes: one
    // mask of its quote positions gives all four quotes at once, without a branch per field.
    const char *start = block_.data() + pos_;
    if (len_ - pos_ < 64 || *start != '"')
        return -1;
    const __m128i quote = _mm_set1_epi8('"');
    std::uint64_t quotes = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(start + 16 * part));
        quotes |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote))))
                  << (16 * part);
    }
    quotes &= quotes - 1; // the opening quote of side A
    if (quotes == 0)
        return -1;
    const int closeA = __builtin_ctzll(quotes);
    quotes &= quotes - 1;
    if (closeA > 60 || start[closeA + 1] != ',' || quotes == 0 || __builtin_ctzll(quotes) != closeA + 2)
        return -1;
    quotes &= quotes - 1; // the opening quote of side B
    if (quotes == 0)
        return -1;
    const int closeB = __builtin_ctzll(quotes);
    if (closeB > 61 || start[closeB + 1] != '\r' || start[closeB + 2] != '\n')
        return -1;
    pos_ += static_cast<std::size_t>(closeB + 3);
    return (closeA == 1 ? SideAEmpty : 0) | (closeB == closeA + 3 ? SideBEmpty : 0);
#else
    return -1;
#endif
}

std::pair<bool, bool> RecordReader::skimField()
{
    std::size_t length = 0;
    if (passWellFormedField(length))
        return {true, length == 0};
    readIrregularField(scratch_);
    return {scratch_.hasValue, scratch_.text.empty()};
}

void RecordReader::skipSpaces()
{
    while (peek() == ' ')
        get();
}

void RecordReader::readQuotedText(std::string &text)
{
    // Whole runs up to the closing quote are copied at once: sides may hold commas and
    // line breaks, and a side of megabytes must not cost a call per byte.
    while (peek() != EndOfFile) {
        const char *start = block_.data() + pos_;
        const std::size_t available = len_ - pos_;
        const void *quote = std::memchr(start, '"', available);
        if (quote) {
            const auto length = static_cast<std::size_t>(static_cast<const char *>(quote) - start);
            text.append(start, length);
            pos_ += length + 1;
            return;
        }
        text.append(start, available);
        pos_ = len_;
    }
}

void RecordReader::readUnquotedText(std::string &text)
{
    for (int c = peek(); c != EndOfFile && c != ',' && !isLineEnd(c); c = peek())
        text.push_back(static_cast<char>(get()));
}

void RecordReader::skipToDelimiter()
{
    // Bytes between a closing quote and the next delimiter come only from other writers;
    // they are dropped.
    for (int c = peek(); c != EndOfFile && c != ',' && !isLineEnd(c); c = peek())
        get();
}

void RecordReader::consumeDelimiter()
{
    const int c = get();
    if (c == '\r' && peek() == '\n')
        get();
}

} // namespace storage
