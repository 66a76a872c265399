#pragma once

#include "storage/FileError.h"
#include "storage/Record.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace storage {

// Streams the fields of a set file one after another and pairs them into records. It does
// not tie records to lines, reads every byte sequence without looping, and holds only a
// 64 KiB block and the field being read in memory.
class RecordReader {
public:
    // Opens the file only when it is an ordinary file (never a FIFO, socket, device or folder).
    explicit RecordReader(const std::filesystem::path &file);
    // Reads from an open descriptor, from where it stands, through a copy of it: the caller
    // keeps its own descriptor (and the lock it holds).
    explicit RecordReader(int descriptor);
    ~RecordReader();
    RecordReader(const RecordReader &) = delete;
    RecordReader &operator=(const RecordReader &) = delete;

    bool isOpen() const;
    // Why the file could not be opened.
    const std::optional<FileError> &openError() const { return openError_; }
    // The end-of-file test, made before each record and never between its two fields.
    bool atEnd() { return peek() == EndOfFile; }
    Record readRecord();
    // Reads into the given record, reusing its texts' storage: a million records cost no
    // allocation each.
    void readRecord(Record &record);
    Field readField();
    void readField(Field &field);
    // Reads the next record for its shape alone, copying no text: for records whose texts
    // nobody keeps. Inline, so the shape stays in registers for a million records.
    RecordShape skimRecord()
    {
        if (const int empties = skimWellFormedRecord(); empties >= 0)
            return {true, (empties & SideAEmpty) != 0, (empties & SideBEmpty) != 0};
        return skimIrregularRecord();
    }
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
    // Passes the quoted, delimited field lying whole in the block; gives its text's length.
    bool passWellFormedField(std::size_t &length);
    // A well-formed record within the next 64 bytes, passed at once: which of its sides are
    // empty (the flags below), or -1 when the record must be read field by field.
    static constexpr int SideAEmpty = 1;
    static constexpr int SideBEmpty = 2;
    int skimWellFormedRecord();
    RecordShape skimIrregularRecord();
    // Skims one field: whether it has a value, and whether it is empty.
    std::pair<bool, bool> skimField();
    // Kept out of line so the well-formed path stays small.
    [[gnu::noinline]] void readIrregularField(Field &field);
    void skipSpaces();
    void readQuotedText(std::string &text);
    void readUnquotedText(std::string &text);
    void skipToDelimiter();
    void consumeDelimiter();

    void readFrom(int descriptor);

    std::FILE *file_ = nullptr;
    std::optional<FileError> openError_;
    std::vector<char> block_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool failed_ = false;
    Field scratch_; // an irregular field being skimmed
};

} // namespace storage
