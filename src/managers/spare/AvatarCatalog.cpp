/*
 * Looks up avatar items, palettes and picture files by category. Item numbers pass through find,
 * which turns the 1-based number into a vector position, and randomItem returns a number of the
 * same kind. Colours take two steps, from category to palette name and from there to the list.
 */
#include "managers/spare/AvatarCatalog.h"

#include <fmt/format.h>

#include <array>

namespace vorbela {

std::string_view nameOf(AvatarCategory category) {
    // Indexed by the enum's value, so the order must stay that of AvatarCategory: Eyes is 3 and
    // gives "eyes".
    constexpr std::array NAMES{"body",  "head", "hair", "eyes",   "eyebrows",
                               "mouth", "nose", "top",  "bottom", "shoes"};
    return NAMES[static_cast<std::size_t>(category)];
}

std::optional<std::string_view> paletteOf(AvatarCategory category) {
    using enum AvatarCategory;
    switch (category) {
    case Head: return "skin";
    case Mouth: return "mouth";
    case Eyes: return "eyes";
    case Eyebrows:
    case Hair: return "hair";
    case Top:
    case Bottom:
    case Shoes: return "general";
    default: return std::nullopt;
    }
}

const AvatarItem* AvatarCatalog::find(AvatarCategory category, int index) const {
    const auto entry = items.find(category);
    // With three items, 3 reads position 2, while 0 and 4 give null.
    if (entry == items.end() || index < 1 || index > std::ssize(entry->second)) {
        return nullptr;
    }
    return &entry->second[index - 1];
}

std::optional<int> AvatarCatalog::randomItem(AvatarCategory category, Gender gender, Random& random) const {
    std::vector<int> fitting;
    // Counts up until find returns null, so an unlisted category leaves the list empty.
    for (int index = 1; const AvatarItem* item = find(category, index); ++index) {
        if (item->gender.value_or(gender) == gender) {
            fitting.push_back(index);
        }
    }
    if (fitting.empty()) {
        return std::nullopt;
    }
    return fitting[random.between(1, static_cast<int>(fitting.size())) - 1];
}

std::vector<std::string> AvatarCatalog::colorsOf(AvatarCategory category) const {
    const auto name = paletteOf(category);
    // A category without a palette and a palette that is not listed both end here as end().
    const auto palette = name ? palettes.find(*name) : palettes.end();
    return palette != palettes.end() ? palette->second : std::vector<std::string>();
}

FileRef AvatarCatalog::picture(std::string_view layer, std::string_view suffix) const {
    return {fmt::format("catalog/{}_{}.png", layer, suffix), folder};
}

} // namespace vorbela
