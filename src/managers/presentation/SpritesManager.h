#pragma once

#include "platform/display/Sprite.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Checkbox.h"

#include <map>

namespace vorbela {

class SoundManager;

/// Where an image goes.
struct Placement {
    Vec2 at;
    /// Absent: the frame's own.
    std::optional<Vec2> size;
    /// The reference point: which point of the image lies at `at`.
    Vec2 anchor = anchors::CENTER;
};

struct ImageButtonOptions {
    std::string_view sheet = "gui";
    std::string frame;
    /// Shown while held. When it is `frame` itself, the button is tinted instead.
    std::string overFrame;
    Vec2 at;
    std::optional<Vec2> size;
    std::string label;
    TextStyle labelStyle;
    Vec2 labelOffset;
    std::optional<Color> pressedLabelColor;
    /// Follows the click.
    std::function<void()> onRelease;
};

/// The image sheets under their short keys, each loaded on first use, and the things that are made of their
/// frames. A frame that does not exist is reported by its name and draws nothing.
class SpritesManager {
public:
    static constexpr Color HELD_TINT{0.4F, 0.6F, 1};

    SpritesManager(Runtime& runtime, const Sandbox& sandbox, SoundManager& sound);

    /// Adds "sprites/FILENAME" under a key. A key that is taken gains its frames as further names.
    void registerSheet(const std::string& key, std::string filename);
    /// Null for a key that is not registered.
    std::shared_ptr<const ImageSheet> loadSheet(std::string_view key);
    void unloadSheet(std::string_view key);

    Picture picture(std::string_view key, std::string_view frame);

    Image& newImageRect(Node& parent, std::string_view key, std::string_view frame,
                        const Placement& place = {});
    /// A rectangle filled with the frame.
    Image& newPatternRect(Node& parent, std::string_view key, std::string_view frame, Vec2 at,
                          std::optional<Vec2> size = {}) {
        return newImageRect(parent, key, frame, {at, size});
    }
    /// A size scales the sprite, so that it lasts from frame to frame.
    Sprite& newSprite(Node& parent, std::string_view key, const Sequence& sequence,
                      const Placement& place = {});
    Sprite& newSpriteRect(Node& parent, std::string_view key, const Sequence& sequence, Vec2 size, Vec2 at,
                          Vec2 anchor = anchors::CENTER) {
        return newSprite(parent, key, sequence, {at, size, anchor});
    }
    Button& newButton(Node& parent, ImageButtonOptions options);
    static Checkbox& newSwitch(Node& parent, bool on, Vec2 topLeft, std::function<void(bool)> onPress);

private:
    struct Entry {
        std::string filename;
        std::shared_ptr<const ImageSheet> sheet;
    };

    const std::shared_ptr<const ImageSheet>& load(Entry& entry);

    Runtime& runtime_;
    const Sandbox& sandbox_;
    SoundManager& sound_;
    std::multimap<std::string, Entry, std::less<>> sheets_;
};

/// Shows the position of the sprite's sequence that the named frame has in its sheet.
void setFrameName(Sprite& sprite, std::string_view name);

} // namespace vorbela
