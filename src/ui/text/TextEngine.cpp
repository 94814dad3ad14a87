/*
 * Builds charsets from font descriptors, sheet images or native fonts, registers them by name in
 * resources_, and keeps the list of texts drawn in them. The descriptor routes read a resource
 * into a FontDescriptor; addFont passes its drawable glyphs to AddCharset, then sets offsets and
 * advances character by character on the registered charset. Texts are held as node references
 * that turn false once their node is gone, so the list is read through texts(), which drops the
 * dead ones first. Removing a charset deletes its texts before the charset itself.
 */
#include "ui/text/TextEngine.h"

#include "managers/presentation/SheetDescriptor.h"
#include "platform/device/Graphics.h"
#include "ui/text/FontDescriptor.h"

#include <algorithm>
#include <ranges>

namespace vorbela {
namespace {

constexpr std::string_view DATA_EXTENSION = ".json";
constexpr std::string_view IMAGE_EXTENSION = ".png";

/// "fonts.digits" and "fonts/digits.json" both give "fonts/digits".
std::string stemOf(std::string_view path) {
    // The extension has to go before the dots are replaced, or "fonts/digits.json" would end up as
    // "fonts/digits/json".
    if (path.ends_with(DATA_EXTENSION)) {
        path.remove_suffix(DATA_EXTENSION.size());
    }
    std::string stem(path);
    // Turns every remaining dot into a slash, so a resource whose own name holds a dot cannot be
    // reached: "fonts/a.b.json" becomes "fonts/a/b".
    std::ranges::replace(stem, '.', '/');
    return stem;
}

FileRef dataFile(std::string_view path) {
    return {stemOf(path).append(DATA_EXTENSION)};
}

} // namespace

TextEngine::TextEngine(Runtime& runtime, const Sandbox& sandbox, Audio& audio)
    : runtime_(runtime), sandbox_(sandbox), resources_{runtime.log(), audio} {}

void TextEngine::AddCharsetToImageSheet(const std::string& name, std::string_view descriptorPath) {
    if (const auto font = readDescriptor(descriptorPath)) {
        addCenteredFont(name, *font);
    }
}

void TextEngine::AddCharsetFromGlyphDesigner(const std::string& name, std::string_view descriptorPath) {
    if (auto font = readDescriptor(descriptorPath)) {
        // Overrides an image name given in the descriptor; AddCharset appends the ".png".
        font->file = stemOf(descriptorPath);
        // A zero size makes AddCharset take the size of the loaded image instead of the
        // descriptor's figure.
        font->sheetSize = {};
        addCenteredFont(name, *font);
    }
}

void TextEngine::AddCharsetFromBMF(const std::string& name, const std::string& file,
                                   std::optional<float> spaceWidth) {
    // The file name is used as it stands, with its extension and dots, unlike the descriptor paths
    // that go through stemOf. An unreadable file is parsed as empty text, so it ends in the same
    // fault as a file without glyphs.
    if (const auto font = FontDescriptor::fromBmf(sandbox_.read({file}).value_or(""))) {
        // A given width of 0 is kept; only an absent one falls back to the font's own.
        addFont(name, *font, spaceWidth.value_or(font->spaceWidth()),
                [](float yoffset) { return yoffset / 2; });
    } else {
        resources_.fault("Glowmark.AddCharset(): Could not load data file ({})", file);
    }
}

bool TextEngine::AddCharset(const std::string& name, FrameData data, std::string image,
                            std::string characters, Spacing spacing) {
    if (!image.ends_with(IMAGE_EXTENSION)) {
        image += IMAGE_EXTENSION;
    }
    // Loading comes before any change to resources_, so a missing image leaves an earlier charset
    // of that name in place.
    const Picture whole = Picture::load(runtime_, {image});
    if (!whole) {
        resources_.fault("Glowmark.AddCharset(): Could not find image file {}.", image);
        return false;
    }
    // A space owns no frame. Dropping it here keeps character i paired with frame i: "A B" takes
    // two frames, not three. Its width comes from setSpaceWidth below.
    std::erase(characters, ' ');

    Charset charset;
    charset.name = name;
    charset.charSpacing = spacing.charSpacing;
    charset.lineSpacing = spacing.lineSpacing;
    // Stops at the shorter list: 10 characters with 8 frames give 8 glyphs, and the last two
    // characters stay unknown to the charset.
    for (std::size_t i = 0; i < std::min(characters.size(), data.frames.size()); ++i) {
        charset.addGlyph(characters[i], data.frames[i].size(), i);
    }
    charset.setSpaceWidth(spacing.spaceWidth);
    // The frames are moved out here, so the loop above has to read their sizes first.
    charset.sheet = std::make_shared<ImageSheet>(
        ImageSheet{whole.sheet->texture, data.contentSize == Vec2{} ? whole.size() : data.contentSize,
                   std::move(data.frames)});
    resources_.charsets.insert_or_assign(name, std::move(charset));
    resources_.progress("Glowmark.AddCharset(): ADDED CHARSET '{}' ({} CHARS)", name, characters.size());
    return true;
}

bool TextEngine::AddCharset(const std::string& name, std::string_view dataPath, std::string image,
                            std::string characters, Spacing spacing) {
    auto sheet = SheetDescriptor::parse(sandbox_.read(dataFile(dataPath)).value_or(""));
    if (!sheet) {
        resources_.fault("Glowmark.AddCharset(): Could not find data file {}", dataFile(dataPath).name);
        return false;
    }
    // Without an image, "fonts.digits" passes on "fonts/digits", and the other overload completes
    // it to "fonts/digits.png".
    return AddCharset(name, {std::move(sheet->frames), sheet->contentSize},
                      image.empty() ? stemOf(dataPath) : std::move(image), std::move(characters), spacing);
}

void TextEngine::AddVectorFont(const std::string& font, std::string_view characters, float fontSize,
                               float charSpacing, float lineSpacing) {
    Graphics& graphics = runtime_.graphics();
    const Font face{font, fontSize};
    Charset charset;
    charset.name = font;
    charset.fontSize = fontSize;
    charset.charSpacing = charSpacing;
    charset.lineSpacing = lineSpacing;
    for (const char& character : characters) {
        // A glyph without a frame index: it is measured from the native font, and the charset gets
        // no sheet. All glyphs share the line height as their height.
        charset.addGlyph(character, {graphics.textWidth(face, {&character, 1}), graphics.lineHeight(face)},
                         std::nullopt);
    }
    // The space is given the measured width of two dots.
    charset.setSpaceWidth(graphics.textWidth(face, ".."));
    resources_.charsets.insert_or_assign(font, std::move(charset));
    resources_.progress("Glowmark.AddVectorFont(): ADDED VECTOR FONT '{}'", font);
}

void TextEngine::ScaleCharset(std::string_view name, float scale) {
    if (Charset* charset = registered(name, "ScaleCharset")) {
        // TextLayout::of reads the scale from the charset, so it has to change before the texts
        // redraw.
        charset->scale = scale;
        const auto affected = textsIn(name);
        for (const auto& text : affected) {
            text->redraw();
        }
        resources_.progress("Glowmark.ScaleCharset(): CHARSET SCALED. {} TEXT OBJECTS AFFECTED.\n\n",
                            affected.size());
    }
}

void TextEngine::SetCharYOffset(std::string_view name, char character, std::optional<float> offY) {
    // Looked up before the offset is checked, so that a missing charset or character is reported
    // either way. Only the entry changes; no text is redrawn from here, as ScaleCharset does.
    CharEntry* entry = entryToAdjust(name, character);
    if (entry && offY) {
        entry->offY = *offY;
    }
}

void TextEngine::SetCharXOffset(std::string_view name, char character, std::optional<float> xadvance) {
    if (!xadvance) {
        return;
    }
    if (CharEntry* entry = entryToAdjust(name, character)) {
        entry->xadvance = *xadvance;
    }
}

void TextEngine::RemoveCharset(const std::string& name) {
    if (registered(name, "RemoveCharset")) {
        resources_.progress("Glowmark.RemoveCharset(): REMOVING CHARSET '{}'...", name);
        // A list of its own: DeleteText purges texts_ while this loop runs, which would upset a
        // walk over texts_ itself.
        const auto doomed = textsIn(name);
        for (const auto& text : doomed | std::views::reverse) {
            DeleteText(*text);
        }
        resources_.charsets.erase(name);
        resources_.progress("Glowmark.RemoveCharset(): CHARSET DELETED.\n\n");
    }
}

void TextEngine::CleanUp() {
    while (!resources_.charsets.empty()) {
        // Passes a copy of the name, since a reference to the key would not outlive the entry that
        // RemoveCharset erases. Each round erases one charset, which ends the loop.
        RemoveCharset(std::string(resources_.charsets.begin()->first));
    }
}

FXText& TextEngine::CreateText(Node& parent, TextOptions options) {
    // Checked first, because the options are moved into the text on the next line.
    const bool known = resources_.require(options.fontName, "Glowmark.CreateText()") != nullptr;
    auto& text = parent.add<FXText>(resources_, std::move(options));
    if (known) {
        texts().emplace_back(text);
        resources_.progress("Glowmark.CreateText(): TEXT CREATED.");
    }
    return text;
}

// Erases nothing from texts_ itself. The count is worked out even with debug off, and it goes
// through texts(), which drops the reference that remove() has turned false.
void TextEngine::DeleteText(FXText& text) {
    text.remove();
    resources_.progress("Glowmark.DeleteText(): TEXT DELETED. REMAINING TEXTS: {}", textCount());
}

void TextEngine::DeleteTexts() {
    resources_.progress("Glowmark.DeleteTexts(): DELETING ALL TEXTS...");
    // Calling texts() in the condition purges dead references each round, so front() is a live
    // text.
    while (!texts().empty()) {
        DeleteText(*texts_.front());
    }
    resources_.progress("Glowmark.DeleteTexts(): DONE.\n\n");
}

std::optional<float> TextEngine::GetLineWidth(std::string_view name, std::string_view line,
                                              float charSpacing) {
    constexpr std::string_view CALLER = "Glowmark.GetLineWidth()";
    const Charset* charset = resources_.require(name, CALLER);
    if (!charset) {
        return std::nullopt;
    }
    // Reports a missing byte once for each time it occurs, but the width is still returned, with
    // such bytes adding nothing. The charset's own spacing plays no part; only the argument
    // counts.
    for (const char byte : line) {
        if (!charset->entry(byte)) {
            resources_.reportMissing(byte, *charset, CALLER);
        }
    }
    return lineWidth(*charset, line, charSpacing);
}

std::optional<FontDescriptor> TextEngine::readDescriptor(std::string_view path) const {
    auto font = FontDescriptor::fromJson(sandbox_.read(dataFile(path)).value_or(""));
    if (!font) {
        // Callers skip an absent font without a message, so this warning is its only trace.
        runtime_.log().warn("missing font: " + dataFile(path).name);
    } else if (font->file.empty()) {
        font->file = stemOf(path);
    }
    return font;
}

void TextEngine::addFont(const std::string& name, const FontDescriptor& font, float spaceWidth,
                         const std::function<float(float)>& offY) {
    // Drops the space because AddCharset erases it from the characters but not from the frames:
    // with 'A', ' ', 'B' the letter B would get the space's frame. The view is walked twice, so
    // both loops see the same glyphs.
    auto drawn = font.chars |
                 std::views::filter([](const auto& glyph) { return glyph.id != ' ' && !glyph.area.empty(); });
    FrameData data{.contentSize = font.sheetSize};
    std::string characters;
    for (const FontDescriptor::Glyph& glyph : drawn) {
        characters += glyph.id;
        data.frames.push_back({.area = glyph.area});
    }
    // Offsets are set only on success. After a failure an older charset of the same name may still
    // be registered, and the setters would alter it.
    if (AddCharset(name, std::move(data), font.file, characters,
                   {.spaceWidth = spaceWidth, .lineSpacing = font.lineHeight})) {
        for (const FontDescriptor::Glyph& glyph : drawn) {
            SetCharYOffset(name, glyph.id, offY(glyph.yoffset));
            SetCharXOffset(name, glyph.id, glyph.xadvance);
        }
    }
}

void TextEngine::addCenteredFont(const std::string& name, const FontDescriptor& font) {
    // Makes the offset count from the middle of the line: with a line height of 40, a yoffset of
    // 12 becomes -8, which is above the middle.
    addFont(name, font, font.spaceWidth(), [&font](float yoffset) { return yoffset - font.lineHeight / 2; });
}

// Takes the bare method name as caller and adds "Glowmark." itself, whereas require() expects the
// full prefix.
Charset* TextEngine::registered(std::string_view name, std::string_view caller) {
    Charset* charset = resources_.find(name);
    if (!charset) {
        resources_.fault("Glowmark.{}(): CHARSET '{}' NOT FOUND.", caller, name);
    }
    return charset;
}

CharEntry* TextEngine::entryToAdjust(std::string_view name, char character) {
    Charset* charset = registered(name, "SetCharOffset");
    CharEntry* entry = charset ? charset->entry(character) : nullptr;
    // A missing charset has already been reported by registered(), so only a missing character is
    // reported here.
    if (charset && !entry) {
        resources_.reportMissing(character, *charset, "Glowmark.SetCharOffset()");
    }
    return entry;
}

std::vector<NodeRef<FXText>>& TextEngine::texts() {
    std::erase_if(texts_, [](const auto& text) { return !text; });
    return texts_;
}

std::vector<NodeRef<FXText>> TextEngine::textsIn(std::string_view name) {
    // Copies the list, so the filtering below leaves texts_ untouched.
    auto matching = texts();
    std::erase_if(matching,
                  [name](const auto& text) { return text->getProperty(&TextOptions::fontName) != name; });
    return matching;
}

} // namespace vorbela
