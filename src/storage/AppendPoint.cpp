#include "storage/AppendPoint.h"

#include "storage/SetEncoding.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace storage {

namespace {

constexpr int EndOfFile = -1;

// The bytes of a file from its start, one block at a time, with the reader's peek and get.
class ByteSource {
public:
    ByteSource(int descriptor, std::uint64_t start)
        : descriptor_(descriptor)
        , offset_(start)
    {
    }

    int peek()
    {
        if (pos_ == len_ && !refill())
            return EndOfFile;
        return static_cast<unsigned char>(block_[pos_]);
    }
    int get()
    {
        const int c = peek();
        if (c != EndOfFile) {
            ++pos_;
            ++offset_;
        }
        return c;
    }
    // Passes everything up to and including the quote that closes a quoted text, a block at a
    // time: sides may hold megabytes. A doubled quote is one quote of the text, as the reader
    // takes it. False when the end came first. length: the bytes of the text.
    bool passClosingQuote(std::uint64_t &length)
    {
        while (passQuote(length)) {
            if (peek() != '"')
                return true;
            get();
            ++length;
        }
        return false;
    }
    std::uint64_t offset() const { return offset_; }
    const std::optional<FileError> &error() const { return error_; }

private:
    // Passes everything up to and including the next double quote.
    bool passQuote(std::uint64_t &length)
    {
        while (peek() != EndOfFile) {
            const char *start = block_.data() + pos_;
            const std::size_t available = len_ - pos_;
            const void *quote = std::memchr(start, '"', available);
            const std::size_t run =
                quote ? static_cast<std::size_t>(static_cast<const char *>(quote) - start) : available;
            length += run;
            pos_ += run;
            offset_ += run;
            if (quote) {
                get();
                return true;
            }
        }
        return false;
    }
    bool refill()
    {
        if (error_)
            return false;
        ssize_t got = 0;
        do {
            got = ::pread(descriptor_, block_.data(), block_.size(), static_cast<off_t>(offset_));
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            error_ = errorFromErrno(errno);
            return false;
        }
        pos_ = 0;
        len_ = static_cast<std::size_t>(got);
        return len_ > 0;
    }

    int descriptor_;
    std::array<char, std::size_t{64} * 1024> block_{};
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    std::uint64_t offset_ = 0;
    std::optional<FileError> error_;
};

bool isLineEnd(int c)
{
    return c == '\r' || c == '\n';
}

// How the last field before the end of the file was left.
enum class FieldEnd {
    Delimited,   // its comma or line end was read: the next byte begins a new field
    OpenQuote,   // a quoted text never closed: whatever follows would become part of it
    NoDelimiter, // the text ran into the end: whatever follows would be glued onto it
};

struct ScannedField {
    bool blankLine = false; // nothing but spaces before a line end: a blank line
    bool empty = false;     // the text is empty (a blank line, a lone comma, "")
    FieldEnd end = FieldEnd::Delimited;
};

// One field by the reader's rules (RecordReader::readIrregularField), keeping only what the
// append needs to know. The caller has made sure that a field begins before the end.
ScannedField scanField(ByteSource &in)
{
    ScannedField field;
    const auto toDelimiter = [&in, &field] {
        for (int c = in.peek(); c != ',' && !isLineEnd(c); c = in.peek()) {
            if (c == EndOfFile) {
                field.end = FieldEnd::NoDelimiter;
                return;
            }
            in.get();
        }
        if (in.get() == '\r' && in.peek() == '\n')
            in.get();
    };
    const int c = in.peek();
    if (c == '"') {
        in.get();
        std::uint64_t length = 0;
        const bool closed = in.passClosingQuote(length);
        field.empty = length == 0;
        if (!closed) {
            field.end = FieldEnd::OpenQuote;
            return field;
        }
        toDelimiter(); // bytes between the closing quote and the delimiter are dropped
    } else if (isLineEnd(c)) {
        field.blankLine = true;
        field.empty = true;
        toDelimiter();
    } else {
        field.empty = c == ',';
        toDelimiter();
    }
    return field;
}

void skipSpaces(ByteSource &in)
{
    while (in.peek() == ' ')
        in.get();
}

} // namespace

AppendPoint findAppendPoint(int descriptor)
{
    // A UTF-8 set's byte order mark stays where it is, in front of card 1.
    const std::uint64_t afterMark = startsWithByteOrderMark(descriptor) ? ByteOrderMark.size() : 0;
    ByteSource in(descriptor, afterMark);
    AppendPoint point;
    point.offset = afterMark;
    std::uint64_t fields = 0;
    // Where the first record with an empty question begins, if one does.
    std::optional<std::uint64_t> emptyQuestionAt;
    // A field with something in it was read and its record is not complete yet.
    bool recordOpen = false;
    FieldEnd lastEnd = FieldEnd::Delimited;

    for (;;) {
        skipSpaces(in);
        if (in.peek() == EndOfFile)
            break;
        const std::uint64_t start = in.offset();
        const ScannedField field = scanField(in);
        ++fields;
        lastEnd = field.end;
        const bool question = fields % 2 == 1;
        if (question && field.empty && !emptyQuestionAt)
            emptyQuestionAt = start;
        if (!field.blankLine)
            recordOpen = true;
        // The end of a record after the last field with something in it: what follows is
        // blank lines alone, which are dropped.
        if (!question && recordOpen) {
            recordOpen = false;
            point.offset = in.offset();
        }
    }
    if (in.error()) {
        point.error = in.error();
        return point;
    }

    const std::uint64_t end = in.offset();
    // A record left open at the end keeps everything: it is finished instead.
    if (recordOpen)
        point.offset = end;
    if (point.offset == end) {
        if (lastEnd == FieldEnd::OpenQuote)
            point.repair += "\"\r\n";
        else if (lastEnd == FieldEnd::NoDelimiter)
            point.repair += "\r\n";
        if (fields % 2 == 1)
            point.repair += "\"\"\r\n";
    }
    point.hiddenBehindBlankLine = emptyQuestionAt && *emptyQuestionAt < point.offset;
    return point;
}

} // namespace storage
