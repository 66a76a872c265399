#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The language the window speaks: the first of the user's languages that the program has a
// translation for, or English, the language its texts are written in. Qt's own translation in
// the same language comes along for the standard dialogs (file dialog, message box buttons).
class ProgramLanguage {
public:
    // Where the program's translations are built into the program.
    static inline const QString TranslationsFolder = QStringLiteral(":/i18n");

    // The languages that the program ships a translation for ("de", "pt_BR", ...), sorted.
    static QStringList shipped();

    // The language for the user's languages, most wanted first, as QLocale::uiLanguages()
    // gives them ("de-AT", "pt_BR", "en"): the first that is English or shipped, matched by
    // language and country, then by language alone, then by another country's variant of the
    // language. English when none is.
    static QString choose(const QStringList &userLanguages);

    // Loads and installs the translations of the language into the application; English
    // installs none. False when the program's own translation could not be loaded.
    bool use(const QString &language);

private:
    QTranslator program_;
    QTranslator qt_;
};
