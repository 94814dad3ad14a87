#pragma once

#include "ui/Kit.h"

namespace vorbela {

/// The tag of the transitions of the wheel and its tokens.
inline constexpr const char* WHEEL_TAG = "tvl";

/// The mascot, which unfolds to show a prize. It starts closed.
class MascotToken : public Group {
public:
    /// The value of a token with a title zooms in whenever it changes.
    MascotToken(Runtime& runtime, Kit kit, std::optional<std::string_view> title, std::string value,
                float yOffset = 0);

    /// Grows, sinks by the offset and unfolds. `onOpened` comes as the unfolding starts.
    void showAnimated(std::string value, std::function<void()> onOpened);
    void showClosed();
    void showOpened();
    /// A token without a title ignores that one.
    void update(std::string_view title, std::string value);

private:
    void addTitle(std::string_view title);

    float yOffset_;
    Sprite& sprite_;
    std::vector<Text*> titles_;
    FXText& label_;
};

/// An opened token that shows whose pot it is, and how much.
class PrizePotBox : public MascotToken {
public:
    PrizePotBox(Runtime& runtime, Kit kit, std::string_view title, std::string value)
        : MascotToken(runtime, kit, title, std::move(value)) {
        showOpened();
    }
};

} // namespace vorbela
