#pragma once

#include <QString>

#include <string>

// A file name is bytes on disk. Qt decodes it as UTF-8, so the name of a file written under
// another encoding (`caf\xe9.dfc`) comes back from the open dialog or the command line with
// U+FFFD in place of the bytes it could not decode, and encoding it again names no file. These
// find the bytes of such a path again.
namespace pathOnDisk {

// The bytes of a path as the open dialog gives it. Each part of the path that names nothing
// when encoded is looked up among the names of its folder: the one name that the program
// shows the same way is the one the user chose. A part that matches no name, or several, is
// left encoded, and so names no file.
std::string fromChosen(const QString &path);

// The bytes of the command line argument that Qt decoded to `decoded`, as the system handed
// them over, before any decoding; the encoded text when no argument decodes to it.
std::string fromArguments(const QString &decoded, int argc, const char *const *argv);

} // namespace pathOnDisk
