/*
 * Builds the frame that the hub screens share and keeps the player's name and the top bar current
 * while one of them shows. A derived scene must call addFrame() when it is created, because
 * entering, refreshing and leaving use the bar and the label stored there. The bar and the
 * particles are started on entry and stopped on exit, so overrides of those steps have to call
 * these versions.
 */
#include "screens/hubs/LobbyScene.h"

#include "managers/Events.h"
#include "platform/particles/ParticleSystem.h"
#include "ui/Backdrop.h"
#include "ui/Key.h"
#include "ui/Navigation.h"
#include "ui/widgets/TopBar.h"

namespace vorbela {
namespace {

constexpr float COLUMN_X = 139;
constexpr float ACCOUNT_Y = 60;

// On the account button, from its centre.
constexpr Vec2 USER_ICON{-102, -1};
constexpr float USER_ICON_SCALE = 0.7F;
constexpr Vec2 NAME_LEFT{-88, -1};
constexpr float NAME_WIDTH = 195;

} // namespace

void LobbyScene::willEnter() {
    // The clock is refreshed first, since the top bar reads it as one of its sources.
    context_.time.refresh();
    refreshPlayer();
    // A login may end while this screen shows, under an overlay or not: its outcome shows at once.
    visit_.listen<PlayerChangedEvent>([this](const PlayerChangedEvent&) { refreshPlayer(); });
    topBar_->start();
    context_.particles.startAutoUpdate();
}

void LobbyScene::entered() {
    FullScene::entered();
    context_.scenes.purgeOthers();
}

void LobbyScene::willExit() {
    topBar_->stop();
    context_.particles.cleanUp();
}

void LobbyScene::overlayClosed(std::string_view name) {
    FullScene::overlayClosed(name);
    // An overlay may have changed the player's name or what the player owns, so both are shown
    // afresh.
    refreshPlayer();
    context_.scenes.purgeOthers();
}

void LobbyScene::addFrame(const std::string& backFrame, float sideLeft) {
    const Kit kit = context_.kit();
    // The backdrop goes in first, beneath the panel, the buttons and the keys.
    view().add<Backdrop>(kit, Stripes{.bottom = 50});
    // The panel is given by its left edge but placed by its centre. If the backdrop ended at 500,
    // a left edge at 282 would give a width of 218 and a centre at 391.
    const Rect side{sideLeft, BACKDROP.y, BACKDROP.right() - sideLeft, BACKDROP.height};
    kit.sprites.newImageRect(view(), "gui", "canvas_side", {side.center(), side.size()});

    addCornerButton(view(), kit, backFrame, anchors::TOP_LEFT, [this] { onMenuPressed(); });
    addCornerButton(view(), kit, "btn_settings", anchors::TOP_RIGHT,
                    [this] { context_.navigation.settingsAction(); });
    topBar_ = &view().add<TopBar>(kit, TopBar::Sources{context_.session, context_.data, context_.time},
                                  context_.navigation);
    addAccountButton();
}

Button& LobbyScene::addMenuKey(std::string_view sheet, const std::string& frame, float y,
                               std::function<void()> action) {
    return addKey(view(), context_.kit(),
                  {.sheet = sheet, .frame = frame, .at = {COLUMN_X, y}, .onRelease = std::move(action)});
}

void LobbyScene::refreshPlayer() {
    const auto& user = context_.session.user;
    // Without a user the label is emptied, so that no earlier name stays on the button.
    userLabel_->setText(user ? user->name : "");
    topBar_->refresh();
}

void LobbyScene::addAccountButton() {
    Button& button = addMenuKey("gui", "btn_user", ACCOUNT_Y, [this] { context_.navigation.userAction(); });
    context_.sprites.newImageRect(button, "gui", "btn_user_icon", {USER_ICON}).setScale(USER_ICON_SCALE);
    userLabel_ = &button.addAt<Text>(NAME_LEFT, "",
                                     TextStyle{.font = SYSTEM_FONT_BOLD,
                                               .size = 16,
                                               .align = Align::Left,
                                               .width = NAME_WIDTH,
                                               .overflow = Overflow::Ellipsis});
    // Puts the left end of the label, not its middle, at -88. A name of the full 195 then ends at
    // 107, and short names start at the same place beside the icon.
    userLabel_->anchor = anchors::LEFT;
}

} // namespace vorbela
