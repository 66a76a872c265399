#include "platform/DesktopTrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace desktopTrash {

namespace {

constexpr QFile::Permissions UserOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Makes the folder and every missing folder above it, each open to the user alone, as the
// XDG base directory rules ask of the folders it makes.
bool makeFolder(const QString &path)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    if (folder.exists() || folder.isSymLink())
        return false;
    const QString parent = folder.absolutePath();
    if (parent == folder.absoluteFilePath() || !makeFolder(parent))
        return false;
    return QDir(parent).mkdir(folder.fileName(), UserOnly) || QFileInfo(path).isDir();
}

} // namespace

QString homeTrash()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome))
        return {};
    QString trash = QDir(dataHome).filePath(QStringLiteral("Trash"));
    for (const QString &folder : {trash, trash + QStringLiteral("/files"), trash + QStringLiteral("/info")})
        if (!makeFolder(folder))
            return {};
    return trash;
}

bool moveToTrash(const QString &fileName)
{
    // Qt's own move makes a trash of its own at the top of another device, and where it cannot
    // make the home trash it makes files/ and info/ in the current folder, beside the sets. So
    // it runs only for a file on the home folder's device, and only once the home trash is in
    // place; any other file is not moved, and the caller decides what becomes of it.
    if (QStorageInfo(QFileInfo(fileName).absoluteFilePath()) != QStorageInfo(QDir::home()))
        return false;
    if (homeTrash().isEmpty())
        return false;
    return QFile::moveToTrash(fileName);
}

} // namespace desktopTrash
