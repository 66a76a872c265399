#pragma once

#include <filesystem>

// Moves the process into a fresh, empty folder for one test and back out afterwards, so
// set files named by bare name land there and nowhere else.
class ScopedWorkingDirectory {
public:
    ScopedWorkingDirectory();
    ~ScopedWorkingDirectory();
    ScopedWorkingDirectory(const ScopedWorkingDirectory &) = delete;
    ScopedWorkingDirectory &operator=(const ScopedWorkingDirectory &) = delete;

    const std::filesystem::path &path() const { return folder_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};
