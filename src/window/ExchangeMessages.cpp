/*
 * Turns the typed errors of an import or export into single translated messages for the user. The
 * problem picks the sentence, and where a set file itself failed, the text of that file error is
 * used alone or after a sentence saying what did not happen. File errors whose wording suits both
 * uses are handed on to failureReason, while the ones that read differently here are answered
 * before that. Sounds and pictures that were dropped get a message of their own, which is no error
 * and is empty when there were none.
 */
#include "window/ExchangeMessages.h"

#include "platform/SetFileText.h"
#include "window/FailureReason.h"

// Why the set (or the export) could not be written or read. Most reasons read as they do for
// any change of a set; a set that is missing here was named by the user, not lost on the way.
QString ExchangeMessages::fileErrorText(const storage::FileError &error, const QString &name)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a new Failure is added. A value that no case names still gets a text from failureReason
    // after the switch.
    switch (error.reason) {
    case storage::Failure::Missing:
        return tr("The set file %1 does not exist.").arg(name);
    case storage::Failure::PlantedLink:
        return tr("The set file %1 is a link that another user made in a folder open to others; Mnemoria "
                  "does not write through it.")
            .arg(name);
    case storage::Failure::DanglingLink:
        return tr("The set file %1 is a link to a file that does not exist.").arg(name);
    // Context and source text are the key of a translation, so this literal must match the one in
    // failureReason letter for letter to share its entry. Unlike there, no words of the system are
    // added.
    case storage::Failure::NotFlushed:
        return QCoreApplication::translate("FailureReason",
                                           "The system could not confirm that the change to the set file %1 reached "
                                           "the disk, so it may be lost if the power fails.")
            .arg(name);
    // failureReason may return an empty text for an I/O error without detail, which would leave
    // "The cards were not imported." with no reason behind it. This branch therefore has a
    // sentence for that case too.
    case storage::Failure::Io:
        if (error.detail.empty())
            return tr("The system refused to write the set file %1.").arg(name);
        return QCoreApplication::translate("FailureReason", "The system reported: %1.")
            .arg(QString::fromStdString(error.detail));
    case storage::Failure::NotOrdinaryFile:
    case storage::Failure::ReadOnly:
    case storage::Failure::Locked:
    case storage::Failure::NameTooLong:
    case storage::Failure::TooLarge:
    case storage::Failure::NotText:
        break;
    }
    return failureReason(error, name);
}

// Which fields of the error count depends on the problem: number is a size in MB, a line or a
// column, separator is read for one problem only, and fileError for the three that concern a set
// or export file.
QString ExchangeMessages::of(const exchange::ExchangeError &error)
{
    using exchange::ExchangeProblem;
    const QString file = fileNameFromDisk(error.file);
    switch (error.problem) {
    case ExchangeProblem::SourceMissing:
        return tr("The file \"%1\" does not exist.").arg(file);
    case ExchangeProblem::SourceNotAFile:
        return tr("\"%1\" is a folder or a special file, not a file of cards.").arg(file);
    // Both values go into one arg call, which fills the places in a single pass. With chained
    // calls, a file named "a%2.csv" would have the %2 in its own name replaced by the size.
    case ExchangeProblem::SourceTooLarge:
        return tr("The file \"%1\" is too large to import: more than %2 MB.").arg(file, QString::number(error.number));
    case ExchangeProblem::SourceUnreadable:
        return tr("The file \"%1\" could not be read.").arg(file);
    case ExchangeProblem::SourceEmpty:
        return tr("The file \"%1\" is empty.").arg(file);
    case ExchangeProblem::SourceNotText:
        return tr("The file \"%1\" is not a text file of cards.").arg(file);
    case ExchangeProblem::UnclosedQuote:
        return tr("A quote opened on line %1 is never closed, so the cards after it cannot be told apart.")
            .arg(QString::number(error.number));
    case ExchangeProblem::OnlyHeaderLines:
        return tr("The file holds header lines but no cards.");
    case ExchangeProblem::NoCards:
        return tr("The file holds no cards.");
    case ExchangeProblem::NoSuchColumn:
        return tr("No row of the file has a column %1 for the questions.").arg(error.number);
    case ExchangeProblem::SourceIsTheSet:
        return tr("The file to import is the set itself.");
    case ExchangeProblem::SeparatorNeverOccurs:
        return tr(R"(The separator "%1" never occurs in "%2".)").arg(QString::fromStdString(error.separator), file);
    case ExchangeProblem::SetRefused:
        return fileErrorText(error.fileError, file);
    case ExchangeProblem::SetUnreadable:
        return tr("The set file %1 could not be read.").arg(file);
    // fileErrorText returns a whole sentence, so the two are joined by a space: "The cards were
    // not imported. The set file Latin does not exist."
    case ExchangeProblem::NotImported:
        return tr("The cards were not imported.") + QLatin1Char(' ') + fileErrorText(error.fileError, file);
    case ExchangeProblem::ExportOverTheSet:
        return tr("The export would overwrite the set itself.");
    case ExchangeProblem::NotExported:
        return tr("The set was not exported.") + QLatin1Char(' ') + fileErrorText(error.fileError, file);
    }
    return {};
}

QString ExchangeMessages::mediaLeftOut(const exchange::MediaLeftOut &leftOut)
{
    // The plural argument of tr is an int, hence the casts. tr also puts the number in for %n when
    // no translation is loaded.
    const auto sounds = static_cast<int>(leftOut.sounds);
    const auto pictures = static_cast<int>(leftOut.pictures);
    // Each count is a phrase of its own, with its plural forms, put into one sentence; English
    // texts name one and many apart, as English has no translation file to choose the form.
    const QString soundsLeft = sounds == 1 ? tr("%n sound", nullptr, sounds) : tr("%n sounds", nullptr, sounds);
    const QString picturesLeft =
        pictures == 1 ? tr("%n picture", nullptr, pictures) : tr("%n pictures", nullptr, pictures);
    // A phrase for a zero count ("0 sounds") has been built by now but is not used: 0 sounds and 3
    // pictures give "3 pictures left out: sets hold text". The second argument of tr tells
    // translators what the places stand for and is part of the lookup key, so changing it loses
    // the translation.
    if (sounds > 0 && pictures > 0)
        return tr("%1 and %2 left out: sets hold text", "sounds and pictures").arg(soundsLeft, picturesLeft);
    if (sounds > 0 || pictures > 0)
        return tr("%1 left out: sets hold text", "sounds or pictures").arg(sounds > 0 ? soundsLeft : picturesLeft);
    return QString();
}
