/*
 * Converts set file bytes to window text and back, in Windows-1252 when no encoding is passed and
 * in UTF-8 when asked. Line breaks are CR LF in the file and a single LF in the text. Lengths are
 * counted in QString's UTF-16 units, so a byte count and a text length can differ in either
 * encoding.
 */
#include "platform/SetFileText.h"

#include <gtest/gtest.h>

namespace {

TEST(SetFileText, EveryByteFrom0x20To0xFFRoundTrips)
{
    std::string bytes;
    // The range includes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, to which Windows-1252 assigns no
    // character; they must survive too. It holds no CR or LF, so the sizes can be compared
    // directly.
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != '"')
            bytes.push_back(static_cast<char>(b));
    const QString text = textFromSetFile(bytes);
    EXPECT_EQ(text.size(), static_cast<qsizetype>(bytes.size()));
    EXPECT_EQ(textForSetFile(text), bytes);
}

TEST(SetFileText, Windows1252CharactersOf0x80To0x9F)
{
    EXPECT_EQ(textFromSetFile("\x80"), QString(QChar(0x20AC))); // euro sign
    EXPECT_EQ(textFromSetFile("\x93\x94"), QString::fromUtf8("\u201C\u201D"));
    EXPECT_EQ(textForSetFile(QString::fromUtf8("\u2122 \u0160")), "\x99 \x8A");
}

TEST(SetFileText, CrLfInSidesIsANewLineInTheWindow)
{
    EXPECT_EQ(textFromSetFile("line 1\r\nline 2"), "line 1\nline 2");
    EXPECT_EQ(textForSetFile("line 1\nline 2"), "line 1\r\nline 2");
    // An existing CR LF must not become CR CR LF; just an LF standing alone gains a CR.
    EXPECT_EQ(textForSetFile("already\r\nCR LF"), "already\r\nCR LF");
}

TEST(SetFileText, CharactersTheCodePageCannotHoldAreNamed)
{
    EXPECT_EQ(unstorableCharacters(QString::fromUtf8("caf\u00e9 \u20ac")), "");
    // A character is named once, in the order first met: the second U+65E5 adds nothing, and the
    // spaces are left out as storable.
    EXPECT_EQ(unstorableCharacters(QString::fromUtf8("\u65e5\u672c \u65e5 \u03a9")),
              QString::fromUtf8("\u65e5\u672c\u03a9"));
    // This character is two UTF-16 units, a surrogate pair, and has to be reported whole.
    EXPECT_EQ(unstorableCharacters(QString::fromUtf8("smile \U0001F600")), QString::fromUtf8("\U0001F600"));
}

TEST(SetFileText, FileNamesUseTheFileSystemEncoding)
{
    const QString name = QString::fromUtf8("v\u00e9rbs.dfc");
    EXPECT_EQ(fileNameFromDisk(fileNameForDisk(name)), name);
}

TEST(SetFileTextUtf8, ConvertsEveryScriptBothWays)
{
    // Mixes sequences of two, three and four bytes. The e with a combining accent must stay two
    // code points, since composing them would change the bytes written back.
    const std::string bytes = "\xD1\x91\xD0\xB6 \xCE\xBB \xE7\x8A\xAC \xD7\xA9 \xF0\x9F\x98\x80 e\xCC\x81\r\nline 2";
    const QString text = textFromSetFile(bytes, storage::SetEncoding::Utf8WithMark);
    EXPECT_EQ(text, QString::fromUtf8("\u0451\u0436 \u03bb \u72ac \u05e9 \U0001F600 e\u0301\nline 2"));
    EXPECT_EQ(textForSetFile(text, storage::SetEncoding::Utf8), bytes);
    EXPECT_EQ(unstorableCharacters(text, storage::SetEncoding::Utf8), "");
}

TEST(SetFileTextUtf8, ASideKeepsAZeroWidthNoBreakSpaceAtItsStart)
{
    // The expected text is built from the code point: QString::fromUtf8 would drop the mark itself.
    EXPECT_EQ(textFromSetFile("\xEF\xBB\xBFx", storage::SetEncoding::Utf8), QString(QChar(0xFEFF)) + u'x');
    EXPECT_EQ(textFromSetFile("\xEF\xBB\xBFx", storage::SetEncoding::Utf8WithMark), QString(QChar(0xFEFF)) + u'x');
}

TEST(SetFileTextUtf8, BrokenSequencesShowAsReplacementCharacters)
{
    EXPECT_EQ(textFromSetFile("caf\xE9", storage::SetEncoding::Utf8WithMark), QString::fromUtf8("caf\ufffd"));
    // The number of replacement characters for this invalid pair is left open; what counts is that
    // the valid character after it is not swallowed.
    EXPECT_EQ(textFromSetFile("\xC0\xAF!", storage::SetEncoding::Utf8WithMark).back(), QLatin1Char('!'));
}

TEST(SetFileTextUtf8, Windows1252SidesRecodeToTheSameText)
{
    // Recoding goes from bytes to bytes and keeps CR LF, unlike the conversion to window text.
    EXPECT_EQ(windows1252AsUtf8("\x80 \x93quoted\x94 caf\xE9\r\nx"), "\u20ac \u201cquoted\u201d caf\u00e9\r\nx");
}

TEST(SetFileTextUtf8, LengthsCountWhatABoxCounts)
{
    // Seven bytes make four units: one for the letter, one for the space and two for the emoji.
    const std::string bytes = "\xD1\x91 \xF0\x9F\x98\x80";
    EXPECT_EQ(textLengthOf(bytes, storage::SetEncoding::Utf8),
              textFromSetFile(bytes, storage::SetEncoding::Utf8).size());
    EXPECT_EQ(textLengthOf("caf\xE9", storage::SetEncoding::Windows1252), 4);
}

// A stored line break is CR LF; the user sees, and a box holds, one character.
TEST(SetFileTextLength, ALineBreakIsOneCharacterInEitherEncoding)
{
    for (const storage::SetEncoding encoding : {storage::SetEncoding::Windows1252, storage::SetEncoding::Utf8}) {
        // The bytes D1 91 are two characters in Windows-1252 but one in UTF-8, so the total length
        // depends on the encoding while the line breaks count alike.
        const std::string bytes = "a\r\nb\r\n\xD1\x91\r";
        EXPECT_EQ(textLengthOf(bytes, encoding), textFromSetFile(bytes, encoding).size());
        // The first two characters end before the line break, never between its CR and LF.
        EXPECT_EQ(bytesOfFirstUnits(bytes, 2, encoding), 3U);
        // One unit is the a alone. Two units add the line break, 1 + 2 = 3 bytes.
        EXPECT_EQ(bytesOfFirstUnits(bytes, 1, encoding), 1U);
    }
}

} // namespace
