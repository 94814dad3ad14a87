/*
 * Declares the container through which litehtml measures and draws one page, and the conversions
 * from its rectangles and colours. The faces it creates stay in a list for as long as it lives, so
 * that handles remain good from measuring through drawing to the reading of the controls. The
 * callbacks for loading, clicks, clipping and the like do nothing, since the output is a list of
 * plain values.
 */
#pragma once

#include "host/web/PageLayout.h"
#include "platform/data/Sandbox.h"
#include "platform/device/Graphics.h"

#include <litehtml/litehtml.h>

namespace vorbela::host {

Rect toRect(const litehtml::position& place);
Color toColor(const litehtml::web_color& color);

/// Measures text and pictures for litehtml, and writes what it draws into a `PageLayout`.
class Typesetter final : public litehtml::document_container {
public:
    using Handle = litehtml::uint_ptr;

    // The layout, graphics and sandbox are held by reference and must outlive this object.
    Typesetter(PageLayout& layout, Vec2 window, Graphics& graphics, const Sandbox& sandbox)
        : layout_(layout), window_(window), graphics_(graphics), sandbox_(sandbox) {}

    // The handle must come from `create_font`, as it is not checked. The next `create_font` may
    // move the list, so the reference should not be kept across one.
    const Font& fontOf(Handle font) const { return faces_[font].font; }

    Handle create_font(const char* family, int size, int weight, litehtml::font_style, unsigned decoration,
                       litehtml::font_metrics* metrics) override;
    int text_width(const char* text, Handle font) override;
    void get_image_size(const char* source, const char*, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& url, std::string&) override;
    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    // A point is 1/72 inch and a CSS pixel 1/96. The division drops the fraction: 12 gives 16, and
    // 10 gives 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return static_cast<int>(Font().size); }
    // `create_font` tests for this name before it looks for a font file, and may still swap it for
    // the bold face.
    const char* get_default_font_name() const override { return SYSTEM_FONT; }

    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& place) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void draw_background(Handle, const litehtml::background_paint& paint) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place,
                      bool) override;

    // A page that is set once and then worked through display objects has no use for these.
    void delete_font(Handle) override {}
    // Nothing is loaded ahead. `get_image_size` opens a texture when the size is needed, and the
    // layout carries only the picture's name.
    void load_image(const char*, const char*, bool) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null tells litehtml to make its own element for the tag.
        return nullptr;
    }

private:
    // litehtml gives the decoration only when it creates a font, so it is kept here until
    // `draw_text` needs it.
    struct Face {
        Font font;
        bool underlined = false;
    };

    /// Where the last run ends.
    float pen() const;

    PageLayout& layout_;
    Vec2 window_;
    Graphics& graphics_;
    const Sandbox& sandbox_;
    /// By handle. To litehtml 0 means no font, so that place is taken.
    std::vector<Face> faces_{Face()};
    /// Where litehtml has put the last word.
    std::optional<Rect> lastWord_;
};

} // namespace vorbela::host
