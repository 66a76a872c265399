#include "platform/SetFileText.h"

#include <gtest/gtest.h>

namespace {

TEST(SetFileText, EveryByteFrom0x20To0xFFRoundTrips)
{
    std::string bytes;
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
    EXPECT_EQ(textForSetFile("already\r\nCR LF"), "already\r\nCR LF");
}

TEST(SetFileText, CharactersTheCodePageCannotHoldAreNamed)
{
    EXPECT_EQ(unstorableCharacters(QString::fromUtf8("caf\u00e9 \u20ac")), "");
    EXPECT_EQ(unstorableCharacters(QString::fromUtf8("\u65e5\u672c \u65e5 \u03a9")),
              QString::fromUtf8("\u65e5\u672c\u03a9"));
    EXPECT_EQ(unstorableCharacters(QString::fromUtf8("smile \U0001F600")), QString::fromUtf8("\U0001F600"));
}

TEST(SetFileText, FileNamesUseTheFileSystemEncoding)
{
    const QString name = QString::fromUtf8("v\u00e9rbs.dfc");
    EXPECT_EQ(fileNameFromDisk(fileNameForDisk(name)), name);
}

} // namespace
