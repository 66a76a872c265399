#pragma once

#include "storage/FileError.h"

#include <optional>

namespace storage {

// Copies a file's access control list (the attribute system.posix_acl_access) and its user.*
// extended attributes onto another open file, so a new file that takes a set's place lets the
// same people in and carries what other programs noted on the set. Other attributes (security
// labels, trusted.*) are the system's to give a new file. A file system without extended
// attributes has none to copy. Nothing when done, else why the other file refused one.
std::optional<FileError> copyExtendedAttributes(int from, int to);

} // namespace storage
