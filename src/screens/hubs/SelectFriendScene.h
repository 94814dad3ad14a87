#pragma once

#include "platform/scenes/Scene.h"
#include "screens/Context.h"

namespace vorbela {

class ScrollList;

/// Lists the player's Facebook friends, each of whom a touch challenges.
class SelectFriendScene final : public Scene {
public:
    explicit SelectFriendScene(Context& context) : Scene(context.runtime), context_(context) {}

private:
    void created() override;
    void willEnter() override;
    void entered() override;
    void overlayClosed(std::string_view name) override;

    void addHeader();
    void addList();
    void takeBackKey();

    void challengeFriend(const std::string& id);
    void backToHub();

    Context& context_;
    ScrollList* list_ = nullptr;
    Node* emptyNotice_ = nullptr;
};

} // namespace vorbela
