#include "platform/WorkingFolder.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <unistd.h>

namespace workingFolder {

QString current()
{
    return QDir::currentPath();
}

bool enterFolderOf(const QString &path)
{
    return enterFolderOf(QFile::encodeName(path).toStdString());
}

bool enterFolderOf(const std::string &pathOnDisk)
{
    // Only '/' separates folders here; a name with backslashes is one name.
    if (pathOnDisk.find('/') == std::string::npos)
        return true;
    return ::chdir(std::filesystem::path(pathOnDisk).parent_path().c_str()) == 0;
}

} // namespace workingFolder
