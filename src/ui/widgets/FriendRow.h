#pragma once

#include "managers/services/FacebookFriend.h"
#include "platform/device/Network.h"
#include "ui/Kit.h"

namespace vorbela {

/// A friend's picture and name, and the key that challenges them. A placeholder stands in for the picture
/// until it has been downloaded, and stays when that fails.
class FriendRow : public Node {
public:
    FriendRow(Runtime& runtime, Kit kit, Network& network, Vec2 extent, const FacebookFriend& person,
              std::function<void()> onChallenge);

private:
    void addPicture(Network& network, const FacebookFriend& person);
};

} // namespace vorbela
