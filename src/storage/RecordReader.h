#pragma once

#include "storage/Record.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace storage {

// Streams the fields of a set file one after another and pairs them into records. It does
// not tie records to lines, reads every byte sequence without looping, and holds only a
// 64 KiB block and the field being read in memory.
class RecordReader {
public:
    explicit RecordReader(const std::filesystem::path &file);
    ~RecordReader();
    RecordReader(const RecordReader &) = delete;
    RecordReader &operator=(const RecordReader &) = delete;

    bool isOpen() const;
    // The end-of-file test, made before each record and never between its two fields.
    bool atEnd() { return peek() == EndOfFile; }
    Record readRecord();
    // Reads into the given record, reusing its texts' storage: a million records cost no
    // allocation each.
    void readRecord(Record &record);
    Field readField();
    void readField(Field &field);
    // True when reading stopped on an I/O error rather than at the real end of the file.
    bool failed() const;

private:
    static constexpr int EndOfFile = -1;

    // Inline: they run for every delimiter of every record.
    int peek()
    {
        if (pos_ == len_ && !refill())
            return EndOfFile;
        return static_cast<unsigned char>(block_[pos_]);
    }
    int get()
    {
        const int c = peek();
        if (c != EndOfFile)
            ++pos_;
        return c;
    }
    bool refill();
    bool readWellFormedField(std::string &text);
    // Kept out of line so the well-formed path stays small.
    [[gnu::noinline]] void readIrregularField(Field &field);
    void skipSpaces();
    void readQuotedText(std::string &text);
    void readUnquotedText(std::string &text);
    void skipToDelimiter();
    void consumeDelimiter();

    std::FILE *file_ = nullptr;
    std::vector<char> block_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool failed_ = false;
};

} // namespace storage
