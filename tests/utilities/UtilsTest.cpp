/*
 * Checks the free helper functions one by one: shuffling, splitting, number and colour conversion,
 * font sizes, queries, addresses and table dumps. The expected values spell out the edge cases
 * that callers can rely on.
 */
#include "utilities/utils.h"

#include <gmock/gmock.h>

#include <set>

namespace vorbela::utils {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Utils, ShufflesIntoEveryOrder) {
    Random random(1);
    std::set<std::vector<int>> orders;
    // Three items have six orders. A fair shuffle misses a given one in 100 rounds with a chance
    // of (5/6)^100, about one in 80 million, and the fixed seed keeps the outcome the same on
    // every run.
    for (int round = 0; round < 100; ++round) {
        std::vector list{1, 2, 3};
        shuffle(list, random);
        ASSERT_THAT(list, testing::UnorderedElementsAre(1, 2, 3));
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6U);
}

TEST(Utils, SplitsKeepingOnlyTheEmptyPiecesInBetween) {
    // The empty piece between two separators stays, while one at either end is dropped.
    EXPECT_THAT(split("a_b__c_", "_"), ElementsAre("a", "b", "", "c"));
    EXPECT_THAT(split("_a", "_"), ElementsAre("a"));
    EXPECT_THAT(split("a.b..c", ".."), ElementsAre("a.b", "c"));
    EXPECT_THAT(split("", "_"), IsEmpty());
}

TEST(Utils, WritesNumbersTheItalianWay) {
    EXPECT_EQ(comma_value(999), "999");
    EXPECT_EQ(comma_value(-123), "-123");
    EXPECT_EQ(comma_value(-1234), "-1.234");
    EXPECT_EQ(comma_value(1'234'567, " "), "1 234 567");
    EXPECT_EQ(getAsEuroString(1234.5), "1.234,50 €");
    EXPECT_EQ(getAsEuroString(1234.5, {.withoutSign = true, .withoutThousands = true}), "1234,50");
}

TEST(Utils, ConvertsOnlyRealColours) {
    // Hexadecimal 33 is 51, and 51 / 255 is 0.2.
    EXPECT_EQ(convertHexToRGB("#FF0033"), (Color{1, 0, 0.2F}));
    EXPECT_EQ(convertRGB(255, 0, 51), (Color{1, 0, 0.2F}));
    EXPECT_FALSE(convertRGB(0, 256, 0));
    for (const char* text : {"", "FF00330", "#FF003", "#FF00GG", "#-F0033"}) {
        EXPECT_FALSE(convertHexToRGB(text)) << text;
    }
}

TEST(Utils, ScalesAndroidFontsToTheUsedHeightOfTheDisplay) {
    EXPECT_FLOAT_EQ(getAndroidFontSize(30, 0, std::nullopt), 13 * 4.F / 3);
    EXPECT_FLOAT_EQ(getAndroidFontSize(30, -40, 6.5F), 26);
}

TEST(Utils, ParsesAQueryWithoutDecodingIt) {
    // The entities for & and < are resolved, but percent escapes and plus signs stay as they are.
    EXPECT_EQ(parseQuery("login:?username=a&amp;b=c&lt;"), (Query{{"username", "a"}, {"b", "c<"}}));
    // For a repeated key the last value wins, a key without "=" is dropped, and only the first "="
    // splits.
    EXPECT_EQ(parseQuery("x:?a=0&&b&a=1=2%20+"), (Query{{"a", "1=2%20+"}}));
    EXPECT_THAT(parseQuery("a=1"), IsEmpty());
}

TEST(Utils, JoinsParametersToAnyAddress) {
    const Query params{{"a", "1"}};
    EXPECT_EQ(composeURL("page.html"), "page.html");
    EXPECT_EQ(composeURL("page.html", params), "page.html?a=1&");
    EXPECT_EQ(composeURL("page.html?x=1", params), "page.html?x=1&a=1&");
    // An address that already ends in "&" gets no second one.
    EXPECT_EQ(composeURL("page.html?x=1&", params), "page.html?x=1&a=1&");
}

TEST(Utils, DumpsATableWithoutItsSecrets) {
    std::vector<std::string> lines;
    const Log log([&](std::string_view line) { lines.emplace_back(line); });
    printTable(log, *Json::parse(R"({"id":7,"player":{"name":"Anna","permanentToken":"abc"}})"), "reply");
    EXPECT_THAT(lines, ElementsAre("reply", "\t[id] = 7", "\t[player] = table", "\t{", "\t\t[name] = Anna",
                                   "\t\t[permanentToken] = ***", "\t}"));
}

} // namespace
} // namespace vorbela::utils
