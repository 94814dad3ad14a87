/*
 * Draws one line of text a frame and watches what the painter reports: whether the frame is as
 * sharp as it can be, and how many bytes it holds. Each `drawFrame` ends its frame, so successive
 * calls act as an animation.
 */
#include "host/graphics/TextPainter.h"

#include "host/HostFixture.h"
#include "host/graphics/Window.h"

namespace vorbela::host {
namespace {

struct TextPainterTest : HostFixture {
    /// True when the frame is as sharp as it can be.
    bool drawFrame(const std::string& line, float scale, float opacity = 1) {
        painter.draw({line,
                      {},
                      Transform::from({}, 0, {scale, scale}),
                      WHITE.withAlpha(opacity),
                      {1, BLACK.withAlpha(opacity)}},
                     {}, Blend::Normal);
        return painter.endFrame();
    }

    Window window = std::move(*Window::openUnseen());
    Renderer renderer{window.renderer()};
    Typefaces faces{device.sandbox, host->log()};
    TextPainter painter{renderer, faces};
};

TEST_F(TextPainterTest, AZoomAndAFadeReuseTheirPixelsAndTheTextIsSharpOnceItRests) {
    EXPECT_TRUE(drawFrame("Zoom", 2.4F));
    EXPECT_FALSE(drawFrame("Zoom", 2.45F));
    const std::size_t bytes = painter.bytes();
    for (const float scale : {2.5F, 2.6F, 2.7F, 2.8F}) {
        // The scale changes each time while the opacity climbs from 0.5 to 0.8, and neither may
        // add pixels.
        EXPECT_FALSE(drawFrame("Zoom", scale, scale - 2));
    }
    EXPECT_EQ(painter.bytes(), bytes);
    // The same scale twice in a row means the zoom has come to rest.
    EXPECT_TRUE(drawFrame("Zoom", 2.8F));
}

TEST_F(TextPainterTest, ARunningCounterDoesNotFillTheMemory) {
    // A hundred different lines at scale 8 must stay under 5 MiB together, so pixels of past
    // counts have to be dropped.
    for (int count = 1000; count < 1100; ++count) {
        drawFrame(std::to_string(count), 8);
    }
    EXPECT_LT(painter.bytes(), 5U << 20);
}

} // namespace
} // namespace vorbela::host
