#pragma once

#include <string>
#include <vector>

// This program's own fsync, fdatasync and rename calls, as the test executable sees them: the
// definitions in SystemCallLog.cpp come before the C library's, note each call while noting is
// on, and pass it on. Only an executable that compiles SystemCallLog.cpp in itself goes through
// them, so no other test runs through them.
struct SystemCall {
    std::string what; // "fsync" or "rename"
    std::string path; // what was flushed, or the name renamed
    std::string to;   // where it was renamed to
};

// Notes the calls from now on, the ones before forgotten.
void startNotingCalls();
// Stops noting and gives the calls noted since the start.
std::vector<SystemCall> stopNotingCalls();

// Why the calls do not bring a replacement of the file (its absolute path) safely to the disk:
// a new file under a temporary name flushed, then renamed over it, then the folder flushed
// after the last such rename. Empty when they do.
std::string replacementFlushFault(const std::vector<SystemCall> &calls, const std::string &file);
