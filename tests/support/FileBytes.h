#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Small fixture helpers: set files are compared byte for byte where the bytes matter.
void writeBytes(const std::filesystem::path &file, std::string_view bytes);
std::string readBytes(const std::filesystem::path &file);

// The stored form of records given as side pairs, e.g. records({{"A1", "B1"}, {"A2", "B2"}}).
std::string records(std::initializer_list<std::pair<std::string_view, std::string_view>> cards);

// Cards "A1","B1" to "An","Bn" in their stored form.
std::string numberedRecords(int count);

// The names in a folder, sorted, hidden ones too: what a file operation left behind.
std::vector<std::string> namesIn(const std::filesystem::path &folder);
