#pragma once

#include <string>

namespace vorbela {

struct FacebookFriend {
    std::string id;
    std::string name;
    std::string firstName;
    std::string lastName;
    /// Empty for a friend without a picture.
    std::string pictureUrl;
    /// The friend has the game.
    bool installed = false;
};

} // namespace vorbela
