#include "platform/FileSettings.h"

#include "platform/SetFileText.h"
#include "storage/OrdinaryFile.h"
#include "storage/SetLocation.h"
#include "storage/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

const QString VersionKey = QStringLiteral("format/version");

// A line Qt's INI reading keeps: blank, a comment, a [section] or a key=value. Anything else
// it would drop or misread, and the next write would lose it for good.
bool isIniLine(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#')
           || (trimmed.startsWith('[') && trimmed.endsWith(']')) || trimmed.contains('=');
}

// Bytes no INI file this program (or a person with a text editor) writes would hold.
bool isDamagedText(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return true;
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = utf8(bytes);
    if (utf8.hasError())
        return true;
    return !std::ranges::all_of(bytes.split('\n'), isIniLine);
}

// The INI text Qt writes for the values, made in a folder of the process's own: Qt writes
// settings only into files it names itself, and its text is what the next run reads.
std::optional<QByteArray> iniText(const QVariantMap &values)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return std::nullopt;
    const QString file = scratch.filePath(QStringLiteral("settings.ini"));
    {
        QSettings writer(file, QSettings::IniFormat);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            writer.setValue(value.key(), value.value());
        writer.sync();
        if (writer.status() != QSettings::NoError)
            return std::nullopt;
    }
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly))
        return std::nullopt;
    return written.readAll();
}

std::optional<QByteArray> wholeFile(int descriptor)
{
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got == 0)
            return bytes;
        if (got < 0 && errno != EINTR)
            return std::nullopt;
        if (got > 0)
            bytes.append(buffer, got);
    }
}

} // namespace

FileSettings::FileSettings(const QString &path)
{
    if (!path.isEmpty())
        readFile(path);
}

void FileSettings::readFile(const QString &path)
{
    // Looked at as a set is before a change: a link planted by another user in a folder open
    // to others is not followed, and a name that is no ordinary file (a folder, a FIFO) is
    // never opened, since reading a FIFO would wait for a writer that never comes.
    const storage::SetLocation location = storage::SetLocation::forChange(fileNameForDisk(path));
    if (!location.isOpen()) {
        // No folder yet on a first start: saving makes it.
        if (location.error()->reason == storage::Failure::Missing)
            path_ = path;
        else
            refusal_ = location.error();
        return;
    }
    const storage::OrdinaryFile file = storage::OrdinaryFile::open(location, O_RDONLY);
    if (!file.isOpen()) {
        if (file.error()->reason == storage::Failure::Missing && !location.throughLink())
            path_ = path; // a first start
        else
            refusal_ = file.error();
        return;
    }
    const std::optional<QByteArray> bytes = wholeFile(file.descriptor());
    if (!bytes)
        return;
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::FormatError || isDamagedText(*bytes)) {
        // Kept for whoever wants to look at it; this run starts afresh.
        const storage::KeptAside kept = storage::keepAside(fileNameForDisk(path), DamagedSuffix);
        if (kept.name.empty())
            return;
        keptAsideAs_ = fileNameFromDisk(kept.name);
        path_ = path;
        return;
    }
    if (settings.status() != QSettings::NoError)
        return;
    const QVariant version = settings.value(VersionKey);
    bool numeric = false;
    const int written = version.toInt(&numeric);
    if (version.isValid() && (!numeric || written > FormatVersion))
        return;
    for (const QString &key : settings.allKeys())
        values_.insert(key, settings.value(key));
    path_ = path;
}

FileSettings::~FileSettings()
{
    save();
}

std::optional<storage::FileError> FileSettings::save()
{
    if (path_.isEmpty())
        return refusal_;
    if (!changed_)
        return std::nullopt;
    // A file its owner made read-only stays as it is.
    const QFileInfo info(path_);
    if (info.exists() && !info.isWritable())
        return storage::FileError{storage::Failure::ReadOnly, {}};
    const std::optional<QByteArray> text = iniText(values_);
    if (!text)
        return storage::FileError{};
    QDir().mkpath(info.absolutePath());
    std::optional<storage::FileError> error = storage::writeWholeFile(
        fileNameForDisk(path_), std::string_view(text->constData(), static_cast<std::size_t>(text->size())));
    if (!error || storage::madeButNotFlushed(error))
        changed_ = false;
    return error;
}

QString FileSettings::userFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/mnemoria/mnemoria.conf");
}

QVariant FileSettings::value(const QString &key) const
{
    return values_.value(key);
}

void FileSettings::setValue(const QString &key, const QVariant &value)
{
    // A value the file holds already is not written again: every start restores the settings
    // through the same calls that change them, and the file would be rewritten and flushed to
    // the disk at every start and quit for nothing.
    if (values_.value(key) == value && values_.value(VersionKey).toInt() == FormatVersion)
        return;
    values_.insert(VersionKey, FormatVersion);
    values_.insert(key, value);
    changed_ = true;
}
