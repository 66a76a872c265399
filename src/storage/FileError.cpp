/*
 * Turns errno values into the reasons callers branch on, and tells a change that was made but not
 * flushed from other failures.
 */
#include "storage/FileError.h"

#include <cerrno>
#include <system_error>

namespace storage {

namespace {
std::string systemText(int error)
{
    return std::generic_category().message(error);
}
} // namespace

FileError errorFromErrno(int error)
{
    switch (error) {
    case ENAMETOOLONG:
        return {Failure::NameTooLong, systemText(error)};
    case ENOENT:
        return {Failure::Missing, systemText(error)};
    default:
        return {Failure::Io, systemText(error)};
    }
}

bool madeButNotFlushed(const std::optional<FileError> &error)
{
    // No error at all also gives false.
    return error && error->reason == Failure::NotFlushed;
}

} // namespace storage
