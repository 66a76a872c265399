#pragma once

#include <QString>

// The desktop's trash, as the freedesktop.org trash specification describes it. Deleted sets
// go there, so that a set deleted by mistake can be restored.
namespace desktopTrash {

// Moves a file to the user's trash. The home trash ($XDG_DATA_HOME/Trash with its files/ and
// info/ folders, open to the user alone) is made first where there is none yet, so the file
// never ends up in folders made beside it. Only files on the home folder's device go there.
// False when the file was not moved.
bool moveToTrash(const QString &fileName);

// The home trash's folder, made where it is missing; empty when it cannot be made.
QString homeTrash();

} // namespace desktopTrash
