#include "window/Utf8Conversion.h"

#include "platform/Dialogs.h"
#include "platform/SetFileText.h"
#include "study/StudySession.h"
#include "window/FailureReason.h"

#include <QStringList>

namespace {

// One character after the other with a blank between, a surrogate pair kept whole.
QString spacedOut(const QString &characters)
{
    QStringList spaced;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const qsizetype length = characters.at(i).isHighSurrogate() && i + 1 < characters.size() ? 2 : 1;
        spaced << characters.mid(i, length);
        i += length - 1;
    }
    return spaced.join(QLatin1Char(' '));
}

} // namespace

QString Utf8Conversion::title()
{
    return tr("Convert Set to UTF-8");
}

Utf8Conversion::Utf8Conversion(Dialogs &dialogs, study::StudySession &session)
    : dialogs_(dialogs)
    , session_(session)
{
}

QString Utf8Conversion::question(const QString &characters, const QString &setName)
{
    return tr("The set file %1 is stored in Windows-1252, which cannot hold these characters: %2\n\n"
              "Convert the set to UTF-8, which holds every language? All its cards stay as they are, "
              "but older copies of Mnemoria would show them garbled. If you choose No, your flashcard is "
              "not saved and the set stays as it is.")
        .arg(setName, spacedOut(characters));
}

bool Utf8Conversion::offer(const QString &characters, const QString &setName)
{
    // A set of no bytes has no encoding to keep yet: nothing of it would look garbled anywhere, so
    // its first card makes it UTF-8 without a question.
    if (!session_.setHasNoEncodingYet()
        && dialogs_.messageBox(question(characters, setName), MessageButtons::YesNo, MessageIcon::Question, title())
               != MessageAnswer::Yes)
        return false;
    const storage::FileOutcome converted = session_.convertToUtf8(windows1252AsUtf8);
    if (converted.done())
        return true;
    // Renamed into place, only the folder's flush failed: the set is UTF-8 now, and the card
    // goes on to be saved in it. Saying "as it was" would be false.
    if (storage::madeButNotFlushed(converted.error)) {
        dialogs_.messageBox(
            withReason(tr("The set file %1 was converted to UTF-8.").arg(setName), converted.error, setName),
            MessageButtons::Ok, MessageIcon::Warning, notFlushedTitle());
        return true;
    }
    dialogs_.messageBox(withReason(tr("Your flashcard was not saved: the set file %1 could not be "
                                      "converted to UTF-8, and it is as it was.")
                                       .arg(setName),
                                   converted.error, setName),
                        MessageButtons::Ok, MessageIcon::Error, tr("Not Saved"));
    return false;
}
