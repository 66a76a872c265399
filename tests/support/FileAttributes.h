#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <tuple>

// What decides who may use a file, as the system calls show it: its extended attributes (the
// access control list among them) and its permission bits.
using Attributes = std::map<std::string, std::string>;

// Every extended attribute of the file, by name.
Attributes attributesOf(const std::filesystem::path &file);
mode_t modeOf(const std::filesystem::path &file);
bool setAttribute(const std::filesystem::path &file, const char *name, std::string_view value);

// An access control list as the kernel keeps it in system.posix_acl_access: a version, then
// entries of tag, permissions and id, sorted by tag and id.
enum AclTag : std::uint16_t { UserObj = 0x01, User = 0x02, GroupObj = 0x04, Mask = 0x10, Other = 0x20 };
inline constexpr std::uint32_t NoId = 0xffffffff;
std::string accessControlList(std::initializer_list<std::tuple<AclTag, int, std::uint32_t>> entries);
