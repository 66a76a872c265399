#pragma once

#include <QCoreApplication>
#include <QString>

class Dialogs;

namespace study {
class StudySession;
}

// A card typed into a Windows-1252 set that needs a character the code page lacks: the user is
// asked once whether the set becomes UTF-8, and on Yes the whole set is converted. Nothing is
// changed on No, and nothing but the set's encoding on Yes: the card is saved by the caller.
// A set of no bytes becomes UTF-8 (its byte order mark) without a question.
class Utf8Conversion {
    Q_DECLARE_TR_FUNCTIONS(Utf8Conversion)

public:
    Utf8Conversion(Dialogs &dialogs, study::StudySession &session);

    // True when the set in use is UTF-8 afterwards (also when it is converted but not known to
    // be on the disk, which the user is told). `characters` are the ones the set cannot
    // store, `setName` the set's file as the user knows it.
    bool offer(const QString &characters, const QString &setName);

    static QString question(const QString &characters, const QString &setName);
    static QString title();

private:
    Dialogs &dialogs_;
    study::StudySession &session_;
};
