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
    bool atEnd();
    Record readRecord();
    Field readField();
    // True when reading stopped on an I/O error rather than at the real end of the file.
    bool failed() const;

private:
    int peek();
    int get();
    bool refill();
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
