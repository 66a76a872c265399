/*
 * Words the reason a set file could not be read or changed, and joins it to a sentence about the
 * step that was tried. Callers with a result in hand go through withReason, which copes with a
 * missing error and with a reason that has no text. The functions belong to no class, so each
 * lookup spells out the translation context "FailureReason", which other code can use to share
 * these entries.
 */
#include "window/FailureReason.h"

#include "platform/FileFailure.h"
#include "storage/ReadingCheck.h"

#include <QCoreApplication>

// The result can be empty, for an I/O error the system has no words for, so a caller that appends
// it must check, as withReason does.
QString failureReason(const storage::FileError &error, const QString &setName)
{
    switch (error.reason) {
    case storage::Failure::NotOrdinaryFile:
        return QCoreApplication::translate("FailureReason", "%1 is a folder or a special file, not a set file.")
            .arg(setName);
    case storage::Failure::ReadOnly:
        return QCoreApplication::translate("FailureReason", "The set file %1 is read-only.").arg(setName);
    case storage::Failure::Locked:
        return QCoreApplication::translate(
                   "FailureReason",
                   "Another copy of Mnemoria is changing the set file %1 right now. Please try again in a "
                   "moment.")
            .arg(setName);
    case storage::Failure::NameTooLong:
        return QCoreApplication::translate("FailureReason", "The name %1 is too long for a file name.").arg(setName);
    case storage::Failure::Missing:
        return QCoreApplication::translate("FailureReason", "The set file %1 is no longer in the working folder.")
            .arg(setName);
    case storage::Failure::PlantedLink:
        return QCoreApplication::translate("FailureReason",
                                           "%1 is a link that another user made in a folder that others may write "
                                           "to. Mnemoria does not change the file it leads to.")
            .arg(setName);
    case storage::Failure::DanglingLink:
        return QCoreApplication::translate("FailureReason", "%1 is a link to a file that does not exist. Mnemoria "
                                                            "does not create files through links.")
            .arg(setName);
    // The sentence stands by itself, and withSystemText receives the error as well, to add what
    // the system said.
    case storage::Failure::NotFlushed:
        return withSystemText(QCoreApplication::translate("FailureReason",
                                                          "The system could not confirm that the change to the set "
                                                          "file %1 reached the disk, so it may be lost if the power "
                                                          "fails.")
                                  .arg(setName),
                              error);
    // The limit is shown in whole MB, with 1 MB as 1024 * 1024 bytes: a limit of 10485760 bytes
    // would read as 10. The 64-bit factor keeps the arithmetic from narrowing.
    case storage::Failure::TooLarge:
        return QCoreApplication::translate("FailureReason",
                                           "%1 is larger than %2 MB, far larger than any set of cards, so Mnemoria "
                                           "does not read it.")
            .arg(setName)
            .arg(storage::LargestReadableFile / (std::uint64_t{1024} * 1024));
    case storage::Failure::NotText:
        return QCoreApplication::translate("FailureReason",
                                           "%1 holds binary data, not the text of a set of cards, so Mnemoria does "
                                           "not read it.")
            .arg(setName);
    // No sentence of the program fits a general I/O error, so the system's text is used with
    // nothing before it.
    case storage::Failure::Io:
        break;
    }
    return withSystemText(QString(), error);
}

// whatFailed must be a full sentence, since the reason follows it after a space. It may also
// report a success, as "The flashcard was deleted." does when the change is not confirmed on the
// disk. Without an error or a reason it comes back unchanged, with no trailing space.
QString withReason(const QString &whatFailed, const std::optional<storage::FileError> &error, const QString &setName)
{
    const QString reason = error ? failureReason(*error, setName) : QString();
    return reason.isEmpty() ? whatFailed : whatFailed + QLatin1Char(' ') + reason;
}

// A function and not a constant, so the title is looked up at each call, in the language loaded by
// then.
QString notFlushedTitle()
{
    return QCoreApplication::translate("FailureReason", "Not Confirmed on Disk");
}
