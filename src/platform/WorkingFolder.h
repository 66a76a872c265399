#pragma once

#include <QString>

#include <string>

// Sets are files of the working folder, addressed by their bare names. A set picked in another
// folder, in the open dialog or on the command line, makes that folder the working folder: the
// set opens from there, and the sets created and deleted afterwards are beside it.
namespace workingFolder {

// The folder that sets are looked up in.
QString current();

// Makes the folder of the path the working folder. A path without a folder ("verbs.dfc")
// leaves it as it is. False when the folder cannot be entered; the working folder then stays.
bool enterFolderOf(const QString &path);
// The same for a path as bytes on disk, whatever the desktop's encoding makes of them.
bool enterFolderOf(const std::string &pathOnDisk);

} // namespace workingFolder
