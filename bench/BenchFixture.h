#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Set files of a given number of records, made once per run in a scratch folder that is also
// the working directory of the benchmarks.
std::filesystem::path setFileOf(int records);

// The same records in Cyrillic, UTF-8 without the byte order mark: the set whose encoding
// takes the longest to find, as every byte of it is looked at before anything is decided.
std::filesystem::path utf8SetFileOf(int records);

// A set of one card whose side A is one line of the given number of bytes without a space.
std::filesystem::path longLineSetFile(std::size_t sideABytes);

// A copy of a file under another name in the scratch folder, for benchmarks that change it.
std::filesystem::path copyInScratch(const std::filesystem::path &file, const std::string &name);

// Reads a file in 64 KiB blocks, the least any reader must do; returns the bytes read.
std::size_t readInBlocks(const std::filesystem::path &file);

// Copies a file in 64 KiB blocks and flushes the copy to the disk, as a rewrite must.
void copyInBlocks(const std::filesystem::path &from, const std::filesystem::path &to);
