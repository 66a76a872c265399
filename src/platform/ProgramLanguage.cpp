#include "platform/ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const QString FilePrefix = QStringLiteral("mnemoria_");
const QString English = QStringLiteral("en");

// "de-AT" and "de_AT" are the same language; the country part is upper case.
QString normalised(QString language)
{
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    const qsizetype cut = language.indexOf(QLatin1Char('_'));
    if (cut < 0)
        return language.toLower();
    return language.left(cut).toLower() + language.mid(cut).toUpper();
}

QString languageOnly(const QString &language)
{
    return language.section(QLatin1Char('_'), 0, 0);
}

} // namespace

QStringList ProgramLanguage::shipped()
{
    QStringList languages;
    const QStringList files = QDir(TranslationsFolder).entryList({FilePrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &file : files)
        languages << file.mid(FilePrefix.size(), file.size() - FilePrefix.size() - 3);
    languages.sort();
    return languages;
}

QString ProgramLanguage::choose(const QStringList &userLanguages)
{
    const QStringList available = shipped();
    for (const QString &wanted : userLanguages) {
        QString language = normalised(wanted);
        // English is the program's own language: a user who puts it before another language
        // gets it, even where a translation to the other one is shipped.
        if (languageOnly(language) == English)
            return English;
        if (available.contains(language))
            return language;
        if (available.contains(languageOnly(language)))
            return languageOnly(language);
        for (const QString &variant : available)
            if (languageOnly(variant) == languageOnly(language))
                return variant;
    }
    return English;
}

bool ProgramLanguage::use(const QString &language)
{
    QCoreApplication::removeTranslator(&program_);
    QCoreApplication::removeTranslator(&qt_);
    if (language == English)
        return true;
    if (!program_.load(FilePrefix + language, TranslationsFolder))
        return false;
    QCoreApplication::installTranslator(&program_);
    // Qt's translations are a package of their own; without them the standard dialogs stay
    // in English and the window is translated all the same.
    if (qt_.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    return true;
}
