#pragma once

#include "managers/spare/Avatar.h"

#include <array>

namespace vorbela {

/// Builds the players' figures from a catalogue. It must outlive them.
class AvatarManager {
public:
    /// As the categories are offered for editing.
    static constexpr std::array CATEGORIES_ORDER{
        AvatarCategory::Head,     AvatarCategory::Hair,   AvatarCategory::Eyes,
        AvatarCategory::Eyebrows, AvatarCategory::Mouth,  AvatarCategory::Nose,
        AvatarCategory::Top,      AvatarCategory::Bottom, AvatarCategory::Shoes};

    AvatarManager(Random& random, AvatarCatalog catalog) : random_(random), catalog_(std::move(catalog)) {}

    /// With a name the figure gets a random outfit; without one it is the basic figure, undressed.
    Avatar& createAvatar(Node& parent, std::optional<std::string> name, Gender gender) const;

    /// Absent when no item of the category fits.
    std::optional<int> getRandomItem(AvatarCategory category, Gender gender) const {
        return catalog_.randomItem(category, gender, random_);
    }

private:
    Random& random_;
    AvatarCatalog catalog_;
};

} // namespace vorbela
