// A file handed over as a set is imported instead when it is a list of cards in another
// format, and opened as a set otherwise: the first lines decide.
#include "exchange/CardListCheck.h"

#include <gtest/gtest.h>

#include <string>

using exchange::looksLikeCardList;

namespace {

struct ListCase {
    const char *name;
    std::string start;
    bool cardList;
};

void PrintTo(const ListCase &c, std::ostream *os)
{
    *os << c.name;
}

class CardListCheck : public ::testing::TestWithParam<ListCase> {};

TEST_P(CardListCheck, TellsAListFromASet)
{
    EXPECT_EQ(looksLikeCardList(GetParam().start), GetParam().cardList);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, CardListCheck,
    ::testing::Values(ListCase{"ASet", "\"dog\",\"Hund\"\r\n\"cat\",\"Katze\"\r\n", false},
                      ListCase{"AUtf8SetWithItsMark", "\xEF\xBB\xBF\"\xD1\x91\xD0\xB6\",\"hedgehog\"\r\n", false},
                      ListCase{"ATabSeparatedList", "dog\tHund\ncat\tKatze\n", true},
                      ListCase{"ACommaSeparatedListWithTheMark",
                               "\xEF\xBB\xBF"
                               "dog,Hund\ncat,Katze\n",
                               true},
                      ListCase{"PlainLinesWithoutSeparators", "dog\ncat\n", false}, ListCase{"Empty", "", false}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

} // namespace
