#pragma once

#include "exchange/DelimitedFormat.h"
#include "exchange/DelimitedReader.h"
#include "exchange/ExchangeError.h"
#include "exchange/ImportPlan.h"
#include "exchange/SourceHeaders.h"
#include "exchange/TextEncoding.h"
#include "storage/FileError.h"
#include "storage/ReadingCheck.h"
#include "storage/SetConversion.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace exchange {

// The most of a source that an import reads: a set of more is no set anyone studies, and a
// bigger file (a disk image picked by mistake, a 1 GB line) is refused before it is read.
// The same bound as for reading a set (storage::refusalBeforeReading). Only the size is shared:
// a source may be UTF-16, whose text is full of NUL bytes, so whether it is text is asked of
// it once decoded.
inline constexpr std::uintmax_t LargestSource = storage::LargestReadableFile;

// A source of cards read and decoded: its bytes' encoding, its text in UTF-8, its header
// lines, the format it will be read with.
struct Source {
    SourceEncoding encoding = SourceEncoding::Utf8;
    std::string text;
    SourceHeaders headers;
    DelimitedFormat format;
    bool cutOff = false; // only the start of the file was read (a preview)
};

struct LoadedSource {
    std::optional<Source> source;
    std::optional<ExchangeError> error; // why not
};

// Reads the file (an ordinary file only; at most `most` bytes, the rest cut off when
// `cutOffAllowed`, refused otherwise), decodes it in the given encoding or the guessed one,
// and guesses the format. An empty or binary file is refused here.
LoadedSource loadSource(const std::filesystem::path &file, std::optional<SourceEncoding> encoding,
                        std::uintmax_t most = LargestSource, bool cutOffAllowed = false);

// The source read again in another encoding or format (the choices of the import dialog).
Source withEncoding(const std::filesystem::path &file, Source source, SourceEncoding encoding);

// The rows of the source in its format, or why they cannot be imported: a quote never
// closed, only header lines, no cards at all, a question column that no row has.
struct SourceRows {
    ParsedRows parsed; // the cards' rows: a first row that names the columns is taken out
    // The columns' names, from the header line "#columns:" or the first row when the format
    // says it names them; empty when the file names none.
    std::vector<std::string> columnNames;
    std::optional<ExchangeError> error;
};
SourceRows rowsOf(const Source &source);

// True when a chosen separator occurs in no row: every card would have an empty answer.
bool separatorNeverOccurs(const SourceRows &rows);

struct ImportRequest {
    std::filesystem::path source;
    std::filesystem::path set;
    std::optional<SourceEncoding> encoding; // guessed when not given
    std::optional<DelimitedFormat> format;  // guessed when not given
    bool setMustExist = false;              // the set on display, not a new one
    // A separator the user named that occurs in no row is a mistake, not a word list.
    bool refuseUnusedSeparator = false;
    // Turns a stored side into Windows-1252 bytes; the window hands its own text boundary.
    SideEncoder windows1252 = [](std::string_view side) { return utf8ToWindows1252(side); };
    // Asked, with how many cards, when the set is Windows-1252 and some cards need characters
    // it cannot hold: true converts the set to UTF-8 in the same rewrite that adds the cards
    // (through `recodeToUtf8`), false skips those cards. Not given: they are skipped.
    std::function<bool(std::size_t cards)> convertSetToUtf8;
    storage::RecodeToUtf8 recodeToUtf8 = [](std::string_view side) { return windows1252ToUtf8(side); };
    // Told how far the work is, from 0 to 100; returns false to give up before anything is
    // written.
    std::function<bool(int)> progress;
};

struct ImportResult {
    std::optional<ExchangeError> error; // none: done
    ImportCounts counts;
    MediaLeftOut leftOut; // sounds and pictures that sets cannot hold, taken out of the cards
    bool createdSet = false;
    bool hiddenBehindBlankLine = false;
    // Imported, but the set's folder was not flushed after the change: it may not outlive a
    // power cut.
    std::optional<storage::FileError> notConfirmedOnDisk;
    bool cancelled = false;
    bool done() const { return !error && !cancelled; }
};

// The whole import: read and check the source, read the set's questions and encoding, plan the
// cards and write them in one safe rewrite. A new set is Windows-1252 when every card fits,
// else UTF-8 with its byte order mark; into an existing Windows-1252 set, cards it cannot hold
// are skipped and counted unless the caller has the set converted to UTF-8 for them.
ImportResult importCards(const ImportRequest &request);

} // namespace exchange
