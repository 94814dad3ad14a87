#pragma once

#include "managers/server/Records.h"
#include "managers/services/FacebookFriend.h"
#include "screens/hubs/LobbyScene.h"

namespace vorbela {

class ScrollList;

/// The player's challenges, and the ways to start another.
class ChallengeHubScene final : public LobbyScene {
public:
    explicit ChallengeHubScene(Context& context) : LobbyScene(context) {}

private:
    void created() override;
    void willEnter() override;

    void onMenuPressed() override;
    void onNewChallenge();
    void onChallengeFriend();
    void askForFacebookLogin();
    void showFriendList(const std::vector<FacebookFriend>& friends);
    void onPlayFBChallenge(std::int64_t id);

    void updateChallengesList();
    void onChallengeRowRender(Node& row, const ChallengeRecord& challenge);

    ScrollList* list_ = nullptr;
    /// What the rows show. The manager's list may be replaced while this screen is away.
    std::vector<ChallengeRecord> challenges_;
};

} // namespace vorbela
