/*
 * Shows the friends passed in the scene's parameters and starts a challenge with the one who is
 * touched. The list is not copied: the row count is set on each entry, and rendering and touches
 * look a friend up by index in the parameters. With no friends a notice takes the place of the
 * rows. The header offers the way back to the challenge hub and an invitation through Facebook.
 */
#include "screens/hubs/SelectFriendScene.h"

#include "managers/SceneIds.h"
#include "managers/services/FacebookManager.h"
#include "managers/services/Usage.h"
#include "platform/scenes/SceneManager.h"
#include "platform/widgets/ScrollList.h"
#include "ui/Backdrop.h"
#include "ui/Key.h"
#include "ui/widgets/FriendRow.h"

namespace vorbela {
namespace {

constexpr float HEADER_HEIGHT = 55;
constexpr Vec2 HEADER_KEY_SIZE{120, 46};
// Keys 120 wide with centres at -66 and 66 leave 66 - 60 = 6 on either side of the middle, a gap
// of 12.
constexpr float HEADER_KEY_X = 66;

constexpr float LIST_TOP = 60;
constexpr float LIST_MARGIN = 10;
constexpr float ROW_HEIGHT = 64;

} // namespace

void SelectFriendScene::created() {
    view().add<Backdrop>(context_.kit(), Stripes{.top = HEADER_HEIGHT, .bottom = 0});
    addHeader();
    addList();
    emptyNotice_ = &view().addAt<Text>(SCREEN_CENTER,
                                       "Nessuno dei tuoi amici gioca ancora a Vorbela.\nInvitali e sfidali!",
                                       TextStyle{.size = 16, .embossed = true});
}

void SelectFriendScene::willEnter() {
    const std::size_t count = params(scenes::SELECT_FRIEND).friendList.size();
    list_->setRowCount(count);
    // Set on every entry, both ways, because the scene may be entered again with another list.
    emptyNotice_->visible = count == 0;
}

void SelectFriendScene::entered() {
    FullScene::entered();
    context_.usage.report("selectFriendScene");
}

void SelectFriendScene::addHeader() {
    Node& header = view().add<Group>();
    // Pins the group by the middle of the band, 27.5 below the top. Keys 46 high then reach from
    // 4.5 to 50.5 within its 55.
    pin(header, anchors::TOP, {0, HEADER_HEIGHT / 2});
    addKey(header, context_.kit(),
           {.frame = "btn_red_big",
            .at = {-HEADER_KEY_X, 0},
            .size = HEADER_KEY_SIZE,
            .label = "INDIETRO",
            .onRelease = [this] { backToHub(); }});
    addKey(header, context_.kit(),
           {.frame = "btn_blue_big",
            .at = {HEADER_KEY_X, 0},
            .size = HEADER_KEY_SIZE,
            .label = "INVITA",
            .onRelease = [this] { context_.facebook.inviteFriend(); }});
}

void SelectFriendScene::addList() {
    // Returns a reference into the parameters, so an index is good only while it lies within the
    // list that set the row count.
    const auto friendAt = [this](std::size_t index) -> const FacebookFriend& {
        return params(scenes::SELECT_FRIEND).friendList[index];
    };
    // The closures capture one another by value, since the list keeps them long after this method
    // has returned. References to these locals would dangle.
    const auto challenge = [=, this](std::size_t index) { challengeFriend(friendAt(index).id); };
    const auto renderRow = [=, this](Node& row, std::size_t index) {
        // The row's own action and a tap on the row lead to the same challenge.
        row.add<FriendRow>(context_.kit(), context_.device.network, row.size, friendAt(index),
                           [=] { challenge(index); });
    };
    list_ = &view().add<ScrollList>(
        ScrollListOptions{.rowHeight = ROW_HEIGHT, .onRowRender = renderRow, .onRowTap = challenge});
    // The position set below is that of the top left corner, which this anchor makes true.
    list_->anchor = anchors::TOP_LEFT;
    // Fits the list under the header. A visible area of 480 by 320 at the origin puts it at (10,
    // 60) with a size of 460 by 260, so 10 stays free at the right as well.
    list_->followScreen([&list = *list_](const Rect& visible) {
        list.position = visible.topLeft() + Vec2{LIST_MARGIN, LIST_TOP};
        list.size = visible.size() - Vec2{2 * LIST_MARGIN, LIST_TOP};
        // Rows take their size when they are rendered, so the same count is set again after a
        // resize to have them laid out anew.
        list.setRowCount(list.rowCount());
    });
}

void SelectFriendScene::challengeFriend(const std::string& id) {
    context_.scenes.goTo(scenes::SCALATA_GAME, {.fbFriendID = id});
}

void SelectFriendScene::backToHub() {
    context_.scenes.goTo(scenes::CHALLENGE_HUB);
}

} // namespace vorbela
