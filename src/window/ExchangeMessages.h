#pragma once

#include "exchange/ExchangeError.h"
#include "exchange/NoteMedia.h"

#include <QCoreApplication>
#include <QString>

// Why cards did not come in or go out, in the user's language: the same sentences the command
// line gives in English.
class ExchangeMessages {
    Q_DECLARE_TR_FUNCTIONS(ExchangeMessages)

public:
    static QString of(const exchange::ExchangeError &error);
    // "2 sounds and 1 picture left out: sets hold text"; nothing when none were.
    static QString mediaLeftOut(const exchange::MediaLeftOut &leftOut);

private:
    static QString fileErrorText(const storage::FileError &error, const QString &name);
};
