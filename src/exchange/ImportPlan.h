#pragma once

#include "exchange/DelimitedFormat.h"
#include "exchange/DelimitedReader.h"
#include "exchange/NoteMedia.h"
#include "storage/Record.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

struct ImportCounts {
    std::size_t imported = 0;
    std::size_t duplicates = 0;     // the question is in the set already, or earlier in the file
    std::size_t emptyQuestions = 0; // nothing on the question side
    std::size_t unstorable = 0;     // characters the set's encoding cannot hold
    std::size_t skipped() const { return duplicates + emptyQuestions + unstorable; }
};

// A side's stored text in the set's encoding, or nothing when the encoding cannot hold it.
// It is given the side in stored form already, in UTF-8.
using SideEncoder = std::function<std::optional<std::string>(std::string_view)>;

// A side as every card stores it, still UTF-8: a double quote becomes two apostrophes (it
// would end the stored field), each line break (CR LF, LF or CR) becomes CR LF.
std::string storedSide(std::string_view side);

// The key of a stored question by the set's rule of upper and lower case: two questions are the
// same exactly when their keys are equal (the code page's letters folded in a Windows-1252 set,
// Unicode's caseless form in a UTF-8 set).
std::string questionKey(std::string_view stored, bool utf8Set);

struct ImportPlan {
    std::vector<storage::Record> records; // the new cards, in the set's encoding
    ImportCounts counts;
    MediaLeftOut leftOut;      // sounds and pictures taken out of the cards
    std::size_t widestRow = 0; // the most fields a row had: beyond the two sides they are ignored
};

// The cards the rows make: the format's question and answer columns (a missing field is
// empty), pictures and sounds taken out and counted, HTML turned into text when the format
// says so, a cloze note as its one card (clozeCard). A question that is empty,
// or is the same as one of the set's (in stored form, by the rule of upper and lower case of
// the set's encoding: the code page's letters, or Unicode's caseless form in a UTF-8 set) or
// of a row before it, is skipped and counted.
ImportPlan planImport(const std::vector<SourceRow> &rows, const DelimitedFormat &format,
                      const std::vector<std::string> &setQuestions, const SideEncoder &encode, bool utf8Set = false);

// "N cards imported; M skipped: duplicates K, empty questions L", and the cards the set's
// encoding cannot hold and the sounds and pictures left out, where there are some.
std::string describeImport(const ImportCounts &counts, const MediaLeftOut &leftOut = {});

} // namespace exchange
