#include "platform/SetFileText.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

constexpr const char *CodePage = "windows-1252";

QByteArrayView viewOf(std::string_view bytes)
{
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

// A side that begins with U+FEFF keeps it: the set's own mark is before card 1, never in a side.
// Each side is decoded whole: a sequence cut off at its end is a replacement character, not
// the beginning of a next call's text.
QStringDecoder decoderFor(storage::SetEncoding encoding)
{
    if (storage::isUtf8(encoding))
        return QStringDecoder(QStringConverter::Utf8,
                              QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return QStringDecoder(CodePage);
}

QStringEncoder encoderFor(storage::SetEncoding encoding)
{
    if (storage::isUtf8(encoding))
        return QStringEncoder(QStringConverter::Utf8);
    return QStringEncoder(CodePage);
}

} // namespace

QString textFromSetFile(std::string_view bytes, storage::SetEncoding encoding)
{
    QStringDecoder decoder = decoderFor(encoding);
    QString text = decoder.decode(viewOf(bytes));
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

std::string textForSetFile(const QString &text, storage::SetEncoding encoding)
{
    QString withCrLf = text;
    withCrLf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    withCrLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QStringEncoder encoder = encoderFor(encoding);
    const QByteArray bytes = encoder.encode(withCrLf);
    return bytes.toStdString();
}

std::optional<std::string> storableForSetFile(const QString &text, storage::SetEncoding encoding)
{
    QString withCrLf = text;
    withCrLf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    withCrLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QStringEncoder encoder = encoderFor(encoding);
    const QByteArray bytes = encoder.encode(withCrLf);
    if (encoder.hasError())
        return std::nullopt;
    return bytes.toStdString();
}

QString unstorableCharacters(const QString &text, storage::SetEncoding encoding)
{
    QString unstorable;
    if (storage::isUtf8(encoding))
        return unstorable;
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

std::string windows1252AsUtf8(std::string_view bytes)
{
    QStringDecoder decoder(CodePage);
    return QString(decoder.decode(viewOf(bytes))).toUtf8().toStdString();
}

namespace {

struct StoredCharacter {
    std::size_t bytes = 1;
    qsizetype units = 1;
};

// The character that begins at `at` in the stored bytes, as textFromSetFile() makes it: CR LF
// is one line break; in UTF-8 a character of four bytes lies beyond the Basic Multilingual
// Plane and takes two UTF-16 units, and a byte that begins no character joins the one before.
StoredCharacter storedCharacterAt(std::string_view bytes, std::size_t at, bool utf8)
{
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
        return {2, 1};
    if (!utf8)
        return {};
    StoredCharacter character{1, static_cast<unsigned char>(bytes[at]) >= 0xF0 ? 2 : 1};
    while (at + character.bytes < bytes.size()
           && (static_cast<unsigned char>(bytes[at + character.bytes]) & 0xC0) == 0x80)
        ++character.bytes;
    return character;
}

} // namespace

qsizetype textLengthOf(std::string_view bytes, storage::SetEncoding encoding,
                       std::optional<std::size_t> countedLineBreaks)
{
    const bool utf8 = storage::isUtf8(encoding);
    if (!utf8) {
        // One character a byte: only the line breaks are counted, by a search that skips
        // through a side of megabytes as fast as the library can.
        auto length = static_cast<qsizetype>(bytes.size());
        if (countedLineBreaks)
            return length - static_cast<qsizetype>(*countedLineBreaks);
        for (std::size_t at = bytes.find("\r\n"); at != std::string_view::npos; at = bytes.find("\r\n", at + 2))
            --length;
        return length;
    }
    qsizetype length = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const StoredCharacter character = storedCharacterAt(bytes, at, utf8);
        length += character.units;
        at += character.bytes;
    }
    return length;
}

std::size_t bytesOfFirstUnits(std::string_view bytes, qsizetype units, storage::SetEncoding encoding)
{
    const bool utf8 = storage::isUtf8(encoding);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const StoredCharacter character = storedCharacterAt(bytes, at, utf8);
        if (units < character.units)
            break;
        units -= character.units;
        at += character.bytes;
    }
    return at;
}

std::string fileNameForDisk(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

QString fileNameFromDisk(const std::string &name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}
