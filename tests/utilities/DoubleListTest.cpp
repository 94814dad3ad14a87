/*
 * Checks that a double-ended list grows and shrinks at both ends and answers std::nullopt once it
 * is empty.
 */
#include "utilities/DoubleList.h"

#include <gtest/gtest.h>

namespace vorbela {
namespace {

TEST(DoubleList, GrowsAndShrinksAtBothEnds) {
    DoubleList<std::string> list;
    list.pushRight("b");
    list.pushLeft("a");
    list.pushRight("c");
    // The first value keeps index 0, and a push on the left takes -1.
    EXPECT_EQ(list.listing([](const std::string& text) { return text; }), "-1: a\n0: b\n1: c\n");

    EXPECT_EQ(list.popRight(), "c");
    EXPECT_EQ(list.popLeft(), "a");
    EXPECT_EQ(list.popLeft(), "b");
    EXPECT_EQ(list.popLeft(), std::nullopt);
    EXPECT_EQ(list.popRight(), std::nullopt);
    EXPECT_EQ(list.length(), 0);
}

} // namespace
} // namespace vorbela
