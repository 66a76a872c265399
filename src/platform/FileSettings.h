#pragma once

#include "platform/Settings.h"

#include <QString>

#include <memory>

class QSettings;

// Settings kept in an INI file: the user's config folder in the program, a scratch file in the
// tests. A file that cannot be read (corrupt, not a file, written by a newer version) is left
// alone: the program starts as on a first start and remembers for this run only, so nothing
// it does not understand is overwritten. A file that cannot be written is simply not written.
class FileSettings : public Settings {
public:
    // An empty path: remembered for this run only.
    explicit FileSettings(const QString &path);
    ~FileSettings() override;

    // The file in the user's config folder (XDG_CONFIG_HOME or ~/.config).
    static QString userFilePath();

    // The layout of the file this version writes; a file of a higher one is not read.
    static constexpr int FormatVersion = 1;

    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    // Whether the file was read; false when the program starts as on a first start.
    bool readable() const { return file_ != nullptr; }

private:
    std::unique_ptr<QSettings> file_;
    QVariantMap thisRunOnly_;
};
