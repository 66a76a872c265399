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

void PrintTo(const MatchCase &c, std::ostream *os)
{
    *os << c.name;
}

class SameQuestion : public ::testing::TestWithParam<MatchCase> {};

TEST_P(SameQuestion, FoldsOnlyOneToOneCasePairs)
{
    EXPECT_EQ(study::sameQuestion(GetParam().a, GetParam().b), GetParam().same);
    EXPECT_EQ(study::sameQuestion(GetParam().b, GetParam().a), GetParam().same);
}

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
