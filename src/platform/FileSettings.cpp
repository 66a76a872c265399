#include "platform/FileSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString VersionKey = QStringLiteral("format/version");

} // namespace

FileSettings::FileSettings(const QString &path)
{
    if (path.isEmpty())
        return;
    // A name that is there but is no ordinary file (a folder, a FIFO) is never opened: reading
    // a FIFO would wait for a writer that never comes.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return;
    auto file = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (file->status() != QSettings::NoError)
        return;
    const QVariant version = file->value(VersionKey);
    bool numeric = false;
    const int written = version.toInt(&numeric);
    if (version.isValid() && (!numeric || written > FormatVersion))
        return;
    file_ = std::move(file);
}

FileSettings::~FileSettings()
{
    if (file_)
        file_->sync();
}

QString FileSettings::userFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/mnemoria/mnemoria.conf");
}

QVariant FileSettings::value(const QString &key) const
{
    if (!file_)
        return thisRunOnly_.value(key);
    return file_->value(key);
}

void FileSettings::setValue(const QString &key, const QVariant &value)
{
    if (!file_) {
        thisRunOnly_.insert(key, value);
        return;
    }
    file_->setValue(VersionKey, FormatVersion);
    file_->setValue(key, value);
}
