#include "platform/SetFileText.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char *CodePage = "windows-1252";
}

QString textFromSetFile(std::string_view bytes)
{
    QStringDecoder decoder(CodePage);
    QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // CR LF becomes one line break in place, in one pass: a side may be megabytes long.
    QChar *to = text.data();
    const QChar *end = text.constData() + text.size();
    for (const QChar *from = text.constData(); from != end; ++from) {
        if (*from == u'\r' && from + 1 != end && from[1] == u'\n')
            continue;
        *to++ = *from;
    }
    text.truncate(to - text.constData());
    return text;
}

std::string textForSetFile(const QString &text)
{
    QString withCrLf = text;
    withCrLf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    withCrLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QStringEncoder encoder(CodePage);
    const QByteArray bytes = encoder.encode(withCrLf);
    return bytes.toStdString();
}

std::optional<std::string> storableForSetFile(const QString &text)
{
    QString withCrLf = text;
    withCrLf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    withCrLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QStringEncoder encoder(CodePage);
    const QByteArray bytes = encoder.encode(withCrLf);
    if (encoder.hasError())
        return std::nullopt;
    return bytes.toStdString();
}

QString unstorableCharacters(const QString &text)
{
    QString unstorable;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Surrogate pairs are one character.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        QStringEncoder encoder(CodePage);
        [[maybe_unused]] const QByteArray bytes = encoder.encode(character);
        if (encoder.hasError() && !unstorable.contains(character))
            unstorable += character;
    }
    return unstorable;
}

std::string fileNameForDisk(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

QString fileNameFromDisk(const std::string &name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}
