/*
 * Creates a unique temporary folder, enters it, and on destruction returns and deletes it.
 */
#include "support/ScopedWorkingDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

ScopedWorkingDirectory::ScopedWorkingDirectory()
    : previous_(std::filesystem::current_path())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "mnemoria-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, which then holds the real path.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
    std::filesystem::current_path(folder_);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory()
{
    std::error_code error;
    // Error codes instead of exceptions, as a destructor must not throw.
    std::filesystem::current_path(previous_, error);
    std::filesystem::remove_all(folder_, error);
}
