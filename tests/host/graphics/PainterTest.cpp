/*
 * Hands the painter each frame together with the one before it, and compares what it then shows
 * with the same frame drawn whole by `capture`. The cases form a chain, each list being presented
 * over the last, so their order matters and `before` must name the list presented most recently.
 */
#include "host/graphics/Painter.h"

#include "host/HostFixture.h"
#include "host/graphics/Window.h"

namespace vorbela::host {
namespace {

constexpr Color RED = Color::hex(0xFF0000);
constexpr Color GREEN = Color::hex(0x00FF00);

DrawCommand square(Vec2 corner, float side, Color color, std::optional<Rect> clip = {}) {
    const auto at = [&](Vec2 offset) { return Vertex{corner + offset * side, color}; };
    // Two triangles share the diagonal from the corner to its opposite, and together fill the
    // square.
    return {DrawMesh{{at({0, 0}), at({1, 0}), at({1, 1}), at({0, 0}), at({1, 1}), at({0, 1})}}, Blend::Normal,
            clip};
}

DrawCommand line(const std::string& words, Vec2 place) {
    return {DrawText{words, {.size = 12}, Transform::from(place, 0, {1, 1}), WHITE, {1, BLACK}}};
}

/// The greatest difference between two pictures of one size, in bytes of a channel.
int difference(const Bitmap& one, const Bitmap& other) {
    // Pictures of different sizes count as 255 at once, which also skips the loop and so keeps the
    // index within both. Alpha is not compared.
    int worst = one.width() == other.width() && one.height() == other.height() ? 0 : 255;
    for (std::size_t i = 0; worst < 255 && i < one.pixels().size(); ++i) {
        const SDL_Color a = one.pixels()[i];
        const SDL_Color b = other.pixels()[i];
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    return worst;
}

struct PainterTest : HostFixture {
    // Order counts below: the painter is built from the window and the faces, and the view from
    // `pixels`.
    Window window = std::move(*Window::openUnseen());
    Typefaces faces{device.sandbox, host->log()};
    Painter painter{window.renderer(), faces, host->log()};
    Vec2 pixels = Renderer(window.renderer()).outputSize();
    Painter::View view{.visible = Rect::at({}, pixels)};

    DrawList scene(std::vector<DrawCommand> more) const {
        // The ground is as long as the longer side, so green covers the whole window and a spot
        // left unpainted stands out.
        std::vector<DrawCommand> commands{square({}, std::max(pixels.x, pixels.y), GREEN)};
        commands.insert(commands.end(), more.begin(), more.end());
        return {.commands = commands};
    }
};

// A frame that redraws only where it changed must look like one drawn whole.
TEST_F(PainterTest, AFrameThatChangesLittleLooksAsIfDrawnWhole) {
    const DrawList first = scene({square({4, 4}, 8, RED), line("12:00", {20, 2}), square({2, 30}, 6, RED)});
    // Each list differs from its predecessor in one thing, except the last, which repeats it. The
    // clip leaves 3 x 3 pixels of the square at 2, 30, so the rest must turn green again.
    const struct {
        const char* change;
        DrawList next;
    } changes[] = {
        {"a square moves", scene({square({14, 9}, 8, RED), line("12:00", {20, 2}), square({2, 30}, 6, RED)})},
        {"a text changes", scene({square({14, 9}, 8, RED), line("11:59", {20, 2}), square({2, 30}, 6, RED)})},
        {"a clip narrows", scene({square({14, 9}, 8, RED), line("11:59", {20, 2}),
                                  square({2, 30}, 6, RED, Rect{0, 0, 5, 33})})},
        {"a command goes", scene({square({14, 9}, 8, RED), line("11:59", {20, 2})})},
        {"nothing changes", scene({square({14, 9}, 8, RED), line("11:59", {20, 2})})},
    };
    // The first frame goes straight to the window, and the second fills the canvas.
    painter.present(first, {}, view);
    painter.present(first, first, view);
    const DrawList* before = &first;
    for (const auto& [change, next] : changes) {
        painter.present(next, *before, view);
        // One step of a channel is allowed for rounding.
        EXPECT_LE(difference(painter.shown(), painter.capture(next, view, pixels)), 1) << change;
        before = &next;
    }
}

} // namespace
} // namespace vorbela::host
