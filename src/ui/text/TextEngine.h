#pragma once

#include "ui/text/FXText.h"
#include "ui/text/TextResources.h"

namespace vorbela {

struct FontDescriptor;

/// Glowmark, the bitmap text engine: the charsets by name, and the texts that are drawn in them.
///
/// A descriptor path such as "fonts.digits" names the resource "fonts/digits.json". Nothing here fails
/// loudly: a fault is a diagnostic line, and changes nothing.
class TextEngine {
public:
    /// The glyphs of a sheet, in the order of their characters.
    struct FrameData {
        std::vector<Frame> frames;
        /// Zero: the size of the image.
        Vec2 contentSize;
    };

    struct Spacing {
        float spaceWidth = 0;
        float charSpacing = 0;
        float lineSpacing = 0;
    };

    TextEngine(Runtime& runtime, const Sandbox& sandbox, Audio& audio);

    void AddCharsetToImageSheet(const std::string& name, std::string_view descriptorPath);
    /// The same, with the image named after the descriptor.
    void AddCharsetFromGlyphDesigner(const std::string& name, std::string_view descriptorPath);
    void AddCharsetFromBMF(const std::string& name, const std::string& file,
                           std::optional<float> spaceWidth = {});
    /// Replaces any charset of that name. False when the image is missing.
    bool AddCharset(const std::string& name, FrameData data, std::string image, std::string characters,
                    Spacing spacing);
    /// The same, with the frames of a sheet descriptor. Without an image, it is named after the descriptor.
    bool AddCharset(const std::string& name, std::string_view dataPath, std::string image,
                    std::string characters, Spacing spacing);
    /// A charset of native text, named after its font.
    void AddVectorFont(const std::string& font, std::string_view characters, float fontSize,
                       float charSpacing, float lineSpacing);

    /// Replaces the scale and redraws the charset's texts.
    void ScaleCharset(std::string_view name, float scale);
    /// Without an offset it only reports a missing charset or character.
    void SetCharYOffset(std::string_view name, char character, std::optional<float> offY);
    /// Without an advance it does nothing at all.
    void SetCharXOffset(std::string_view name, char character, std::optional<float> xadvance);
    /// Deletes its texts too, the newest first.
    void RemoveCharset(const std::string& name);
    void CleanUp();
    void EnableDebug(bool on) { resources_.debug = on; }

    const Charset* charset(std::string_view name) { return resources_.find(name); }

    /// A text whose charset is not registered is blank, and is not counted among the texts.
    FXText& CreateText(Node& parent, TextOptions options);
    void DeleteText(FXText& text);
    void DeleteTexts();
    std::size_t textCount() { return texts().size(); }

    std::optional<float> GetLineWidth(std::string_view name, std::string_view line, float charSpacing = 0);

private:
    std::optional<FontDescriptor> readDescriptor(std::string_view path) const;
    /// `offY` turns a glyph's `yoffset` into its offset.
    void addFont(const std::string& name, const FontDescriptor& font, float spaceWidth,
                 const std::function<float(float)>& offY);
    void addCenteredFont(const std::string& name, const FontDescriptor& font);
    Charset* registered(std::string_view name, std::string_view caller);
    CharEntry* entryToAdjust(std::string_view name, char character);
    /// The live ones, oldest first.
    std::vector<NodeRef<FXText>>& texts();
    std::vector<NodeRef<FXText>> textsIn(std::string_view name);

    Runtime& runtime_;
    const Sandbox& sandbox_;
    TextResources resources_;
    std::vector<NodeRef<FXText>> texts_;
};

} // namespace vorbela
