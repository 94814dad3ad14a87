/*
 * Lists the player's challenges beside keys that start a new one, challenge a friend or show
 * statistics. Each entry asks the challenges manager for news, and its event replaces the local
 * copy from which the rows are drawn. The rows hold closures that lead to the game scene with the
 * challenge's id. Challenging a friend goes through Facebook: with authorization the friends are
 * fetched and passed to the selection scene, and without it the player is first asked to log in.
 */
#include "screens/hubs/ChallengeHubScene.h"

#include "managers/Events.h"
#include "managers/SceneIds.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/quiz/ChallengesManager.h"
#include "managers/services/FacebookManager.h"
#include "managers/services/Usage.h"
#include "platform/scenes/SceneManager.h"
#include "platform/widgets/ScrollList.h"
#include "ui/widgets/ChallengeRow.h"

namespace vorbela {
namespace {

constexpr float NEW_CHALLENGE_Y = 120;
constexpr float FRIEND_Y = 200;
constexpr float STATS_Y = 278;

constexpr float SIDE_LEFT = 262;
constexpr Vec2 TITLE_CENTER{371, 55};
constexpr float LIST_TOP = 66;

} // namespace

void ChallengeHubScene::created() {
    addFrame("btn_back", SIDE_LEFT);
    addMenuKey("gui1", "btn_challenge", NEW_CHALLENGE_Y, [this] { onNewChallenge(); });
    addMenuKey("gui1", "btn_fbchallenge", FRIEND_Y, [this] { onChallengeFriend(); });
    addMenuKey("gui1", "btn_stats", STATS_Y, [this] { context_.scenes.showOverlay(scenes::STATS); });

    context_.sprites.newImageRect(view(), "gui2", "sgn_challenges", {TITLE_CENTER});
    // The list hangs by its top edge under the title and is as wide as one row. The height given
    // here is a first value; followScreen() below replaces it.
    list_ = &view().addAt<ScrollList>(
        {TITLE_CENTER.x, LIST_TOP},
        ScrollListOptions{
            .size = {ChallengeRow::SIZE.x, SCREEN_SIZE.y - LIST_TOP},
            .rowHeight = ChallengeRow::SIZE.y,
            .topPadding = 2,
            .bottomPadding = 20,
            .onRowRender = [this](Node& row,
                                  std::size_t index) { onChallengeRowRender(row, challenges_[index]); },
        });
    list_->anchor = anchors::TOP;
    // Keeps the lower edge of the list on that of the visible area. A visible bottom at 340 gives
    // a height of 340 - 66 = 274.
    list_->followScreen([this](const Rect& visible) { list_->setHeight(visible.bottom() - LIST_TOP); });
}

void ChallengeHubScene::willEnter() {
    LobbyScene::willEnter();
    // The listener is in place before the request, so an event raised during the request itself is
    // heard too.
    visit_.listen<ChallengesEvent>([this](const ChallengesEvent&) { updateChallengesList(); });
    context_.challenges.getUpdatedChallenges();
}

void ChallengeHubScene::onMenuPressed() {
    context_.scenes.goTo(scenes::HUB);
}

void ChallengeHubScene::onNewChallenge() {
    context_.usage.report("onNewChallengePressed");
    context_.scenes.goTo(scenes::SCALATA_GAME);
}

void ChallengeHubScene::onChallengeFriend() {
    context_.usage.report("onChallengeFriendPressed");
    if (context_.data.isFacebookAuthorized()) {
        context_.facebook.getFriendsOnApp(
            visit_.bind([this](const auto& friends) { showFriendList(friends); }));
    } else {
        askForFacebookLogin();
    }
}

void ChallengeHubScene::askForFacebookLogin() {
    context_.device.dialogs.show({"Facebook",
                                  "Per sfidare gli amici di Facebook devi per prima cosa autorizzare la app.",
                                  {"Ok", "Non ora"}},
                                 visit_.bind([this](int button) {
                                     // Buttons count from 0 in the order of their labels, so 0 is
                                     // "Ok". "Non ora" gives 1 and changes nothing.
                                     if (button == 0) {
                                         context_.facebook.login();
                                     }
                                 }));
}

void ChallengeHubScene::showFriendList(const std::vector<FacebookFriend>& friends) {
    context_.scenes.goTo(scenes::SELECT_FRIEND, {.friendList = friends});
}

void ChallengeHubScene::onPlayFBChallenge(std::int64_t id) {
    context_.scenes.goTo(scenes::SCALATA_GAME, {.fbChallengeID = id});
}

void ChallengeHubScene::updateChallengesList() {
    // The copy is replaced before the row count is set, because rendering a row reads challenges_
    // at its index. A larger count over the old copy would read past its end. The player is
    // refreshed last, so that the top bar is drawn after the winnings have been handled.
    challenges_ = context_.challenges.challengesList();
    list_->setRowCount(challenges_.size());
    context_.challenges.payWonChallenges();
    refreshPlayer();
}

void ChallengeHubScene::onChallengeRowRender(Node& row, const ChallengeRecord& challenge) {
    // A challenge without a second player has no winner yet, so the manager is not asked about it
    // and the row shows it as not won.
    ChallengeRow::Standing standing{.won = challenge.secondPlayer && context_.challenges.isWinner(challenge)};
    if (context_.challenges.isInvited(challenge)) {
        // The id is captured by value: `challenge` refers into challenges_, whose elements go when
        // the next update replaces the list. Without an invitation onPlay stays unset.
        standing.onPlay = [this, id = challenge.id] { onPlayFBChallenge(id); };
    }
    row.add<ChallengeRow>(context_.kit(), challenge, std::move(standing));
}

} // namespace vorbela
