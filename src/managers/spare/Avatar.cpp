/*
 * Composes a figure from a fixed stack of named layers, into which items put a front picture, a
 * back picture or both. addItem clears the category, adds the pictures, hides the underwear
 * beneath and then colours the result; removeItem undoes the pictures but keeps the colour.
 * Colours are recorded per category in tints_, so they can be applied again to the next item. save
 * writes the whole figure first and cuts the face out of that file.
 */
#include "managers/spare/Avatar.h"

#include "platform/display/Image.h"
#include "utilities/utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ranges>

namespace vorbela {
namespace {

using enum AvatarCategory;

/// From the bottom up.
constexpr std::array LAYERS{"hairback", "bodyback",  "body",  "bottom",   "bottomback", "topback",
                            "top",      "shoesback", "shoes", "head",     "mouthback",  "mouth",
                            "nose",     "eyesback",  "eyes",  "eyebrows", "hair"};
// A first tint for head and body pictures, in place until tint gives them a colour.
constexpr Color BASE_SKIN = Color::hex(0x543206);
constexpr Rect FACE{10, 30, 186, 186};

std::string backLayerOf(AvatarCategory category) {
    return fmt::format("{}back", nameOf(category));
}

bool isPlainFileName(std::string_view name) {
    // The character is taken as unsigned so that bytes above 127, as in accented UTF-8 letters,
    // are not negative and mistaken for control characters. "Zoë" passes, while "a/b" and an empty
    // name do not.
    return !name.empty() &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
}

} // namespace

Avatar::Avatar(Runtime& runtime, const AvatarCatalog& catalog, std::optional<std::string> name, Gender gender)
    : Group(runtime), name(std::move(name)), gender(gender), catalog_(catalog) {
    // The map's keys are views of the literals in LAYERS, which live as long as the program. The
    // groups are added in the array's order, so reordering it changes the stacking.
    for (const char* layerName : LAYERS) {
        layers_[layerName] = &add<Group>();
    }
    nude_ = &add<Group>();
    nude_->visible = !this->name;
    // coverUnderwear finds these pictures by position: picture "1" is child 0, which a bottom
    // hides, and picture "2" is child 1, which a top hides.
    nude_->add<Image>(catalog.picture("nude", "1"), PICTURE_SIZE);
    if (gender == Gender::Female) {
        nude_->add<Image>(catalog.picture("nude", "2"), PICTURE_SIZE);
    }
}

Node* Avatar::layer(std::string_view layerName) const {
    const auto entry = layers_.find(layerName);
    return entry != layers_.end() ? entry->second : nullptr;
}

bool Avatar::addItem(AvatarCategory category, int index) {
    const AvatarItem* item = catalog_.find(category, index);
    if (!item) {
        return false;
    }
    // This must come before items_ is set, because removeItem erases the category's entry.
    removeItem(category);
    items_[category] = index;
    if (item->front) {
        addPicture(category, std::string(nameOf(category)), *item->front);
    }
    if (item->back) {
        addPicture(category, backLayerOf(category), *item->back);
    }
    coverUnderwear(category, true);

    // New pictures start with a default tint, so a recorded colour has to be painted again. A body
    // added after the head was tinted thus takes the head's colour, and the palette's first colour
    // serves a category never tinted before.
    if (const auto recorded = tints_.find(category); recorded != tints_.end()) {
        tint(category, recorded->second);
    } else {
        tintFromPalette(category, Pick::First);
    }
    return true;
}

void Avatar::removeItem(AvatarCategory category) {
    items_.erase(category);
    // Unlike the back layer, the front one is used without a null check: each category passed here
    // needs an entry of its name in LAYERS.
    layer(nameOf(category))->removeChildren();
    if (Node* back = layer(backLayerOf(category))) {
        back->removeChildren();
    }
    coverUnderwear(category, false);
}

void Avatar::tint(AvatarCategory category, Color color) {
    // Recorded even when the category wears nothing, so that an item added later gets the colour.
    tints_[category] = color;
    paintLayer(nameOf(category), color);
    // Just these two have their back layer painted as well; the back pictures of other categories
    // keep the tint that addPicture gave them.
    if (category == Body || category == Hair) {
        paintLayer(backLayerOf(category), color);
    }
    if (category == Head) {
        // The recursion ends after one step, since none of these three passes its colour on.
        // Tinting the head therefore records four colours and paints the far side of the body too.
        for (const AvatarCategory skin : {Body, Nose, Mouth}) {
            tint(skin, color);
        }
    } else if (category == Hair) {
        tint(Eyebrows, color);
    }
}

void Avatar::tintFromPalette(AvatarCategory category, Pick pick) {
    const auto colors = catalog_.colorsOf(category);
    if (colors.empty()) {
        return;
    }
    const int last = static_cast<int>(colors.size()) - 1;
    const std::string& hex = colors[pick == Pick::Any ? runtime().random().between(0, last) : 0];
    // An unreadable entry leaves the present colour as it was and is merely logged.
    if (const auto color = utils::convertHexToRGB(hex)) {
        tint(category, *color);
    } else {
        runtime().log().warn(fmt::format("not a colour: \"{}\"", hex));
    }
}

void Avatar::randomize() {
    // The loop runs over the catalogue's categories, not over items_, which removeItem and addItem
    // change along the way.
    for (const AvatarCategory category : catalog_.items | std::views::keys) {
        removeItem(category);
        if (const auto index = catalog_.randomItem(category, gender, runtime().random())) {
            addItem(category, *index);
            // addItem has already applied the recorded or first colour; this replaces it. Without
            // a palette, the colour from addItem stays.
            tintFromPalette(category, Pick::Any);
        }
    }
}

bool Avatar::isComplete() const {
    // The front layers' pictures are counted, not the entries of items_, so an item with a back
    // picture alone does not make the figure complete.
    return std::ranges::none_of(std::array{Top, Bottom, Shoes}, [this](AvatarCategory category) {
        return layer(nameOf(category))->children().empty();
    });
}

bool Avatar::save(bool asMain) const {
    // A figure without a name yields an empty base, which isPlainFileName refuses, so it can be
    // saved only as the main one.
    const std::string base = asMain ? "avatar" : name.value_or("");
    const FileRef figure{base + ".png", Folder::Documents};
    if (!isPlainFileName(base) || !savePng(figure)) {
        return false;
    }
    // The face is cut from the file just written, so the figure has to be saved first. If this
    // step fails, the result is false but the full picture remains in the folder.
    const auto sheet = ImageSheet::load(runtime(), figure, {{"face", FACE}}, PICTURE_SIZE);
    return sheet && Image(runtime(), Picture{sheet}).savePng({base + "_face.png", Folder::Documents});
}

void Avatar::addPicture(AvatarCategory category, const std::string& layerName, const std::string& suffix) {
    if (Node* target = layer(layerName)) {
        auto& image = target->add<Image>(catalog_.picture(layerName, suffix), PICTURE_SIZE);
        image.tint = category == Head || category == Body ? BASE_SKIN : WHITE;
    }
}

void Avatar::paintLayer(std::string_view layerName, Color color) const {
    for (const auto& image : layer(layerName)->children()) {
        image->tint = color;
    }
}

void Avatar::coverUnderwear(AvatarCategory category, bool covered) {
    // With two pieces, the group is made visible and each piece is switched by itself: a top hides
    // child 1 and leaves child 0 alone. With a single picture, a top changes nothing and a bottom
    // switches the whole group.
    if (gender == Gender::Female && (category == Top || category == Bottom)) {
        nude_->visible = true;
        nude_->children()[category == Top ? 1 : 0]->visible = !covered;
    } else if (category == Bottom) {
        nude_->visible = !covered;
    }
}

} // namespace vorbela
