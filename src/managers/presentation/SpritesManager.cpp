/*
 * Hands out pictures, sprites and buttons cut from image sheets that are loaded when first asked
 * for. Sheets are registered under a key with a file name, and load reads the descriptor and the
 * image and keeps the result in the entry. The factory methods look frames up by name and add the
 * finished node to the parent, which they return by reference.
 */
#include "managers/presentation/SpritesManager.h"

#include "managers/presentation/SheetDescriptor.h"
#include "managers/presentation/SoundManager.h"

#include <fmt/core.h>

namespace vorbela {
namespace {

/// A pressed key sinks onto its lip, and its label with it.
constexpr float LABEL_SINK = 3;
/// A key that is stretched keeps its round corners.
constexpr Border KEY_CORNERS{{14, 14}};

} // namespace

SpritesManager::SpritesManager(Runtime& runtime, const Sandbox& sandbox, SoundManager& sound)
    : runtime_(runtime), sandbox_(sandbox), sound_(sound) {
    // The key "gui" stands for the file name "gui_sheet", and so for sprites/gui_sheet.json and
    // sprites/gui_sheet.png.
    for (const std::string key :
         {"gui", "gui1", "gui2", "game", "popups", "fake", "tarvolino", "tarvolinaro"}) {
        registerSheet(key, key + "_sheet");
    }
}

void SpritesManager::registerSheet(const std::string& key, std::string filename) {
    sheets_.emplace(key, Entry{std::move(filename)});
}

std::shared_ptr<const ImageSheet> SpritesManager::loadSheet(std::string_view key) {
    // Only the first entry under the key is loaded, unlike in picture, which looks through them in
    // turn. An unknown key gives null.
    const auto [entry, end] = sheets_.equal_range(key);
    return entry != end ? load(entry->second) : nullptr;
}

void SpritesManager::unloadSheet(std::string_view key) {
    for (auto [entry, end] = sheets_.equal_range(key); entry != end; ++entry) {
        // Only the entry's own share is dropped: a picture that still holds the sheet keeps it
        // alive. The next request loads it afresh.
        entry->second.sheet.reset();
    }
}

Picture SpritesManager::picture(std::string_view key, std::string_view frame) {
    for (auto [entry, end] = sheets_.equal_range(key); entry != end; ++entry) {
        // Sheets are loaded one by one until the frame turns up, so those after the match are not
        // touched. One that fails to load is passed over.
        const auto& sheet = load(entry->second);
        if (const auto index = sheet ? sheet->indexOf(frame) : std::nullopt) {
            return {sheet, *index};
        }
    }
    runtime_.log().warn(fmt::format("missing frame: \"{}\" of sheet \"{}\"", frame, key));
    // An unknown frame costs a warning and an empty picture, so the caller still gets its node.
    return {};
}

Image& SpritesManager::newImageRect(Node& parent, std::string_view key, std::string_view frame,
                                    const Placement& place) {
    auto& image = parent.addAt<Image>(place.at, picture(key, frame), place.size);
    image.anchor = place.anchor;
    return image;
}

Sprite& SpritesManager::newSprite(Node& parent, std::string_view key, const Sequence& sequence,
                                  const Placement& place) {
    auto& sprite = parent.addAt<Sprite>(place.at, loadSheet(key), sequence);
    sprite.anchor = place.anchor;
    // A sprite is sized by scaling: a frame 50 wide that is placed at 100 gets a scale of 2.
    // Without a picture there is no size to divide by.
    if (place.size && sprite.picture) {
        sprite.scale = *place.size / sprite.size;
    }
    return sprite;
}

Button& SpritesManager::newButton(Node& parent, ImageButtonOptions options) {
    // How a held button looks follows from overFrame: the same name as frame tints it, another
    // name swaps the picture and sinks the label, and an empty one beside a named frame does
    // neither.
    const bool tints = options.overFrame == options.frame;
    const bool sinks = !tints && !options.overFrame.empty();
    const auto clickAndAct = [this, action = std::move(options.onRelease)] {
        // The click comes before the action, so a button that turns the sounds off is still heard
        // itself.
        sound_.playSoundEffect(EVENT_BTNCLICK);
        if (action) {
            action();
        }
    };
    return parent.addAt<Button>(options.at,
                                ButtonOptions{
                                    .normal = picture(options.sheet, options.frame),
                                    .pressed = sinks ? picture(options.sheet, options.overFrame) : Picture(),
                                    .size = options.size,
                                    .border = KEY_CORNERS,
                                    .label = std::move(options.label),
                                    .labelStyle = std::move(options.labelStyle),
                                    .labelOffset = options.labelOffset,
                                    .pressedLabelColor = options.pressedLabelColor,
                                    .labelSink = sinks ? LABEL_SINK : 0,
                                    .pressedTint = tints ? std::optional(HELD_TINT) : std::nullopt,
                                    .onRelease = clickAndAct,
                                });
}

Checkbox& SpritesManager::newSwitch(Node& parent, bool on, Vec2 topLeft, std::function<void(bool)> onPress) {
    auto& checkbox = parent.addAt<Checkbox>(topLeft, on, std::move(onPress));
    checkbox.anchor = anchors::TOP_LEFT;
    return checkbox;
}

const std::shared_ptr<const ImageSheet>& SpritesManager::load(Entry& entry) {
    // A failed load leaves the entry empty, so the next request tries again, and warns again if
    // the descriptor is still missing.
    if (!entry.sheet) {
        const std::string stem = "sprites/" + entry.filename;
        // A file that cannot be read counts as empty text, which parse refuses, so missing and
        // damaged descriptors end in the same warning.
        if (auto descriptor = SheetDescriptor::parse(sandbox_.read({stem + ".json"}).value_or(""))) {
            entry.sheet = ImageSheet::load(runtime_, {stem + ".png"}, std::move(descriptor->frames),
                                           descriptor->contentSize);
        } else {
            runtime_.log().warn("missing sheet: " + stem + ".json");
        }
    }
    return entry.sheet;
}

void setFrameName(Sprite& sprite, std::string_view name) {
    if (const auto index = sprite.picture.sheet ? sprite.picture.sheet->indexOf(name) : std::nullopt) {
        // Indexes count from 0 and setFrame from 1, so the first frame of the sheet is
        // setFrame(1). An unknown name leaves the sprite on the frame it shows.
        sprite.setFrame(static_cast<int>(*index) + 1);
    }
}

} // namespace vorbela
