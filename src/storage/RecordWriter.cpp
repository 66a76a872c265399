/*
 * Builds records as bytes at the end of a string, either with the sides copied unchanged or with
 * their double quotes substituted on the way.
 */
#include "storage/RecordWriter.h"

namespace storage {

std::string formatRecord(std::string_view sideA, std::string_view sideB)
{
    std::string record;
    // The 7 are four quotes, the comma, CR and LF.
    record.reserve(sideA.size() + sideB.size() + 7);
    appendFormattedRecord(record, sideA, sideB);
    return record;
}

void appendFormattedRecord(std::string &out, std::string_view sideA, std::string_view sideB)
{
    out += '"';
    out += sideA;
    out += "\",\"";
    out += sideB;
    out += "\"\r\n";
}

namespace {

// Writes a side with each double quote as two apostrophes, the runs between quotes copied whole.
void appendSubstitutingQuotes(std::string &out, std::string_view typed)
{
    // Each turn cuts typed after the quote found, so a"b" becomes a''b'' in two turns and the last
    // append adds nothing.
    for (std::size_t quote = typed.find('"'); quote != std::string_view::npos; quote = typed.find('"')) {
        out += typed.substr(0, quote);
        out += "''";
        typed.remove_prefix(quote + 1);
    }
    out += typed;
}

} // namespace

void appendStoredRecord(std::string &out, std::string_view sideA, std::string_view sideB)
{
    out += '"';
    appendSubstitutingQuotes(out, sideA);
    out += "\",\"";
    appendSubstitutingQuotes(out, sideB);
    out += "\"\r\n";
}

std::string substituteQuotes(std::string_view typed)
{
    std::string stored;
    // A lower bound: each quote makes the result one byte longer, and the string then grows by
    // itself.
    stored.reserve(typed.size());
    appendSubstitutingQuotes(stored, typed);
    return stored;
}

} // namespace storage
