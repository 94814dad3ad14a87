/*
 * Reads the description of a bitmap font from JSON or from lines of key=value pairs. The line
 * reader gathers each line into a Json record, so both formats share readCommon and readGlyph. The
 * take functions cut what they return off the front of the view passed to them, so the order of
 * their calls is the order of the text. Missing figures become 0, and a description without glyphs
 * gives no font.
 */
#include "ui/text/FontDescriptor.h"

#include "platform/data/Json.h"

#include <algorithm>
#include <charconv>

namespace vorbela {
namespace {

constexpr float USUAL_SPACE_WIDTH = 16;

float figure(const Json& record, std::string_view name) {
    return static_cast<float>(record[name].number().value_or(0));
}

FontDescriptor::Glyph readGlyph(const Json& record) {
    // Only the low eight bits of the id are kept: 233 becomes the byte 0xE9.
    return {static_cast<char>(record["id"].integer().value_or(0)),
            {figure(record, "x"), figure(record, "y"), figure(record, "width"), figure(record, "height")},
            figure(record, "yoffset"),
            figure(record, "xadvance")};
}

void readCommon(const Json& record, FontDescriptor& font) {
    font.sheetSize = {figure(record, "scaleW"), figure(record, "scaleH")};
    font.lineHeight = figure(record, "lineHeight");
}

std::optional<FontDescriptor> ifUsable(FontDescriptor font) {
    return font.chars.empty() ? std::nullopt : std::optional(std::move(font));
}

/// Cuts off what stands before the first of `stops`, and that stop.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    // Without a stop the whole text is taken, and the limit keeps the extra one for the stop from
    // running past the end. "ab\ncd" cut at the line break gives "ab" and leaves "cd".
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// Cuts off leading blanks and the word behind them.
std::string_view takeWord(std::string_view& line) {
    // A line of nothing but blanks has no such position, and the limit then empties it.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    // The unsigned parameter matters, because std::isalpha is undefined for negative values, which
    // bytes above 127 have where char is signed.
    const auto end = std::ranges::find_if(line, [](unsigned char c) { return !std::isalpha(c) && c != '_'; });
    const std::string_view word(line.begin(), end);
    line.remove_prefix(word.size());
    return word;
}

Json takeValue(std::string_view& line) {
    if (line.starts_with('"')) {
        line.remove_prefix(1);
        // A quoted value may hold blanks and stays text even if it looks like a number.
        return takeUntil(line, "\"");
    }
    // The carriage return is a stop too, so that it does not stick to the last value of a line
    // that ends in CR LF.
    const std::string_view text = takeUntil(line, " \t\r");
    int number = 0;
    // Leading digits are enough for a number: "12,4" gives 12, while "abc" stays text.
    return std::from_chars(text.begin(), text.end(), number).ec == std::errc() ? Json(number) : Json(text);
}

Json readPairs(std::string_view line) {
    Json pairs;
    // Ends at the first word that no equals sign follows directly; what stands behind it is not
    // read.
    for (auto key = takeWord(line); !key.empty() && line.starts_with('='); key = takeWord(line)) {
        line.remove_prefix(1);
        pairs.set(std::string(key), takeValue(line));
    }
    return pairs;
}

} // namespace

std::optional<FontDescriptor> FontDescriptor::fromJson(std::string_view text) {
    // Text that does not parse becomes an empty record, which has no glyphs and so ends as no
    // font.
    const Json record = Json::parse(text).value_or(Json());
    FontDescriptor font{.file = record["info"]["file"].text().value_or("")};
    readCommon(record["common"], font);
    for (const Json& glyph : record["chars"].items()) {
        font.chars.push_back(readGlyph(glyph));
    }
    return ifUsable(std::move(font));
}

std::optional<FontDescriptor> FontDescriptor::fromBmf(std::string_view text) {
    FontDescriptor font;
    while (!text.empty()) {
        std::string_view line = takeUntil(text, "\n");
        // Taking the tag shortens the line, which leaves readPairs to start at the first key.
        const std::string_view tag = takeWord(line);
        const Json pairs = readPairs(line);
        if (tag == "common") {
            readCommon(pairs, font);
        } else if (tag == "page") {
            font.file = pairs["file"].text().value_or("");
        } else if (tag == "char") {
            // Tags are compared whole, so a "chars" line with the count is not taken for a glyph.
            font.chars.push_back(readGlyph(pairs));
        }
    }
    return ifUsable(std::move(font));
}

float FontDescriptor::spaceWidth() const {
    const auto space = std::ranges::find(chars, ' ', &Glyph::id);
    return space != chars.end() ? space->xadvance : USUAL_SPACE_WIDTH;
}

} // namespace vorbela
