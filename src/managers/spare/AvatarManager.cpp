/*
 * Adds a figure to the parent node and either randomizes it or puts on the fixed items of a table.
 */
#include "managers/spare/AvatarManager.h"

namespace vorbela {
namespace {

using enum AvatarCategory;

struct BasicItem {
    AvatarCategory category;
    int male;
    int female;
};

// Item numbers count from 1, as in the catalogue: a female figure gets hair 10, a male one hair 1.
constexpr BasicItem BASIC_AVATAR[] = {
    {Body, 1, 2}, {Head, 1, 1}, {Hair, 1, 10}, {Eyes, 2, 1}, {Eyebrows, 1, 1}, {Mouth, 1, 9}, {Nose, 1, 1},
};

} // namespace

Avatar& AvatarManager::createAvatar(Node& parent, std::optional<std::string> name, Gender gender) const {
    auto& avatar = parent.add<Avatar>(catalog_, std::move(name), gender);
    // The argument has been moved from, so the test reads the figure's own name.
    if (avatar.name) {
        avatar.randomize();
        return avatar;
    }
    for (const auto& [category, male, female] : BASIC_AVATAR) {
        if (avatar.addItem(category, gender == Gender::Male ? male : female)) {
            avatar.tintFromPalette(category, Avatar::Pick::First);
        }
    }
    return avatar;
}

} // namespace vorbela
