/*
 * Checks study::sameQuestion on stored Windows-1252 bytes: questions are the same when they differ
 * only in the case of letters that pair one byte with one byte. A table of named pairs covers
 * accents, signs, blanks and quotes, and a loop covers the ASCII letters with the bytes that
 * border them. Nothing is trimmed or normalised, so all other bytes must agree exactly.
 */
#include "study/QuestionMatch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MatchCase {
    const char *name;
    std::string a; // stored bytes, Windows-1252
    std::string b;
    bool same;
};

// Without this, GoogleTest would show a failing case as a dump of the struct's bytes.
void PrintTo(const MatchCase &c, std::ostream *os)
{
    *os << c.name;
}

class SameQuestion : public ::testing::TestWithParam<MatchCase> {};

TEST_P(SameQuestion, FoldsOnlyOneToOneCasePairs)
{
    EXPECT_EQ(study::sameQuestion(GetParam().a, GetParam().b), GetParam().same);
    // The answer must not depend on which question comes first.
    EXPECT_EQ(study::sameQuestion(GetParam().b, GetParam().a), GetParam().same);
}

// No single offset describes the pairs: 0xE9 and 0xC9 lie 0x20 apart, 0x9A and 0x8A only 0x10, and
// 0xFF pairs with 0x9F. The signs 0xF7 and 0xD7 are 0x20 apart yet are no letters. Sharp s would
// need two capitals and the micro sign's capital is not in the code page, so both stay themselves.
// The literals are split after \xdf because a following e would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(Cases, SameQuestion,
                         ::testing::Values(MatchCase{"AsciiCase", "Capital of France?", "CAPITAL OF france?", true},
                                           MatchCase{"AccentedLetters", "caf\xe9 \xe0 \xfe", "CAF\xc9 \xc0 \xde", true},
                                           MatchCase{"CaronAndLigatures", "\x9a\x9c\x9e\xff", "\x8a\x8c\x8e\x9f", true},
                                           MatchCase{"SharpSIsNoDoubleS",
                                                     "Ma\xdf"
                                                     "e",
                                                     "MASSE", false},
                                           MatchCase{"SharpSAgainstItself",
                                                     "Ma\xdf"
                                                     "e",
                                                     "MA\xdf"
                                                     "E",
                                                     true},
                                           MatchCase{"DivisionIsNoMultiplication", "\xf7", "\xd7", false},
                                           MatchCase{"MicroStaysItself", "\xb5", "\xcc", false},
                                           MatchCase{"TrailingBlankCounts", "Q", "Q ", false},
                                           MatchCase{"LineBreaksAsStored", "a\r\nb", "a\nb", false},
                                           MatchCase{"ApostrophesAsStored", "say ''hi''", "SAY ''HI''", true},
                                           MatchCase{"QuoteIsNoApostrophes", "say \"hi\"", "say ''hi''", false},
                                           MatchCase{"Empty", "", "", true}),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

} // namespace

namespace {

// Every letter of the alphabet folds, and the bytes on either side of each run stay themselves.
TEST(SameQuestion, EveryLetterFoldsAndItsNeighboursDoNot)
{
    for (char lower = 'a'; lower <= 'z'; ++lower) {
        const char upper = static_cast<char>(lower - 'a' + 'A');
        EXPECT_TRUE(study::sameQuestion(std::string(1, lower), std::string(1, upper))) << lower;
        // The letter also folds between others, with the case mixed on both sides: "xBy" against
        // "XbY".
        EXPECT_TRUE(study::sameQuestion("x" + std::string(1, upper) + "y", "X" + std::string(1, lower) + "Y")) << lower;
    }
    // The first two pairs are 0x20 apart just like a letter and its capital, so folding without
    // checking the range would join them. The last two set a letter against the byte just outside
    // the other run.
    for (const auto &[a, b] : {std::pair{'@', '`'}, std::pair{'[', '{'}, std::pair{'Z', '{'}, std::pair{'A', '`'}})
        EXPECT_FALSE(study::sameQuestion(std::string(1, a), std::string(1, b))) << a << b;
}

} // namespace
