/*
 * Reads stored numbers by way of their text, with a fallback.
 */
#include "platform/Settings.h"

int Settings::wholeNumber(const QString &key, int minimum, int maximum, int firstStart) const
{
    bool isNumber = false;
    // A key never written gives empty text, which toInt() rejects.
    const int remembered = value(key).toString().trimmed().toInt(&isNumber);
    return isNumber && remembered >= minimum && remembered <= maximum ? remembered : firstStart;
}
