#include "ui/spare/FpsMeter.h"

#include "platform/device/Graphics.h"
#include "platform/display/Shapes.h"
#include "ui/spare/Rgba.h"

#include <fmt/format.h>

#include <utility>

namespace vorbela {
namespace {

constexpr float BAR_HEIGHT = 16;
constexpr Rgba BAR_COLOR{0, 0, 0, 127};
constexpr float TEXT_LEFT = 10;
constexpr std::size_t KILOBYTE = 1024;

/// Cut to two decimals.
double inMillions(std::size_t bytes) {
    const std::size_t hundredths = bytes / 10'000;
    return static_cast<double>(hundredths) / 100;
}

} // namespace

FpsMeter::FpsMeter(Runtime& runtime, const System& system)
    : Group(runtime),
      system_(system),
      rectangle_(add<Rectangle>(Vec2{}, BAR_COLOR.toColor())),
      text_(add<Text>("000.000 00.00 00", TextStyle{.font = SYSTEM_FONT_BOLD, .size = 12})),
      lastUpdate_(runtime.now()) {
    rectangle_.anchor = anchors::TOP_LEFT;
    text_.anchor = anchors::TOP_LEFT;
    followScreen([this](const Rect& visible) {
        rectangle_.position = visible.topLeft();
        rectangle_.size = {visible.width, BAR_HEIGHT};
        text_.position = {TEXT_LEFT, visible.y};
    });
    rectangle_.onTap = [this] { setLabel("ORA"); };
}

void FpsMeter::setLabel(std::string_view label) {
    display(fmt::format("{} -> {}", label, static_cast<double>(system_.memoryInUse()) / KILOBYTE));
    runtime().log().print(text());
}

void FpsMeter::updateMeter() {
    const Duration now = runtime().now();
    const Duration elapsed = now - std::exchange(lastUpdate_, now);
    display(fmt::format("FPS: {} TexMem: {} MemUsage: {}", elapsed > 0s ? 1s / elapsed : 0,
                        inMillions(runtime().graphics().textureMemory()), system_.memoryInUse() / KILOBYTE));
}

void FpsMeter::display(std::string_view line) {
    text_.setText(line);
    toFront();
}

} // namespace vorbela
