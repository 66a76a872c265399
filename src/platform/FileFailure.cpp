/*
 * Turns a storage::FileError into a translated sentence for the user. The reason selects the
 * sentence and the detail supplies the system's own words, which withSystemText appends.
 */
#include "platform/FileFailure.h"

#include <QCoreApplication>

QString withSystemText(const QString &sentence, const storage::FileError &error)
{
    if (error.detail.empty())
        return sentence;
    // The detail goes in after translation, because the lookup needs the fixed text with its %1
    // still in place.
    const QString systemText = QCoreApplication::translate("FailureReason", "The system reported: %1.")
                                   .arg(QString::fromStdString(error.detail));
    // An empty sentence leaves the system's text alone, without a leading blank; fileFailureReason
    // relies on this for its last return.
    return sentence.isEmpty() ? systemText : sentence + QLatin1Char(' ') + systemText;
}

QString fileFailureReason(const storage::FileError &error, const QString &fileName)
{
    switch (error.reason) {
    case storage::Failure::NotOrdinaryFile:
        return QCoreApplication::translate("FileFailure", "%1 is a folder or a special file, not an ordinary file.")
            .arg(fileName);
    case storage::Failure::ReadOnly:
        return QCoreApplication::translate("FileFailure", "The file %1 is read-only.").arg(fileName);
    case storage::Failure::NameTooLong:
        return QCoreApplication::translate("FileFailure", "The name %1 is too long for a file name.").arg(fileName);
    case storage::Failure::Missing:
        return QCoreApplication::translate("FileFailure", "The folder of %1 does not exist.").arg(fileName);
    case storage::Failure::PlantedLink:
        return QCoreApplication::translate("FileFailure",
                                           "%1 is a link that another user made in a folder that others may write "
                                           "to. Mnemoria does not write through it.")
            .arg(fileName);
    case storage::Failure::DanglingLink:
        return QCoreApplication::translate("FileFailure", "%1 is a link to a file that does not exist. Mnemoria "
                                                          "does not create files through links.")
            .arg(fileName);
    // The one case with its own sentence that also passes on the detail, as here the file was
    // written and only the flush is in doubt.
    case storage::Failure::NotFlushed:
        return withSystemText(QCoreApplication::translate("FileFailure",
                                                          "The system could not confirm that the file %1 reached "
                                                          "the disk, so it may be lost if the power fails.")
                                  .arg(fileName),
                              error);
    // These reasons have no sentence of their own and share the ending below the switch.
    case storage::Failure::Locked:
    case storage::Failure::Io:
    case storage::Failure::TooLarge: // refusals of reading: a writer never meets them
    case storage::Failure::NotText:
        break;
    }
    // Without a detail there is nothing to quote, so a general sentence keeps the message from
    // being empty.
    if (error.detail.empty())
        return QCoreApplication::translate("FileFailure", "The system refused to write the file %1.").arg(fileName);
    return withSystemText(QString(), error);
}
