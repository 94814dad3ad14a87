/*
 * Stands in for the device while tests run: it notes the files it is asked for, and calls back
 * only when a test answers a request or presses a button. Textures carry no picture, only a size
 * taken from the PNG header. Replies and button presses take their entry out of its container
 * before calling back, because the callback may add a new one.
 */
#include "support/Fakes.h"

#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace vorbela {

std::shared_ptr<const Texture> FakeGraphics::blankTexture(Vec2 size) {
    struct Blank final : Texture {
        explicit Blank(Vec2 extent) : extent(extent) {}
        Vec2 size() const override { return extent; }
        Vec2 extent;
    };
    return std::make_shared<Blank>(size);
}

std::shared_ptr<const Texture> FakeGraphics::openTexture(const FileRef& file) {
    opened.push_back(file.name);
    std::array<char, 24> header{};
    std::ifstream(sandbox_.pathOf(file).value_or(""), std::ios::binary).read(header.data(), header.size());
    // A file that cannot be read leaves the header all zero and ends here too.
    if (std::string_view(&header[1], 3) != "PNG") {
        return nullptr;
    }
    // Gives the low 16 bits of a big-endian size: bytes 1 and 44 make 1 * 256 + 44 = 300.
    const auto side = [&header](std::size_t at) {
        return static_cast<float>(static_cast<unsigned char>(header[at]) << 8 |
                                  static_cast<unsigned char>(header[at + 1]));
    };
    return blankTexture({side(18), side(22)});
}

float FakeGraphics::textWidth(const Font& font, std::string_view line) {
    return static_cast<float>(utf8::length(line)) * font.size / 2;
}

std::optional<Audio::Sound> FakeAudio::loadSound(const std::string& file) {
    files_.push_back(file);
    return static_cast<Sound>(files_.size() - 1);
}

HttpRequest FakeNetwork::end(const HttpResponse& response) {
    if (pending.empty()) {
        ADD_FAILURE() << "no request is waiting";
        return {};
    }
    const Exchange exchange = std::move(pending.front());
    pending.pop_front();
    exchange.onReply(response);
    return exchange.request;
}

std::optional<Alert> FakeDialogs::top() {
    std::erase_if(stack_, [](const auto& entry) { return entry.second.abandoned(); });
    return stack_.empty() ? std::nullopt : std::optional(stack_.back().first);
}

void FakeDialogs::press(std::string_view label) {
    // `top` has dropped the abandoned alerts, so `stack_.back()` below is the alert that these
    // buttons belong to.
    const auto buttons = top().value_or(Alert{}).buttons;
    const auto button = std::ranges::find(buttons, label);
    ASSERT_NE(button, buttons.end()) << "no alert offers " << label;
    const auto onButton = std::move(stack_.back().second);
    stack_.pop_back();
    onButton(static_cast<int>(button - buttons.begin()));
}

} // namespace vorbela
