/*
 * Checks that a QuestionMatcher, made from a typed question and the set's encoding, accepts the
 * right stored questions. For UTF-8 sets it ignores case in several scripts and treats composed
 * and decomposed accents as equal. For Windows-1252 sets the same bytes are judged as letters of
 * the code page, so decomposed accents are not joined.
 */
#include "study/QuestionMatcher.h"

#include <gtest/gtest.h>

using storage::SetEncoding;
using study::QuestionMatcher;

namespace {

struct MatchCase {
    const char *name;
    const char *typed;
    const char *stored;
    bool same;
};

void PrintTo(const MatchCase &c, std::ostream *os)
{
    *os << c.name;
}

class Utf8Questions : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Utf8Questions, AreTheSameButForCaseAndCanonicalForm)
{
    // Both UTF-8 encodings must give the same answer for each case.
    for (const SetEncoding encoding : {SetEncoding::Utf8, SetEncoding::Utf8WithMark})
        EXPECT_EQ(QuestionMatcher(GetParam().typed, encoding).matches(GetParam().stored), GetParam().same);
}

// Lowering case is not enough for Greek: the capital sigma at the end must match the final form,
// which differs from the usual small one. The Kelvin sign takes three bytes and k one, so a
// difference in length proves nothing. Sharp s must not open into ss, as full case folding would
// have it. LongerText has a stored question that starts with the typed one, which is no match.
INSTANTIATE_TEST_SUITE_P(
    Scripts, Utf8Questions,
    ::testing::Values(MatchCase{"Ascii", "Cat", "cAT", true}, MatchCase{"AsciiDiffers", "Cat", "Cap", false},
                      MatchCase{"Cyrillic", "\xD0\x81\xD0\xB6", "\xD1\x91\xD0\xB6", true}, // Ёж ёж
                      MatchCase{"Greek", "\xCE\x9B\xCE\x9F\xCE\x93\xCE\x9F\xCE\xA3",
                                "\xCE\xBB\xCE\xBF\xCE\xB3\xCE\xBF\xCF\x82", true}, // ΛΟΓΟΣ λογος
                      MatchCase{"Polish", "\xC5\x81\xC3\x93\xC5\xB9", "\xC5\x82\xC3\xB3\xC5\xBA", true}, // ŁÓŹ łóź
                      MatchCase{"Decomposed", "caf\xC3\xA9", "cafe\xCC\x81", true},                      // é e+◌́
                      MatchCase{"DecomposedCapital", "CAFE\xCC\x81", "caf\xC3\xA9", true}, // É as E+◌́
                      MatchCase{"KelvinSign", "\xE2\x84\xAA", "k", true},
                      MatchCase{"SharpSIsNotSs",
                                "Ma\xC3\x9F"
                                "e",
                                "Masse", false},
                      MatchCase{"OtherAccent", "caf\xC3\xA9", "caf\xC3\xA8", false},
                      MatchCase{"Japanese", "\xE7\x8A\xAC", "\xE7\x8A\xAC", true},
                      MatchCase{"JapaneseDiffers", "\xE7\x8A\xAC", "\xE7\x8C\xAB", false},
                      MatchCase{"LongerText", "\xD0\x81\xD0\xB6", "\xD1\x91\xD0\xB6\xD0\xB8", false}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(Windows1252Questions, KeepTheCodePagesRule)
{
    // É and é are one letter in Windows-1252; 0xC3 0xA9 are two letters (Ã ©) there.
    EXPECT_TRUE(QuestionMatcher("caf\xC9", SetEncoding::Windows1252).matches("caf\xE9"));
    // Read as UTF-8 these two would be equal, one composed and one decomposed. Here they are five
    // bytes against six, with no accent to join.
    EXPECT_FALSE(QuestionMatcher("caf\xC3\xA9", SetEncoding::Windows1252).matches("cafe\xCC\x81"));
    // Only the ASCII letters differ in case; the last two bytes are the same on both sides.
    EXPECT_TRUE(QuestionMatcher("caf\xC3\xA9", SetEncoding::Windows1252).matches("CAF\xC3\xA9"));
}

} // namespace
