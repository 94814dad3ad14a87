/*
 * Joins the window, the painter, the typefaces and the picture files. Drawing needs the painter,
 * which `attach` creates along with the window; `saveScreen` and `savePng` get one through `toPng`
 * if need be, but `present` relies on an earlier `attach`.
 */
#include "host/graphics/DesktopGraphics.h"

#include "platform/data/Files.h"

#include <fmt/format.h>

namespace vorbela::host {

Window& DesktopGraphics::attach(Window window) {
    window_.emplace(std::move(window));
    // Comes second because it takes the renderer from the window in its final place.
    painter_.emplace(window_->renderer(), faces_, log_);
    return *window_;
}

void DesktopGraphics::decodeAhead(const DrawList& list, const Screen& screen) {
    for (const DrawCommand& command : list.commands) {
        if (const auto* picture = std::get_if<DrawPicture>(&command.what)) {
            // The cast holds for textures that come from `openTexture`, which hands out nothing
            // but picture files.
            const auto& file = static_cast<const PictureFile&>(*picture->texture);
            file.decodeAhead(file.variantFor(screen.imageSuffix()));
        }
    }
}

bool DesktopGraphics::present(const DrawList& list, const DrawList& before, const Screen& screen) {
    return painter_->present(list, before, {screen.visible, screen.toPixels()});
}

std::optional<Failure> DesktopGraphics::saveScreen(const DrawList& list, const Screen& screen,
                                                   const std::filesystem::path& file) {
    const auto png = toPng(list, {screen.visible, screen.toPixels()}, screen.pixelSize);
    if (!png) {
        return png.failure();
    }
    return writeFile(file, *png) ? std::nullopt : std::optional(Failure{"cannot write " + file.string()});
}

std::shared_ptr<const Texture> DesktopGraphics::openTexture(const FileRef& file) {
    if (file.folder != Folder::Resources) {
        return PictureFile::open(sandbox_, file);
    }
    // Whatever the first opening returns is kept and handed out again for the same name, so a
    // resource is opened once.
    const auto [resource, isNew] = resources_.try_emplace(file.name);
    if (isNew) {
        resource->second = PictureFile::open(sandbox_, file);
    }
    return resource->second;
}

float DesktopGraphics::textWidth(const Font& font, std::string_view line) {
    Typeface* const face = faces_.named(font.name);
    // The face measures in ems: a line of 5.5 ems at size 12 is 66 wide. An unknown font gives 0
    // here, but a full em in `lineHeight`, so that lines still keep apart.
    return face != nullptr ? face->widthOf(std::string(line)) * font.size : 0;
}

float DesktopGraphics::lineHeight(const Font& font) {
    const Typeface* const face = faces_.named(font.name);
    return (face != nullptr ? face->lineHeight() : 1) * font.size;
}

bool DesktopGraphics::savePng(const DrawList& list, const Rect& area, const FileRef& target) {
    const float scale = list.pixelsPerPoint;
    // Puts the area's corner at the picture's origin: at scale 2 an area of 100 by 50 at (10, 20)
    // is shifted by (-20, -40) and fills 200 by 100 pixels.
    const Transform toPixels = Transform::from(-area.topLeft() * scale, 0, {scale, scale});
    const auto png = toPng(list, {area, toPixels, TRANSPARENT},
                           {snapped(area.width * scale), snapped(area.height * scale)});
    return png && sandbox_.write(target, *png);
}

Result<std::string> DesktopGraphics::toPng(const DrawList& list, const Painter::View& view, Vec2 pixelSize) {
    // The unseen window stays attached, so later pictures use it again.
    if (!painter_) {
        auto window = Window::openUnseen();
        if (!window) {
            return window.failure();
        }
        attach(std::move(*window));
    }
    std::string png = painter_->capture(list, view, pixelSize).toPng();
    // Empty means that either the capture or the encoding failed.
    if (png.empty()) {
        return Failure{fmt::format("cannot draw the picture: {}", SDL_GetError())};
    }
    return png;
}

} // namespace vorbela::host
