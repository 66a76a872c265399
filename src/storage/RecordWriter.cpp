#include "storage/RecordWriter.h"

namespace storage {

std::string formatRecord(std::string_view sideA, std::string_view sideB)
{
    std::string record;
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

void appendStoredRecord(std::string &out, std::string_view sideA, std::string_view sideB)
{
    appendFormattedRecord(out, substituteQuotes(sideA), substituteQuotes(sideB));
}

std::string substituteQuotes(std::string_view typed)
{
    std::string stored;
    stored.reserve(typed.size());
    for (const char c : typed) {
        if (c == '"')
            stored += "''";
        else
            stored += c;
    }
    return stored;
}

} // namespace storage
