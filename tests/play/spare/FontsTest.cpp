/*
 * Checks two spare fonts: that the digits_p descriptor matches digits on their common picture, and
 * that fonts.wnumbers registers as a charset without a warning.
 */
#include "play/spare/SpareFixture.h"
#include "ui/text/FontDescriptor.h"

#include <algorithm>

namespace vorbela {
namespace {

struct SpareFonts : SpareFixture {
    FontDescriptor read(const std::string& name) const {
        return FontDescriptor::fromJson(game().device.sandbox.read({"fonts/" + name + ".json"}).value())
            .value();
    }
};

TEST_F(SpareFonts, TheProportionalDigitsStayInStepWithThePictureThatTheyShare) {
    const FontDescriptor fixed = read("digits");
    const FontDescriptor proportional = read("digits_p");
    EXPECT_EQ(proportional.file, fixed.file);
    // Widths may differ, but each glyph must keep its id, centre and yoffset. A glyph missing from
    // one list fails too, as equal() also compares lengths.
    EXPECT_TRUE(std::ranges::equal(proportional.chars, fixed.chars, [](const auto& one, const auto& other) {
        return one.id == other.id && one.area.center() == other.area.center() && one.yoffset == other.yoffset;
    }));
}

TEST_F(SpareFonts, TheWhiteNumbersMakeACharset) {
    game().text.AddCharsetToImageSheet("white", "fonts.wnumbers");
    ASSERT_TRUE(game().text.charset("white"));
    for (const char letter : std::string_view("/0123456789@")) {
        EXPECT_TRUE(game().text.charset("white")->entry(letter)) << letter;
    }
    EXPECT_THAT(warnings, testing::IsEmpty());
}

} // namespace
} // namespace vorbela
