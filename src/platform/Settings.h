#pragma once

#include <QString>
#include <QVariant>

// What the program remembers between runs: text size and colour, the window's place, shuffle,
// the recent sets, Print Set's cards per page. Values are read by key; a key never written, or
// a store that could not be read, gives an invalid QVariant, and every reader then takes its
// first-start value.
class Settings {
public:
    virtual ~Settings() = default;
    virtual QVariant value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;

    // A remembered whole number within minimum..maximum; anything else (never chosen, edited by
    // hand into nonsense, from another version) is the first start's value.
    int wholeNumber(const QString &key, int minimum, int maximum, int firstStart) const;
};
