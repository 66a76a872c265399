#pragma once

#include "platform/Settings.h"
#include "storage/FileError.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// Settings kept in an INI file: the user's config folder in the program, a scratch file in the
// tests. The values live in memory; a run that changed one writes the whole file once, as it
// ends, through the storage layer's safe steps (a new file beside it, flushed, renamed over it,
// the folder flushed; a link followed only as a set's would be; the file's mode, owner, access
// control list and attributes kept).
//
// A damaged file (one Qt reports a format error for, or whose bytes are no INI text: NUL
// bytes, bytes that are not UTF-8, a line that is neither a [section], a key=value, a comment
// nor blank) is kept aside under its name with ".damaged" (".damaged-2", ... when that is
// taken), and the run starts with the defaults and writes a new file. A file that cannot be
// read (not an ordinary file, written by a newer version, or damaged and not movable) is left
// alone: the run starts as a first start and remembers for this run only. A file that cannot
// be written is simply not written.
class FileSettings : public Settings {
public:
    // An empty path: remembered for this run only.
    explicit FileSettings(const QString &path);
    ~FileSettings() override;
    FileSettings(const FileSettings &) = delete;
    FileSettings &operator=(const FileSettings &) = delete;

    // The file in the user's config folder (XDG_CONFIG_HOME or ~/.config).
    static QString userFilePath();

    // The layout of the file this version writes; a file of a higher one is not read.
    static constexpr int FormatVersion = 1;

    // What a damaged file's name gets when it is kept aside.
    static constexpr const char *DamagedSuffix = ".damaged";

    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    // Whether the values go into the file; false when the run remembers them for itself only.
    bool readable() const { return !path_.isEmpty(); }
    // The name a damaged file was kept aside under, in the file's folder; empty when none was.
    const QString &keptAsideAs() const { return keptAsideAs_; }

    // Writes the values into the file now if any changed. Nothing when done (or nothing to do),
    // else why not (NotFlushed: written, not confirmed on the disk; for a file not read, why
    // it was refused). The program itself writes
    // only as it ends, where nobody is left to tell.
    std::optional<storage::FileError> save();

private:
    void readFile(const QString &path);

    QString path_; // empty: this run only
    QVariantMap values_;
    bool changed_ = false;
    QString keptAsideAs_;
    // Why the file is not read nor written, where that is a refusal (a planted link, not an
    // ordinary file) rather than a choice (written by a newer version).
    std::optional<storage::FileError> refusal_;
};
