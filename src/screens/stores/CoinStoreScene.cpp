/*
 * Sells coin packs and offers a sponsor video for free coins. The build step lists the packs whose
 * product details are known, or shows a notice when there are none, and adds the video key if a
 * video is available. A purchase dims the screen until a failure is answered, while a success is
 * announced by an overlay that does not depend on this scene. Coins from the video arrive as an
 * event on the view, are saved, and then disable the video key.
 */
#include "screens/stores/CoinStoreScene.h"

#include "managers/Events.h"
#include "managers/GameManager.h"
#include "managers/SceneIds.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/services/AdsManager.h"
#include "managers/services/InAppPurchaseManager.h"
#include "managers/services/Usage.h"
#include "platform/display/Shapes.h"
#include "platform/scenes/SceneManager.h"
#include "ui/Key.h"
#include "ui/Label.h"
#include "ui/Theme.h"
#include "utilities/utils.h"

#include <algorithm>

namespace vorbela {
namespace {

/// Where the packs' keys stand below the header.
struct Rows {
    // Offset of the first key's centre from the top of the popup's content.
    float first = 0;
    // Distance between the centres of neighbouring keys; it must exceed the key's height or they
    // overlap.
    float step = 0;
    Vec2 keySize;
};

// With the video key below, the rows are tighter: 41 high at a step of 44 leaves 3 points between
// keys, against 5 for 51 at 56.
constexpr Rows ROWS_ABOVE_VIDEO{18, 44, {263, 41}};
constexpr Rows ROWS_ALONE{26, 56, {263, 51}};

constexpr Vec2 VIDEO_KEY_SIZE{303, 49};
constexpr float VIDEO_KEY_Y = 248;
constexpr float DISABLED_ALPHA = 0.3F;

constexpr float FIGURE_Y = 15;
constexpr float FIGURE_SCALE = 1.5F;
/// From the right end of a pack's label, before scaling.
constexpr float COIN_COLUMN = -108;
constexpr float KEY_MARGIN = 12;
constexpr Color BUSY_COLOR{0, 0, 0.2F, 0.1F};

std::string packLabel(int coins, std::string price) {
    // Keeps just digits, commas and dots, so "1,99 €" becomes "1,99". The bytes of a multi-byte
    // currency sign are dropped one by one, since none of them is a digit. A price with nothing
    // left is shown as "0".
    std::erase_if(price, [](char c) { return (c < '0' || c > '9') && c != ',' && c != '.'; });
    return fmt::format("{}c      e {} >", utils::comma_value(coins), price.empty() ? "0" : price);
}

FXText& addKeyFigures(Button& key, Kit kit, std::string text, float right) {
    // The text is anchored by its right end, so a longer price grows leftwards from the key's
    // margin.
    return addFigures(
        key.face(), kit,
        {.text = std::move(text), .at = {right, FIGURE_Y}, .origin = Align::Right, .scale = FIGURE_SCALE});
}

/// Digits differ in width, so the amount is moved until its coin stands in line with the other packs'.
void alignAmount(FXText& label) {
    const auto& glyphs = label.glyphs();
    // The first 'c' is the coin, because packLabel puts nothing but the amount before it and
    // strips letters from the price.
    const auto coin =
        std::ranges::find_if(glyphs, [](const FXChar* drawn) { return drawn->glyph.byte == 'c'; });
    if (coin != glyphs.end()) {
        const float shift = COIN_COLUMN - (*coin)->position.x;
        // Moves the amount and the coin together and leaves the price in place. A coin at -100
        // gives a shift of -8, which brings it to -108; the end iterator is coin + 1 so that the
        // coin itself is included.
        std::for_each(glyphs.begin(), coin + 1, [shift](Node* glyph) { glyph->position.x += shift; });
    }
}

void announcePurchase(Context& context) {
    // The total is read when the text is made, so it is the balance at the time of the
    // announcement.
    const std::string text =
        fmt::format("Il tuo acquisto di monete è stato completato con successo.\nOra hai {} monete.",
                    context.data.getCoins());
    context.scenes.showOverlay(scenes::ALERT, {.title = "Acquisto completato!", .text = text});
}

} // namespace

void CoinStoreScene::build() {
    view().listen<GiveFreeCoinsEvent>([this](const auto& event) { onGiveFreeCoins(event.coins); });
    // Without packs the video key is left out as well, even if a video is available.
    if (!hasPacks()) {
        addPopup(120, {.title = "Store",
                       .text = "In questo momento non è possibile caricare i pacchetti di monete "
                               "disponibili.\nControlla lo stato della tua rete.",
                       .height = 85,
                       .onClose = closeAction(),
                       .onConfirm = closeAction()});
        return;
    }
    Popup& popup = addPopup(20, {.title = "Store", .height = 210, .onClose = closeAction()});
    addPacks(popup);
    if (context_.ads.isVideoSponsorAvailable()) {
        addVideoSpot(popup);
    }
}

// The video key can exist and still be unusable: availability decides whether it is built, the
// right to an award whether it is enabled.
void CoinStoreScene::willEnter() {
    if (!context_.data.canAwardFreeCoins()) {
        setVideoSpotEnabled(false);
        context_.usage.report("disableVideoSponsorButton");
    } else if (context_.ads.isVideoSponsorAvailable()) {
        context_.usage.report("enableVideoSponsorButton");
    }
}

void CoinStoreScene::entered() {
    StoreScene::entered();
    context_.usage.report("coinsStore");
}

// One pack with product details is enough. A list of packs whose details have not been loaded
// counts as empty.
bool CoinStoreScene::hasPacks() const {
    return std::ranges::any_of(context_.purchases.listOfProducts(), [this](const CoinPack& pack) {
        return context_.purchases.getProductDetails(pack.productId).has_value();
    });
}

void CoinStoreScene::addPacks(Node& popup) {
    const Rows rows = context_.ads.isVideoSponsorAvailable() ? ROWS_ABOVE_VIDEO : ROWS_ALONE;
    float y = Popup::CONTENT_Y + rows.first;
    for (const CoinPack& pack : context_.purchases.listOfProducts()) {
        if (const auto product = context_.purchases.getProductDetails(pack.productId)) {
            Button& key = addKey(popup, context_.kit(),
                                 {.frame = "btn_aqua_big",
                                  .at = {0, y},
                                  .size = rows.keySize,
                                  .onRelease = [this, id = pack.productId] { onBuy(id); }});
            // Kept so that onBuy can find the key to tint and endBusy can restore it.
            buyButtons_[pack.productId] = &key;
            alignAmount(addKeyFigures(key, context_.kit(), packLabel(pack.coins, product->localizedPrice),
                                      key.box().right() - KEY_MARGIN));
        }
        // The step is taken even for a pack without details, so each pack keeps the place its
        // position in the list gives it. With ROWS_ALONE the third stands at 26 + 2 × 56 = 138
        // below the content's top.
        y += rows.step;
    }
}

void CoinStoreScene::addVideoSpot(Node& popup) {
    Button& key = addKey(
        popup, context_.kit(),
        {.frame = "btn_green_big", .at = {0, VIDEO_KEY_Y}, .size = VIDEO_KEY_SIZE, .onRelease = [this] {
             context_.ads.showVideoSponsor();
         }});
    videoSpotButton_ = key;

    // The margin comes off both sides, which leaves 303 - 24 = 279 points for the caption, the
    // amount and the coin.
    const Rect room = key.box().grown(-KEY_MARGIN);
    TextStyle style = theme::keyLabel(16);
    style.align = Align::Left;
    key.face().addAt<Text>({room.x, 0}, "Guarda lo Spot e\nricevi monete GRATIS", style).anchor =
        anchors::LEFT;
    const Node& coin = context_.sprites.newImageRect(key.face(), "gui", "coin",
                                                     {.at = {room.right(), 0}, .anchor = anchors::RIGHT});
    // The amount ends 2 points left of the coin image, so it follows the coin if that is moved or
    // resized.
    addKeyFigures(key, context_.kit(), std::to_string(GameManager::COINS_ON_VIDEOSPONSOR),
                  coin.bounds().x - 2);
}

void CoinStoreScene::onBuy(const std::string& productId) {
    // A purchase is announced even when the store has gone meanwhile, so the stage owns the answer.
    const Callback<> onFailure = visit_.bind([this] { endBusy(); });
    // The callback is in place before the purchase starts. It captures the context and not this
    // scene, which may be gone by then; only the failure path touches the scene, and so it is
    // bound to the visit.
    context_.purchases.purchasedCallback = context_.stage.scenes().bind(
        [&context = context_, onFailure](const std::string& /*productId*/, bool bought) {
            if (bought) {
                announcePurchase(context);
            } else {
                onFailure();
            }
        });
    // The busy state is entered only if the purchase could be started. The lookup finds its key
    // because addPacks records each one it gives this handler.
    if (context_.purchases.buyProduct(productId)) {
        showBusy(*buyButtons_.at(productId));
    }
}

void CoinStoreScene::showBusy(Button& button) {
    button.tint = SpritesManager::HELD_TINT;

    busyOverlay_ = view().add<Group>();
    // The blocker comes first in a group above the popup, to keep further touches from the keys
    // while the store answers.
    busyOverlay_->add<TouchBlocker>();
    busyOverlay_->addAt<Rectangle>(SCREEN_CENTER, BACKDROP.size(), BUSY_COLOR);
    createSpinner(*busyOverlay_).position = SCREEN_CENTER;
}

void CoinStoreScene::endBusy() {
    busyOverlay_.remove();
    // Clears the tint on all the keys, so it need not know which one was pressed.
    for (const auto& [productId, button] : buyButtons_) {
        button->tint = WHITE;
    }
}

void CoinStoreScene::onGiveFreeCoins(int coins) {
    Dialogs& dialogs = context_.device.dialogs;
    // Nothing is reported or disabled unless the award was saved; on failure the video key keeps
    // its state.
    if (!context_.data.awardFreeCoins(coins)) {
        dialogs.tell({"Errore", "Non è stato possibile salvare le monete ricevute.", {"OK"}});
        return;
    }
    context_.usage.report("awardVideoSponsorCoins");
    dialogs.tell(
        {"Monete Gratis", fmt::format("Hai ricevuto {} monete grazie al nostro sponsor.", coins), {"OK"}});
    setVideoSpotEnabled(false);
}

void CoinStoreScene::setVideoSpotEnabled(bool enabled) {
    // The reference is empty when no video key was built, and the call then does nothing.
    if (videoSpotButton_) {
        videoSpotButton_->setEnabled(enabled);
        videoSpotButton_->alpha = enabled ? 1 : DISABLED_ALPHA;
    }
}

} // namespace vorbela
