#include "window/FailureReason.h"

#include <QCoreApplication>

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
    case storage::Failure::Io:
        break;
    }
    if (error.detail.empty())
        return {};
    return QCoreApplication::translate("FailureReason", "The system reported: %1.")
        .arg(QString::fromStdString(error.detail));
}

QString withReason(const QString &whatFailed, const std::optional<storage::FileError> &error, const QString &setName)
{
    const QString reason = error ? failureReason(*error, setName) : QString();
    return reason.isEmpty() ? whatFailed : whatFailed + QLatin1Char(' ') + reason;
}
