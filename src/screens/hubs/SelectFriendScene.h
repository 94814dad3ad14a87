#pragma once

#include "screens/FullScene.h"

namespace vorbela {

class ScrollList;

/// Lists the player's Facebook friends, each of whom a touch challenges.
class SelectFriendScene final : public FullScene {
public:
    explicit SelectFriendScene(Context& context) : FullScene(context) {}

private:
    void created() override;
    void willEnter() override;
    void entered() override;
    void onBackPressed() override { backToHub(); }

    void addHeader();
    void addList();
    void challengeFriend(const std::string& id);
    void backToHub();

    ScrollList* list_ = nullptr;
    Node* emptyNotice_ = nullptr;
};

} // namespace vorbela
