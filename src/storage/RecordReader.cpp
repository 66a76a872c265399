#include "storage/RecordReader.h"

#include "storage/FileFaults.h"

#include <cstring>

namespace storage {

namespace {
constexpr std::size_t BlockSize = 64 * 1024;

bool isLineEnd(int c)
{
    return c == '\r' || c == '\n';
}
} // namespace

RecordReader::RecordReader(const std::filesystem::path &file)
    : block_(BlockSize)
{
    if (faultInjected(FileStep::OpenForReading))
        return;
    // A folder opens fine with fopen on some systems; it is not a set file.
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        return;
    file_ = std::fopen(file.c_str(), "rb");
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

bool RecordReader::readWellFormedField(std::string &text)
{
    // The field as every writer of set files leaves it, quoted and followed by its comma or
    // CR LF, lying whole in the block: taken in one step. Anything else goes the long way.
    const char *start = block_.data() + pos_;
    const char *end = block_.data() + len_;
    if (start == end || *start != '"')
        return false;
    const auto *close = static_cast<const char *>(std::memchr(start + 1, '"', static_cast<std::size_t>(end - start - 1)));
    if (!close || end - close < 3)
        return false;
    std::size_t delimiter = 0;
    if (close[1] == ',')
        delimiter = 1;
    else if (close[1] == '\r' && close[2] == '\n')
        delimiter = 2;
    else
        return false;
    // resize and copy: the storage of the reused text is kept, and no general replace runs.
    const auto length = static_cast<std::size_t>(close - start - 1);
    text.resize(length);
    std::memcpy(text.data(), start + 1, length);
    pos_ = static_cast<std::size_t>(close + 1 + delimiter - block_.data());
    return true;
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
