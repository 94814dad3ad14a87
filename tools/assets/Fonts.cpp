/*
 * Builds a bitmap font from the font element of a source: a sheet picture with all glyphs, and a
 * JSON descriptor telling where each one lies and how it is spaced. Packing comes first, because
 * both the drawing and the descriptor read the places it gives the glyphs. Kerning is partly
 * computed from the glyph shapes and partly taken from the source.
 */
#include "Fonts.h"

#include "Descriptor.h"
#include "Glyph.h"

#include <algorithm>
#include <span>
#include <vector>

namespace vorbela::assets {
namespace {

constexpr int GLYPH_GAP = 2;

struct Kerning {
    int first;
    int second;
    int amount;
};

// Makes all glyphs before taking pointers to their slots, because a growing vector would move them
// and leave the pointers dangling. pack places the glyphs through these pointers.
std::vector<Glyph> arrangeGlyphs(pugi::xml_node font, const Box& sheet) {
    std::vector<Glyph> glyphs;
    for (const auto element : font.children("glyph")) {
        glyphs.emplace_back(element);
    }
    std::vector<Slot*> slots;
    slots.reserve(glyphs.size());
    for (Glyph& glyph : glyphs) {
        slots.push_back(&glyph.slot());
    }
    if (!pack(slots, sheet.width, sheet.height, GLYPH_GAP)) {
        fail("the glyphs do not fit on a sheet of {} by {}", sheet.width, sheet.height);
    }
    return glyphs;
}

/// The pairs with the most air between them, each closed up by half of it.
std::vector<Kerning> loosestPairs(std::span<const Glyph> glyphs, std::size_t count) {
    std::vector<Kerning> pairs;
    for (const Glyph& first : glyphs) {
        for (const Glyph& second : glyphs) {
            // The amount is negative, as it pulls the second letter closer. Integer division drops
            // the fraction: a slack of 7 gives -3.
            pairs.push_back({first.letter(), second.letter(), -first.slackBefore(second) / 2});
        }
    }
    // Ascending order puts the most negative amounts, and so the loosest pairs, in front. Being
    // stable, the sort keeps ties in glyph order, which makes the cut below repeatable.
    std::ranges::stable_sort(pairs, {}, &Kerning::amount);
    pairs.resize(std::min(count, pairs.size()));
    return pairs;
}

Descriptor describeKernings(pugi::xml_node font, std::span<const Glyph> glyphs) {
    // Without a "kernings" attribute as_uint gives 0, so no pair is computed.
    auto pairs = loosestPairs(glyphs, font.attribute("kernings").as_uint());
    // Pairs written in the source come on top of the computed ones and do not count towards their
    // limit.
    for (const auto pair : font.children("kerning")) {
        pairs.push_back({required(pair, "first").value()[0], required(pair, "second").value()[0],
                         required(pair, "amount").as_int()});
    }
    // An explicit array, so that a font without pairs is saved as [] and not as null.
    auto records = Descriptor::array();
    for (const auto& [first, second, amount] : pairs) {
        // The library turns a list made up of string and value pairs into an object, here one
        // record per pair.
        records.push_back({{"first", first}, {"second", second}, {"amount", amount}});
    }
    return records;
}

Descriptor describeGlyphs(std::span<const Glyph> glyphs) {
    auto records = Descriptor::array();
    for (const Glyph& glyph : glyphs) {
        records.push_back({{"id", static_cast<int>(glyph.letter())},
                           {"x", glyph.box().x},
                           {"y", glyph.box().y},
                           {"width", glyph.box().width},
                           {"height", glyph.box().height},
                           {"xoffset", glyph.xoffset()},
                           {"yoffset", glyph.yoffset()},
                           {"xadvance", glyph.xadvance()},
                           {"page", 0},
                           {"chnl", 0},
                           {"letter", glyph.letter() == ' ' ? "space" : std::string(1, glyph.letter())}});
    }
    return records;
}

Descriptor describe(pugi::xml_node font, const Box& sheet, std::span<const Glyph> glyphs) {
    const int lineHeight = required(font, "lineHeight").as_int();
    // Described before info, which states how many kernings there are.
    const Descriptor kernings = describeKernings(font, glyphs);
    const Descriptor info{{"face", required(font, "face").value()},
                          {"file", required(font, "file").value()},
                          {"size", required(font, "size").as_int()},
                          {"bold", 0},
                          {"italic", 0},
                          {"charset", ""},
                          {"unicode", 0},
                          {"stretchH", 100},
                          {"smooth", 1},
                          {"aa", 1},
                          {"padding", {0, 0, 0, 0}},
                          {"spacing", GLYPH_GAP},
                          {"charsCount", glyphs.size()},
                          {"kerningsCounts", kernings.size()},
                          {"lineHeight", lineHeight}};
    const Descriptor common{{"lineHeight", lineHeight},
                            {"base", required(font, "base").as_int()},
                            {"scaleW", sheet.width},
                            {"scaleH", sheet.height},
                            {"pages", 1},
                            {"packed", 0}};
    return {{"info", info}, {"common", common}, {"chars", describeGlyphs(glyphs)}, {"kerning", kernings}};
}

} // namespace

// Reads the sheet size, packs, draws, and saves the picture before the descriptor. Any failure on
// the way ends the run.
void makeFont(const Source& source, const std::filesystem::path& descriptor) {
    const auto font = source.root().child("font");
    const Box sheet{0, 0, required(font, "scaleW").as_int(), required(font, "scaleH").as_int()};
    const auto glyphs = arrangeGlyphs(font, sheet);

    Canvas canvas(sheet.width, sheet.height);
    for (const Glyph& glyph : glyphs) {
        glyph.drawOn(canvas);
    }
    // Only the file name of "file" is used, so the picture always lands beside the descriptor,
    // whatever folder the attribute mentions.
    canvas.save(descriptor.parent_path() / std::filesystem::path(required(font, "file").value()).filename());
    save(describe(font, sheet, glyphs), descriptor);
}

} // namespace vorbela::assets
