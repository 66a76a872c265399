#pragma once

#include "exchange/ExchangeError.h"

#include <QCoreApplication>
#include <QString>

// Why cards did not come in or go out, in the user's language: the same sentences the command
// line gives in English.
class ExchangeMessages {
    Q_DECLARE_TR_FUNCTIONS(ExchangeMessages)

public:
    static QString of(const exchange::ExchangeError &error);

private:
    static QString fileErrorText(const storage::FileError &error, const QString &name);
};
