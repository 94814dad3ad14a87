/*
 * Answers litehtml's questions about fonts, widths, pictures and the window, and turns its draw
 * calls into the boxes and runs of a layout. `create_font` hands out the handles by which
 * measuring and drawing later find a face. litehtml counts in whole points, so measures are
 * rounded on their way to it, while the runs keep true widths. For that, `draw_text` remembers
 * where litehtml put the last word and compares the next one with it.
 */
#include "host/web/Typesetter.h"

namespace vorbela::host {
namespace {

constexpr int BOLD_WEIGHT = 600;
/// Shares of a line's height. They are near enough for every face that we ship.
constexpr float ASCENT = 0.8F;
constexpr float X_HEIGHT = 0.45F;
constexpr float UNDERLINE_DEPTH = 0.9F;
constexpr float UNDERLINE_WIDTH = 1;

int whole(float points) {
    return static_cast<int>(std::lround(points));
}

Stroke toStroke(const litehtml::border& border) {
    // The styles none and hidden come first in the enumeration. They get width 0 whatever width
    // the border states.
    const bool drawn = border.style > litehtml::border_style_hidden;
    return {drawn ? static_cast<float>(border.width) : 0, toColor(border.color)};
}

} // namespace

Rect toRect(const litehtml::position& place) {
    return {static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(place.width),
            static_cast<float>(place.height)};
}

Color toColor(const litehtml::web_color& color) {
    // Packs the channels as 0xRRGGBB: 58, 82 and 214 give 0x3A52D6. Alpha goes from 0..255 to
    // 0..1.
    return Color::hex(static_cast<std::uint32_t>(color.red << 16 | color.green << 8 | color.blue),
                      static_cast<float>(color.alpha) / 255);
}

Typesetter::Handle Typesetter::create_font(const char* family, int size, int weight, litehtml::font_style,
                                           unsigned decoration, litehtml::font_metrics* metrics) {
    Font font{family, static_cast<float>(size)};
    // A family counts as known if its font file is among the resources, and then the weight plays
    // no part. For others the weight picks the system face: 400 gives the regular one, 700 the
    // bold.
    if (font.name == SYSTEM_FONT || !sandbox_.exists({"fonts/" + font.name + ".ttf"})) {
        font.name = weight >= BOLD_WEIGHT ? SYSTEM_FONT_BOLD : SYSTEM_FONT;
    }
    const float height = graphics_.lineHeight(font);
    metrics->height = whole(height);
    metrics->ascent = whole(height * ASCENT);
    // Taken as the rest, so that both parts add up to the height. A line of 23.4 gives 23, 19 and
    // 4, where rounding 4.68 by itself would give 5 and a sum of 24.
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = whole(height * X_HEIGHT);
    faces_.push_back({std::move(font), (decoration & litehtml::font_decoration_underline) != 0});
    return faces_.size() - 1;
}

int Typesetter::text_width(const char* text, Handle font) {
    return whole(graphics_.textWidth(fontOf(font), text));
}

void Typesetter::get_image_size(const char* source, const char*, litehtml::size& size) {
    // If the picture does not open, the size stays as litehtml passed it.
    if (const auto texture = graphics_.openTexture({source})) {
        size.width = whole(texture->size().x);
        size.height = whole(texture->size().y);
    }
}

void Typesetter::import_css(std::string& text, const std::string& url, std::string&) {
    // A style sheet that cannot be read counts as an empty one, and the page is set without it.
    text = sandbox_.read({url}).value_or("");
}

void Typesetter::get_client_rect(litehtml::position& client) const {
    client = {0, 0, whole(window_.x), whole(window_.y)};
}

void Typesetter::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = whole(window_.x);
    media.height = media.device_height = whole(window_.y);
}

// litehtml rounds each word to whole points, which would space them unevenly. So only the first word of a
// line stands where it says, and the others follow at their true widths.
void Typesetter::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                           const litehtml::position& place) {
    const Rect word = toRect(place);
    const Face& face = faces_[font];
    // A word follows if it starts exactly where the last one ended and its middle lies within that
    // one's height, so a smaller word on the same line still counts. The exact comparison works
    // because both edges come from whole numbers.
    const bool follows = lastWord_ && lastWord_->right() == word.x && word.center().y > lastWord_->y &&
                         word.center().y < lastWord_->bottom();
    // Keeps litehtml's own place, not the corrected one, since the next word is compared in the
    // same terms.
    lastWord_ = word;

    // `pen` is asked only after an earlier word, so there is a run to measure. If litehtml ends a
    // word at 31 but its true width from 0 is 30.6, the next starts at 30.6.
    const PageLayout::Run run{text, {follows ? pen() : word.x, word.y}, face.font, toColor(color)};
    if (follows && layout_.runs.back().font == run.font && layout_.runs.back().color == run.color) {
        layout_.runs.back().words += run.words;
    } else {
        layout_.runs.push_back(run);
    }
    if (face.underlined) {
        // Comes after the run is stored, so that `pen` now gives the end of this word. Under a
        // word 20 high the line lies 18 below its top.
        const Vec2 start = run.topLeft + Vec2{0, word.height * UNDERLINE_DEPTH};
        layout_.boxes.push_back({Rect::at(start, {pen() - start.x, UNDERLINE_WIDTH}), run.color});
    }
}

// Needs at least one run.
float Typesetter::pen() const {
    const PageLayout::Run& last = layout_.runs.back();
    return last.topLeft.x + graphics_.textWidth(last.font, last.words);
}

void Typesetter::draw_list_marker(Handle, const litehtml::list_marker& marker) {
    const Rect dot = toRect(marker.pos);
    layout_.boxes.push_back({dot, toColor(marker.color), dot.width / 2});
}

void Typesetter::draw_background(Handle, const litehtml::background_paint& paint) {
    const Color color = toColor(paint.color);
    if (paint.is_root) {
        // The ground has nothing behind it, so a translucent colour is blended over white and
        // comes out opaque.
        layout_.ground = WHITE.mixed(color.withAlpha(1), color.a);
        layout_.groundPicture = paint.image;
        return;
    }
    if (color.a > 0) {
        layout_.boxes.push_back(
            {toRect(paint.clip_box), color, static_cast<float>(paint.border_radius.top_left_x)});
    }
    // Pushed after the colour, so that the picture lies over it.
    if (!paint.image.empty()) {
        const Rect area =
            toRect({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});
        layout_.boxes.push_back({.area = area, .picture = paint.image});
    }
}

void Typesetter::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place,
                              bool) {
    const Rect box = toRect(place);
    const Stroke top = toStroke(borders.top);
    const Stroke bottom = toStroke(borders.bottom);
    const Stroke left = toStroke(borders.left);
    const Stroke right = toStroke(borders.right);
    if (top == bottom && top == left && top == right) {
        // The stroke is centred on its outline, so box and radius shrink by half its width. A
        // border of 4 with radius 10 around 100x50 becomes an outline of 96x46 with radius 8.
        const float radius = std::max(static_cast<float>(borders.radius.top_left_x) - top.width / 2, 0.F);
        layout_.boxes.push_back({.area = box.grown(-top.width / 2), .radius = radius, .border = top});
        return;
    }
    // Uneven borders become filled bars inside the box, with square corners. A side of width 0
    // gives an empty area and is skipped.
    for (const PageLayout::Box& side :
         {PageLayout::Box{{box.x, box.y, box.width, top.width}, top.color},
          PageLayout::Box{{box.x, box.bottom() - bottom.width, box.width, bottom.width}, bottom.color},
          PageLayout::Box{{box.x, box.y, left.width, box.height}, left.color},
          PageLayout::Box{{box.right() - right.width, box.y, right.width, box.height}, right.color}}) {
        if (!side.area.empty()) {
            layout_.boxes.push_back(side);
        }
    }
}

} // namespace vorbela::host
