#include "platform/WorkingFolder.h"

#include <QDir>
#include <QFileInfo>

namespace workingFolder {

QString current()
{
    return QDir::currentPath();
}

bool enterFolderOf(const QString &path)
{
    // Only '/' separates folders here; a name with backslashes is one name.
    if (!path.contains(QLatin1Char('/')))
        return true;
    return QDir::setCurrent(QFileInfo(path).path());
}

} // namespace workingFolder
