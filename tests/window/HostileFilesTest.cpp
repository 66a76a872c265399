#include "support/FileBytes.h"
#include "support/WindowHarness.h"
#include "widgets/CardTextBox.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <random>

// Files no writer of set files makes: each opens to the cards it holds, and the window stays
// usable. Nothing here is timed; a file that made the window hang would run into the test's
// time limit.
namespace {

struct HostileFile {
    const char *name;
    std::string (*make)();
    QString firstQuestion; // what card 1 shows, or empty when the set stops before any card
    QString count;         // what the card count shows
    // A file of blank lines holds no card: the box that says so, answered No.
    bool noCards = false;
};

void PrintTo(const HostileFile &c, std::ostream *os)
{
    *os << c.name;
}

std::string binaryNoise()
{
    std::mt19937 noise(20261215);
    std::string bytes(4 * 1024 * 1024, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(noise());
    bytes[0] = 'x'; // starts with a card, not a blank field
    return bytes;
}

constexpr std::size_t FiftyMegabytes = 50 * 1024 * 1024;

std::string fiftyMegabyteField()
{
    return "\"" + std::string(FiftyMegabytes, 'w') + "\",\"short answer\"\r\n";
}

// What the question box shows of the fifty megabyte side: its beginning, under its length.
QString fiftyMegabytesShown()
{
    return QStringLiteral("This side holds %1 characters; only its beginning is shown.\n")
               .arg(QLocale().toString(static_cast<qsizetype>(FiftyMegabytes)))
           + QString(CardTextBox::PartShown, QLatin1Char('w')) + QChar(0x2026);
}

std::string unterminatedQuote()
{
    return records({{"first", "card"}}) + "\"second, never closed\r\nand more";
}

std::string millionBlankLines()
{
    std::string bytes;
    for (int i = 0; i < 1000000; ++i)
        bytes += "\r\n";
    return bytes;
}

std::string onlyCommas()
{
    return std::string(5 * 1024 * 1024, ',');
}

std::string millionRecords()
{
    std::string bytes;
    bytes.reserve(30 * 1000000);
    for (int i = 1; i <= 1000000; ++i)
        bytes += "\"Q" + std::to_string(i) + "\",\"A" + std::to_string(i) + "\"\r\n";
    return bytes;
}

class HostileFiles : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileFiles, OpenToTheCardsTheyHold)
{
    WindowHarness harness;
    writeBytes("hostile.dfc", GetParam().make());
    harness.dialogs.expectOpenFile("hostile.dfc");
    if (GetParam().noCards)
        harness.dialogs.expectMessage("There are no flashcards in this file. Would you like to add to it?",
                                      MessageButtons::YesNo, MessageIcon::Question, "Please Reply", MessageAnswer::No);
    harness.choose("mnuOpenGame");
    // Laid out and painted, as on screen.
    EXPECT_FALSE(harness.window().grab().isNull());

    if (GetParam().noCards)
        EXPECT_FALSE(harness.shown("lblTotalRecords"));
    else
        EXPECT_EQ(harness.text("lblTotalRecords"), GetParam().count);
    EXPECT_EQ(harness.text("txtSideA"), GetParam().firstQuestion);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFiles,
                         ::testing::Values(HostileFile{"FiftyMegabyteField", &fiftyMegabyteField, fiftyMegabytesShown(),
                                                       "1"},
                                           HostileFile{"UnterminatedQuote", &unterminatedQuote, "first", "2"},
                                           HostileFile{"MillionBlankLines", &millionBlankLines, "", "", true},
                                           HostileFile{"OnlyCommas", &onlyCommas, "", "", true},
                                           HostileFile{"MillionRecords", &millionRecords, "Q1", "1000000"}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(HostileFiles, BinaryNoiseOpensAndLeavesAUsableWindow)
{
    WindowHarness harness;
    writeBytes("noise.dfc", binaryNoise());
    harness.dialogs.expectOpenFile("noise.dfc");
    // Whether the noise holds a blank line is the noise's affair: a message saying so is fine.
    harness.dialogs.answerTheRest(MessageAnswer::No);
    harness.choose("mnuOpenGame");
    EXPECT_FALSE(harness.window().grab().isNull());
    // Whatever the noise held, the window shows a count or nothing, and can open another set.
    harness.openSet("plain.dfc", records({{"after the noise", "fine"}}));
    EXPECT_EQ(harness.text("txtSideA"), "after the noise");
}

TEST(HostileFiles, TheFirstThousandOfAMillionCardsCanBeStudied)
{
    WindowHarness harness;
    harness.openSet("million.dfc", millionRecords());
    harness.setText("txtJump", "1000");
    harness.click("cmdJump");
    EXPECT_EQ(harness.text("txtSideA"), "Q1000");
    harness.click("cmdNextSideB");
    EXPECT_EQ(harness.text("txtSideB"), "A1000");
    EXPECT_EQ(harness.set().TotalCards, 1000000);
}

} // namespace
