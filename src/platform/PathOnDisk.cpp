#include "platform/PathOnDisk.h"

#include <QFile>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace pathOnDisk {

namespace {

namespace fs = std::filesystem;

bool named(const fs::path &path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

// The one name in the folder that shows as `shown`; the encoded name when there is none or more.
std::string nameShownAs(const fs::path &folder, const QString &shown)
{
    std::string encoded = QFile::encodeName(shown).toStdString();
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    if (error)
        return encoded;
    std::string found;
    int matches = 0;
    for (const fs::directory_entry &entry : entries) {
        const std::string name = entry.path().filename().native();
        if (QFile::decodeName(QByteArray::fromStdString(name)) == shown) {
            found = name;
            ++matches;
        }
    }
    return matches == 1 ? found : encoded;
}

} // namespace

std::string fromChosen(const QString &path)
{
    std::string encoded = QFile::encodeName(path).toStdString();
    // Only a name that did not survive decoding needs looking for.
    if (!path.contains(QChar::ReplacementCharacter) || named(encoded))
        return encoded;
    const QStringList parts = path.split(QLatin1Char('/'));
    fs::path found;
    std::string joined;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        std::string part = QFile::encodeName(parts[i]).toStdString();
        if (parts[i].contains(QChar::ReplacementCharacter) && !named(found / part))
            part = nameShownAs(found, parts[i]);
        joined += (i > 0 ? "/" : "") + part;
        found = joined.empty() ? fs::path("/") : fs::path(joined);
    }
    return joined;
}

std::string fromArguments(const QString &decoded, int argc, const char *const *argv)
{
    // The last one: options come before the file.
    for (int i = argc - 1; i > 0; --i)
        if (QFile::decodeName(argv[i]) == decoded)
            return argv[i];
    return QFile::encodeName(decoded).toStdString();
}

} // namespace pathOnDisk
