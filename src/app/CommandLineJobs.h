#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The jobs the program runs without a window, for scripts and for preparing sets for a class:
//   mnemoria --import SOURCE --into SET.dfc [--separator SEP] [--card-separator SEP]
//   mnemoria --export SET.dfc --to FILE [--format tsv|csv]
// Each says what it did on `out`, or why not on `err`.
//
// The exit code of the job the arguments (without the program's name) ask for, or nothing
// when they ask for none and the window is to open.
std::optional<int> runCommandLineJob(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err);

// Exit codes: done, the job failed (the message says why), the arguments make no job.
inline constexpr int JobDone = 0;
inline constexpr int JobFailed = 1;
inline constexpr int JobMisused = 2;
