/*
 * Runs the asset makers on small descriptions and checks the files they write. Each test passes
 * its text through source(), calls one maker, and reads the result back from the fixture's
 * temporary folder. Pictures are judged by the extent of a pure colour, descriptors by their JSON,
 * and sound by its decoded samples.
 */
#include "assets/Box.h"
#include "assets/Fonts.h"
#include "assets/Pictures.h"
#include "assets/Sounds.h"
#include "platform/core/Handle.h"
#include "platform/data/Json.h"
#include "support/TempFolder.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <span>
#include <sstream>

namespace vorbela::assets {
namespace {

// Cairo's 32-bit pixels hold alpha, red, green and blue from the highest byte down. Both colours
// are opaque, so blended edge pixels do not match them.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;

int figure(const Json& record, std::string_view name) {
    return record[name].smallInteger().value();
}

// The scale turns a descriptor's units into the pixels of an enlarged sheet.
Box boxOf(const Json& record, int scale = 1) {
    return {figure(record, "x") * scale, figure(record, "y") * scale, figure(record, "width") * scale,
            figure(record, "height") * scale};
}

class Resources : public testing::Test {
protected:
    std::filesystem::path file(const char* name) const { return folder_.path() / name; }

    Source source(const char* text) const {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Source gets the path. Each call overwrites the same file.
        std::ofstream(file("source")) << text;
        return {file("source"), {}};
    }

    std::string contents(const char* name) const {
        std::ostringstream text;
        text << std::ifstream(file(name)).rdbuf();
        return text.str();
    }

    /// The smallest box around the pixels of one colour.
    Box extentOf(std::uint32_t colour, const char* name) const {
        const Handle<cairo_surface_t, cairo_surface_destroy> image(
            cairo_image_surface_create_from_png(file(name).c_str()));
        const auto* pixels =
            reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image.get()));
        const int width = cairo_image_surface_get_width(image.get());
        const int height = cairo_image_surface_get_height(image.get());
        // Starts inside out: a colour that does not occur gives a box with negative sizes, which
        // cannot equal an expected one.
        int left = width, top = height, right = 0, bottom = 0;
        // Cairo pads no rows of 32-bit pixels, so a single index covers the image, with the column
        // as remainder and the row as quotient.
        for (int index = 0; index < width * height; ++index) {
            if (pixels[index] == colour) {
                left = std::min(left, index % width);
                right = std::max(right, index % width + 1);
                top = std::min(top, index / width);
                // Rows are visited downwards, so the latest match is also the lowest.
                bottom = index / width + 1;
            }
        }
        return {left, top, right - left, bottom - top};
    }

private:
    TempFolder folder_;
};

// The pinned frame takes columns 0 to 5 of 10, which leaves exactly the 4 columns from x = 6 for
// the trimmed one. The circle would cover the whole sheet if it were not clipped to its frame.
TEST_F(Resources, ASheetCutsEachFrameToThePlaceThatItsDescriptorGives) {
    // The frames fill the sheet, so they must touch; the red one paints far beyond its edges.
    makeSheet(source(R"(<svg width="10" height="8">
        <frame name="trimmed" width="4" height="8" sourceX="20" sourceY="30" sourceWidth="50" sourceHeight="60">
          <rect x="21" y="32" width="2" height="3" fill="blue"/>
          <g opacity=".5"><rect x="20" y="30" width="1" height="1"/></g>
        </frame>
        <frame name="pinned" x="0" y="0" width="6" height="8"><circle r="99" fill="red"/></frame>
    </svg>)"),
              file("sheet.json"));

    const Json frames = Json::parse(contents("sheet.json")).value()["frames"];
    // The frames keep the order of the description, although the second one stands at the left
    // edge.
    EXPECT_EQ(frames.dump(), R"([{"name":"trimmed","x":6,"y":0,"width":4,"height":8,)"
                             R"("sourceX":20,"sourceY":30,"sourceWidth":50,"sourceHeight":60},)"
                             R"({"name":"pinned","x":0,"y":0,"width":6,"height":8}])");
    for (const auto& [scale, name] : {std::pair{1, "sheet.png"}, {2, "sheet@2x.png"}, {4, "sheet@4x.png"}}) {
        EXPECT_EQ(extentOf(RED, name), boxOf(frames.items()[1], scale)) << name;
        // The blue rectangle lies at (21, 32) in a frame whose source starts at (20, 30), so at
        // (1, 2) inside it. The frame's own place at x = 6 makes that (7, 2).
        EXPECT_EQ(extentOf(BLUE, name), (Box{7 * scale, 2 * scale, 2 * scale, 3 * scale})) << name;
    }
}

// With two columns of 4 by 3 cells, the third word lands at (0, 3) and the fourth at (4, 3).
TEST_F(Resources, AGridFillsRowAfterRow) {
    makePicture(source(R"(<svg width="8" height="6" columns="2">
        <for each="colour" words="black black red blue">
          <frame width="4" height="3"><rect width="4" height="3" fill="{colour}"/></frame>
        </for>
    </svg>)"),
                file("grid.png"));
    EXPECT_EQ(extentOf(RED, "grid.png"), (Box{0, 3, 4, 3}));
    EXPECT_EQ(extentOf(BLUE, "grid.png"), (Box{4, 3, 4, 3}));
}

using ResourcesDeathTest = Resources;

// Two frames of 5 need 10 units side by side or stacked, and the sheet has 8. The exit happens in
// a child process, so the test run itself goes on.
TEST_F(ResourcesDeathTest, FramesThatDoNotFitAreRefused) {
    const auto crowded = source(R"(<svg width="8" height="8">
        <for each="name" words="a b"><frame name="{name}" width="5" height="5"/></for>
    </svg>)");
    EXPECT_EXIT(makeSheet(crowded, file("sheet.json")), testing::ExitedWithCode(1), "do not fit");
}

TEST_F(Resources, GlyphsCentredOnTheirOffsetsShareTheBaselineAndAreEvenlySpaced) {
    makeFont(source(R"(<svg>
      <font face="Test" file="fonts/blocks.png" size="20" lineHeight="30" base="25" scaleW="64" scaleH="64"
            baseline="25" margin="3" overlap="4">
        <glyph letter="A"><rect x="-7" y="-21" width="10" height="21" fill="red"/></glyph>
        <glyph letter="a"><rect x="9" y="-8" width="6" height="8" fill="blue"/></glyph>
        <record letter="a" x="40" y="30" width="20" height="30" yoffset="14"/>
      </font>
    </svg>)"),
             file("font.json"));

    const Json glyphs = Json::parse(contents("font.json")).value()["chars"];
    // A record fixes the box of its glyph, while the other glyph is placed by the maker.
    EXPECT_EQ(boxOf(glyphs.items()[1]), (Box{40, 30, 20, 30}));
    for (const auto& [index, colour] : {std::pair{0, RED}, {1, BLUE}}) {
        const Json& glyph = glyphs.items()[index];
        const Box box = boxOf(glyph);
        const Box ink = extentOf(colour, "blocks.png");
        // The yoffset marks the middle of the box, so subtracting half the height gives its top.
        // For "a" that is 14 - 15 = -1, and ink ending 26 below the box's top meets the baseline
        // at 25.
        EXPECT_EQ(figure(glyph, "yoffset") - box.height / 2.0 + ink.bottom() - box.y, 25);
        EXPECT_EQ(ink.x - box.x, 3);
        // Margins of 3 on both sides less the overlap of 4 leave 2 units beyond the ink: 12 for
        // the ink of 10, 8 for that of 6.
        EXPECT_EQ(figure(glyph, "xadvance"), ink.width + 2);
    }
}

// The tone runs from 0.4 to 0.6 s in a loop of 0.5 s, so its last 0.1 s must sound at the start.
TEST_F(Resources, ALoopKeepsItsLengthAndWrapsItsTailToItsStart) {
    makeSound(source(R"(<sound peak="-6" loop="0.5"><tone at="0.4">synth 0.2 sine 440</tone></sound>)"),
              file("loop.mp3"));
    // With -t the decoder writes no WAV header, so the file can be read as bare 16-bit samples.
    const auto decode =
        "lame --silent --decode -t '" + file("loop.mp3").string() + "' '" + file("loop.raw").string() + "'";
    ASSERT_EQ(std::system(decode.c_str()), 0);

    const std::string bytes = contents("loop.raw");
    const std::span samples(reinterpret_cast<const std::int16_t*>(bytes.data()), bytes.size() / 2);
    // Half a second at 44,100 mono samples a second. Being an assertion, it also keeps the ranges
    // below within the data.
    ASSERT_EQ(samples.size(), 22'050U);
    // These samples, from about 0.02 to 0.07 s, lie in the wrapped tail. A peak of -6 dB is about
    // 0.5 of full scale.
    EXPECT_NEAR(std::ranges::max(samples.subspan(1'000, 2'000)) / 32'768.0, 0.5, 0.05);
    // From about 0.18 to 0.32 s neither the tail nor the tone sounds; the small allowance covers
    // traces left by the lossy coding.
    EXPECT_LT(std::ranges::max(samples.subspan(8'000, 6'000)), 10);
}

} // namespace
} // namespace vorbela::assets
