#pragma once

#include "host/graphics/Painter.h"
#include "host/graphics/PictureFile.h"
#include "host/graphics/Window.h"
#include "platform/device/Graphics.h"

namespace vorbela::host {

/// Pictures, text and drawing through SDL. With no window attached, it opens an unseen one when it first has
/// to draw.
class DesktopGraphics final : public Graphics {
public:
    DesktopGraphics(const Sandbox& sandbox, const Log& log)
        : sandbox_(sandbox), log_(log), faces_(sandbox, log) {}

    Window& attach(Window window);
    /// Gets the list's pictures ready for their first showing, for which no window is needed yet.
    static void decodeAhead(const DrawList& list, const Screen& screen);
    /// Shows the list in the attached window, where `before` was shown last. False when showing it once more
    /// would look better.
    bool present(const DrawList& list, const DrawList& before, const Screen& screen);
    /// Writes what a window would show as a PNG, or says why not.
    std::optional<Failure> saveScreen(const DrawList& list, const Screen& screen,
                                      const std::filesystem::path& file);

    /// A resource stays for good once it is opened; any other picture goes with its last user.
    std::shared_ptr<const Texture> openTexture(const FileRef& file) override;
    std::size_t textureMemory() const override { return painter_ ? painter_->bytes() : 0; }
    float textWidth(const Font& font, std::string_view line) override;
    float lineHeight(const Font& font) override;
    bool savePng(const DrawList& list, const Rect& area, const FileRef& target) override;

private:
    Result<std::string> toPng(const DrawList& list, const Painter::View& view, Vec2 pixelSize);

    const Sandbox& sandbox_;
    const Log& log_;
    Typefaces faces_;
    std::map<std::string, std::shared_ptr<const PictureFile>> resources_;
    std::optional<Window> window_;
    std::optional<Painter> painter_;
};

} // namespace vorbela::host
