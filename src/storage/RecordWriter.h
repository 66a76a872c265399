#pragma once

#include <string>
#include <string_view>

namespace storage {

// One record exactly as stored: "sideA","sideB" and CR LF, sides written as handed over.
std::string formatRecord(std::string_view sideA, std::string_view sideB);
void appendFormattedRecord(std::string &out, std::string_view sideA, std::string_view sideB);

// A record as this program stores one: a double quote in either side would end the field
// early and split the card, so each one becomes two apostrophes. Files this program writes
// never hold a quote inside a side.
void appendStoredRecord(std::string &out, std::string_view sideA, std::string_view sideB);

// A side typed by the user cannot hold the field quote: every double quote becomes two
// apostrophes, and nothing ever turns them back.
std::string substituteQuotes(std::string_view typed);

} // namespace storage
