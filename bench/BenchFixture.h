#pragma once

#include <filesystem>
#include <string>

// Set files of a given number of records, made once per run in a scratch folder that is also
// the working directory of the benchmarks.
std::filesystem::path setFileOf(int records);

// Reads a file in 64 KiB blocks, the least any reader must do; returns the bytes read.
std::size_t readInBlocks(const std::filesystem::path &file);

// Copies a file in 64 KiB blocks and flushes the copy to the disk, as a rewrite must.
void copyInBlocks(const std::filesystem::path &from, const std::filesystem::path &to);
