/*
 * Reads and sets a file's extended attributes and permission bits through the system calls, and
 * builds access control lists in binary form. The string from accessControlList can be passed to
 * setAttribute as it is.
 */
#include "support/FileAttributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>

namespace fs = std::filesystem;

Attributes attributesOf(const fs::path &file)
{
    Attributes attributes;
    std::string names(4096, '\0');
    const ssize_t length = ::listxattr(file.c_str(), names.data(), names.size());
    if (length <= 0)
        return attributes;
    names.resize(static_cast<std::size_t>(length));
    for (std::size_t at = 0; at < names.size();) {
        // The names come back to back, each ended by a zero byte: after "user.a" the next one
        // starts 7 bytes on.
        const std::string name(names.c_str() + at);
        at += name.size() + 1;
        std::string value(65536, '\0');
        const ssize_t size = ::getxattr(file.c_str(), name.c_str(), value.data(), value.size());
        value.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        attributes[name] = value;
    }
    return attributes;
}

mode_t modeOf(const fs::path &file)
{
    struct stat status {};
    ::stat(file.c_str(), &status);
    return status.st_mode & 07777;
}

bool setAttribute(const fs::path &file, const char *name, std::string_view value)
{
    return ::setxattr(file.c_str(), name, value.data(), value.size(), 0) == 0;
}

namespace {
void appendLittleEndian(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
} // namespace

std::string accessControlList(std::initializer_list<std::tuple<AclTag, int, std::uint32_t>> entries)
{
    std::string list;
    // Four bytes of version, then eight for each entry: {User, 6, 1000} becomes 02 00 06 00 e8 03
    // 00 00. The entries are written in the order given, so the caller sorts them.
    appendLittleEndian(list, 2, 4);
    for (const auto &[tag, permissions, id] : entries) {
        appendLittleEndian(list, tag, 2);
        appendLittleEndian(list, static_cast<std::uint32_t>(permissions), 2);
        appendLittleEndian(list, id, 4);
    }
    return list;
}
