#pragma once

#include "storage/FileError.h"
#include "storage/Record.h"
#include "storage/SetEncoding.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace storage {

// Streams the fields of a set file one after another and pairs them into records. It does
// not tie records to lines, reads every byte sequence without looping, and holds only a
// block of 256 KiB and the field being read in memory.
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
    // Reads a field's text into the given storage; false when the field has no value.
    bool readField(std::string &text);
    // The line breaks (CR LF pairs) of the field read last, when it was a long one (a block or
    // more): counted while it was read, a piece at a time while each piece was still in the
    // processor's cache. Nothing for a shorter field, which is quick to count afterwards,
    // where a side of megabytes would be read from memory once more.
    std::optional<std::size_t> lineBreaksOfLastField() const { return lastFieldLineBreaks_; }
    // Reads the next record for its shape alone, copying no text: for records whose texts
    // nobody keeps.
    RecordShape skimRecord();

    // Records as every writer of set files leaves them, "A","B" and CR LF with side A not
    // empty, are read the same by every rule and stop no reading: these pass many at a time.
    //
    // Passes such records lying whole in the block, at most `most` of them, and gives how many
    // it passed; stops before any other record, which is then read one of the ways above.
    std::size_t skimPlainRecords(std::size_t most);
    // Passes such records lying whole in the block while keep(sideA, sideB) is true for them,
    // and gives their bytes, valid until the next read: the records exactly as stored.
    std::string_view passPlainRecords(const std::function<bool(std::string_view, std::string_view)> &keep);

    // True when reading stopped on an I/O error rather than at the real end of the file.
    bool failed() const;
    // Hands every byte read from here on to the detection, in file order. Given before the
    // first read, it finds the file's encoding in the same pass that reads its records.
    void detectEncodingOnTheWay(EncodingDetection &detection) { detection_ = &detection; }
    // Reads the rest of the file only until the detection is decided: the records are done with.
    void readRestForEncoding();
    // Bytes passed since the reader began: between two records, where the next one starts.
    // Records lie end to end, each from the first byte after the one before, so a record's
    // bytes are the file from this offset before it is read to the offset after.
    std::uint64_t offset() const { return blockEnd_ - len_ + pos_; }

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
    // Skims one field: whether it has a value, and whether it is empty.
    std::pair<bool, bool> skimField();
    // Kept out of line so the well-formed path stays small.
    [[gnu::noinline]] bool readIrregularField(std::string &text);
    void skipSpaces();
    void readQuotedText(std::string &text);
    // Reads up to the next double quote, which is passed, or to the end of the file.
    void readToQuote(std::string &text);
    void readRestOfLongField(std::string &text);
    // Counts the line breaks of the quoted text being read that lie in what was added to it
    // since the last count.
    void countNewLineBreaks(std::string_view text);
    // Counts the line breaks up to `end`, where the text since the last count holds no CR.
    void passWithoutCarriageReturns(std::string_view text, std::size_t end);
    // Reads up to `most` bytes of the file onto the end of the text; gives how many it read.
    // The caller hands them to the encoding's detection.
    std::size_t appendFromFile(std::string &text, std::size_t most);
    void readUnquotedText(std::string &text);
    void skipToDelimiter();
    void consumeDelimiter();
    // Room for a long field: the rest of the file at most.
    void reserveForLongField(std::string &text) const;

    void readFrom(int descriptor);

    std::FILE *file_ = nullptr;
    std::optional<FileError> openError_;
    std::vector<char> block_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    std::uint64_t restOfFile_ = 0; // what was left to read when the reader began
    std::uint64_t blockEnd_ = 0;   // how much has been read, up to the end of the block
    bool failed_ = false;
    bool atFileStart_ = false; // the next block is the file's first: it may begin with the mark
    Field scratch_;            // an irregular field being skimmed
    EncodingDetection *detection_ = nullptr;
    std::size_t lineBreaksCountedTo_ = 0; // bytes of the quoted text counted so far
    std::size_t lineBreaks_ = 0;          // the line breaks among them
    std::optional<std::size_t> lastFieldLineBreaks_;
};

} // namespace storage
