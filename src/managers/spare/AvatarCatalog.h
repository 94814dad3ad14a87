#pragma once

#include "platform/core/Random.h"
#include "platform/data/Sandbox.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorbela {

enum class Gender { Male, Female };

/// In the order in which a figure is dressed. The eyebrows follow the hair and the mouth the head, so that
/// each keeps a colour of its own.
enum class AvatarCategory { Body, Head, Hair, Eyes, Eyebrows, Mouth, Nose, Top, Bottom, Shoes };

/// As in the names of its pictures and of its layer.
std::string_view nameOf(AvatarCategory category);
/// The name of the palette that colours it. The body and the nose have none.
std::optional<std::string_view> paletteOf(AvatarCategory category);

struct AvatarItem {
    /// What the names of its two pictures end in.
    std::optional<std::string> front;
    std::optional<std::string> back;
    /// Absent: it fits both.
    std::optional<Gender> gender;
};

/// Lists of colours of the form "#RRGGBB", under the names that `paletteOf` gives.
using AvatarPalettes = std::map<std::string, std::vector<std::string>, std::less<>>;

/// What figures are made of. The game has none: whoever builds avatars brings one. Items count from 1.
struct AvatarCatalog {
    std::map<AvatarCategory, std::vector<AvatarItem>> items;
    AvatarPalettes palettes;
    /// Where "catalog/" lies.
    Folder folder = Folder::Resources;

    /// Null when there is no such item.
    const AvatarItem* find(AvatarCategory category, int index) const;
    /// Absent when no item fits.
    std::optional<int> randomItem(AvatarCategory category, Gender gender, Random& random) const;
    /// Empty for a category without a palette.
    std::vector<std::string> colorsOf(AvatarCategory category) const;
    FileRef picture(std::string_view layer, std::string_view suffix) const;
};

} // namespace vorbela
