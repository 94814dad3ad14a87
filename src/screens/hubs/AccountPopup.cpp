/*
 * Fills a popup with two account rows and, on closing, may lead on to another scene. build() asks
 * one method per account for a description, and renderAccount() turns each into a plate with the
 * name or a login key with its reward. What a row shows is settled from the session's user when
 * the popup is built; nothing here redraws a row afterwards. A login key closes the popup before
 * it starts its login.
 */
#include "screens/hubs/AccountPopup.h"

#include "managers/GameManager.h"
#include "managers/HTMLPagesManager.h"
#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "managers/services/FacebookManager.h"
#include "managers/services/Usage.h"
#include "platform/display/Shapes.h"
#include "platform/scenes/SceneManager.h"
#include "ui/Key.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace vorbela {
namespace {

constexpr float POPUP_TOP = 35;
constexpr float MIDDLE_HEIGHT = 180;
constexpr float PALVESSA_Y = Popup::CONTENT_Y + 80;
// The row centres lie 155 - 80 = 75 apart, so plates 62 high leave a gap of 13 between them.
constexpr float FACEBOOK_Y = Popup::CONTENT_Y + 155;

// In a row, from its centre.
constexpr Vec2 PLATE_SIZE{310, 62};
constexpr float PLATE_RADIUS = 14;
// The plate is 310 wide and reaches from -155 to 155, so text that starts at -140 keeps a margin
// of 15.
constexpr float TEXT_LEFT = -140;
constexpr float TITLE_Y = 4;
constexpr float TITLE_SCALE = 0.8F;
constexpr float NAME_Y = 14;
constexpr float LOGIN_X = -37;
constexpr Vec2 REWARD_LEFT{87, 11};
constexpr float REWARD_SCALE = 1.3F;

} // namespace

void AccountPopup::build() {
    const AccountPopupParams& words = params(scenes::ACCOUNT);
    Popup& popup = addPopup(
        POPUP_TOP,
        {.title = words.title, .text = words.text, .height = MIDDLE_HEIGHT, .onClose = closeAction()});
    renderAccount(popup.addAt<Group>({0, PALVESSA_Y}), palvessaAccount());
    renderAccount(popup.addAt<Group>({0, FACEBOOK_Y}), facebookAccount());
}

void AccountPopup::entered() {
    PopupScene::entered();
    context_.usage.report("settings");
}

void AccountPopup::dismissed() {
    // The opener may name a scene to follow in the popup's parameters. Without one, closing the
    // popup goes nowhere else.
    if (const auto next = params(scenes::ACCOUNT).scene) {
        context_.scenes.goTo(*next);
    }
}

AccountPopup::Account AccountPopup::palvessaAccount() const {
    const auto& user = context_.session.user;
    return {.title = "Palvessa Account",
            .name = user ? user->palvessaUser : std::nullopt,
            .loginFrame = "btn_palvessa_login",
            .reward = GameManager::MONEY_FOR_PALVESSA_LOGIN,
            .login = [this] { context_.pages.openPage("html/login_palvessa.html", "Palvessa Login"); }};
}

AccountPopup::Account AccountPopup::facebookAccount() const {
    const auto& user = context_.session.user;
    return {.title = "Facebook Account",
            .name = user && user->fbId && !user->name.empty() ? std::optional(user->name) : std::nullopt,
            .loginFrame = "btn_facebook_login",
            .reward = GameManager::MONEY_FOR_FACEBOOK_LOGIN,
            .login = [this] { context_.facebook.login(true); }};
}

void AccountPopup::renderAccount(Node& row, const Account& account) {
    if (account.name) {
        addName(row, account);
    } else {
        addLogin(row, account);
    }
}

void AccountPopup::addName(Node& row, const Account& account) const {
    row.add<Rectangle>(PLATE_SIZE, theme::INK.withAlpha(0.5F), PLATE_RADIUS);
    addWords(
        row, context_.kit(),
        {.text = account.title, .at = {TEXT_LEFT, TITLE_Y}, .origin = Align::Left, .scale = TITLE_SCALE});
    // The width is -2 * -140 = 280, which leaves 15 free at either side of the plate. A longer
    // name is cut with an ellipsis instead of running off the plate.
    const TextStyle style{.font = SYSTEM_FONT_BOLD,
                          .size = 16,
                          .align = Align::Left,
                          .width = -2 * TEXT_LEFT,
                          .overflow = Overflow::Ellipsis,
                          .embossed = true};
    row.addAt<Text>({0, NAME_Y}, *account.name, style);
}

void AccountPopup::addLogin(Node& row, const Account& account) {
    // The login is copied into the closure because `account` refers to a temporary that build()
    // makes for the call. It is gone by the time the key is touched.
    const auto closeAndLogIn = [this, login = account.login] {
        close();
        login();
    };
    addKey(row, context_.kit(),
           {.sheet = "gui1", .frame = account.loginFrame, .at = {LOGIN_X, 0}, .onRelease = closeAndLogIn});
    addFigures(row, context_.kit(),
               {.text = fmt::format("+{}c", account.reward),
                .at = REWARD_LEFT,
                .origin = Align::Left,
                .scale = REWARD_SCALE});
}

} // namespace vorbela
