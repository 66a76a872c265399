#include "storage/ExtendedAttributes.h"

#include "storage/FileFaults.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <sys/xattr.h>
#include <vector>

namespace storage {

namespace {

bool isCopied(std::string_view name)
{
    return name.starts_with("user.") || name == "system.posix_acl_access";
}

bool unsupported(int error)
{
    return error == ENOTSUP || error == ENOSYS;
}

// The list or the value of an attribute, through a call that is asked for the size first: the
// attribute may grow between the two calls (ERANGE), so it asks again.
template <class Read>
std::optional<std::vector<char>> readGrowing(Read read, int &error)
{
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0) {
            error = errno;
            return std::nullopt;
        }
        std::vector<char> bytes(static_cast<std::size_t>(size));
        const ssize_t got = read(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return bytes;
        }
        if (errno != ERANGE) {
            error = errno;
            return std::nullopt;
        }
    }
}

} // namespace

std::optional<FileError> copyExtendedAttributes(int from, int to)
{
    int error = 0;
    const std::optional<std::vector<char>> names =
        readGrowing([from](char *list, std::size_t size) { return ::flistxattr(from, list, size); }, error);
    if (!names)
        return unsupported(error) ? std::nullopt : std::optional(errorFromErrno(error));
    // The list is names one after another, each ending in a zero byte.
    for (std::size_t at = 0; at < names->size();) {
        const std::string name(names->data() + at);
        at += name.size() + 1;
        if (!isCopied(name))
            continue;
        const std::optional<std::vector<char>> value = readGrowing(
            [from, &name](char *bytes, std::size_t size) { return ::fgetxattr(from, name.c_str(), bytes, size); },
            error);
        if (!value) {
            if (error == ENODATA)
                continue; // removed since the list was read
            return errorFromErrno(error);
        }
        if (faultInjected(FileStep::CopyAttributes))
            return injectedFault();
        if (::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0)
            return errorFromErrno(errno);
    }
    return std::nullopt;
}

} // namespace storage
