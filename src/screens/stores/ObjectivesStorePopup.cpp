/*
 * Shows the objectives on offer as a list beside the details of the selected one, with a key to
 * buy it. The entries are loaded before the screen enters, and the first unplayed one is selected
 * once it has. A selection updates the detail, the price, the key's state and the list's highlight
 * together. Buying always asks first, and the popup closes only when the purchase succeeds.
 */
#include "screens/stores/ObjectivesStorePopup.h"

#include "managers/objectives/ObjectivesManager.h"
#include "managers/services/Usage.h"
#include "platform/widgets/ScrollList.h"
#include "ui/Key.h"
#include "ui/Theme.h"
#include "ui/widgets/ObjectiveDetail.h"
#include "ui/widgets/ObjectiveRow.h"

#include <algorithm>

namespace vorbela {
namespace {

/// The panel is 316 points high, so that from here it ends on the screen's bottom edge and shows its foot.
constexpr float POPUP_TOP = 4;
// The right edge is at -192 + 207 = 15, which leaves 10 points before the purchase key, whose left
// edge is at 107 - 82 = 25.
constexpr Rect LIST_AREA{-192, 45, 207, 257};
constexpr float ROW_HEIGHT = 56;

constexpr Vec2 DETAIL_TOP{107, 52};
constexpr Vec2 PURCHASE_KEY_CENTER{107, 277};
constexpr Vec2 PURCHASE_KEY_SIZE{164, 40};
constexpr float COIN_SCALE = 0.6F;
constexpr float COIN_ROOM = 20;

} // namespace

void ObjectivesStorePopup::build() {
    Popup& popup = addPopup(
        POPUP_TOP,
        {.title = "Obiettivi", .height = 237, .onClose = closeAction(), .style = PopupStyle::Objectives});
    addList(popup);
    detail_ = &popup.addAt<ObjectiveDetail>(DETAIL_TOP, context_.kit());
    addPurchaseButton(popup);
}

void ObjectivesStorePopup::willEnter() {
    // Must precede the refresh, because the row renderer and the tap handler look entries up by
    // index in this list.
    entries_ = context_.objectives.movingWindow();
    refreshObjectiveList();
}

void ObjectivesStorePopup::entered() {
    StoreScene::entered();
    // With every entry played nothing is selected: the detail stays blank, and a purchase finds nothing to
    // buy.
    if (const auto onSale = std::ranges::find(entries_, false, &ObjectiveEntry::played);
        onSale != entries_.end()) {
        select(*onSale);
    }
    context_.usage.report("objectiveStore");
}

void ObjectivesStorePopup::addList(Node& popup) {
    const auto renderRow = [this](Node& row, std::size_t index) {
        const ObjectiveEntry& entry = entries_[index];
        // The highlight is worked out by comparing ids at drawing time, so a row changes its look
        // only when it is rendered again.
        row.add<ObjectiveRow>(context_.kit(), row.size, entry, entry.id() == selectedObjectiveId_);
    };
    list_ = &popup.addAt<ScrollList>(LIST_AREA.center(),
                                     ScrollListOptions{
                                         .size = LIST_AREA.size(),
                                         .rowHeight = ROW_HEIGHT,
                                         .topPadding = 5,
                                         .bottomPadding = 40,
                                         .onRowRender = renderRow,
                                         .onRowTap = [this](std::size_t index) { select(entries_[index]); },
                                     });
}

void ObjectivesStorePopup::addPurchaseButton(Node& popup) {
    purchaseButton_ = &addKey(
        popup, context_.kit(),
        {.frame = "btn_blue", .at = PURCHASE_KEY_CENTER, .size = PURCHASE_KEY_SIZE, .onRelease = [this] {
             purchaseObjective();
         }});
    Node& face = purchaseButton_->face();
    // The label sits half the coin's room left of centre, and the coin takes that room on its
    // right. For a 60-point text the label spans -40 to 20 and the coin is centred at 30, so the
    // pair fills -40 to 40.
    purchaseLabel_ = &face.addAt<Text>({-COIN_ROOM / 2, 0}, "", theme::keyLabel(16));
    coinIcon_ = &context_.sprites.newImageRect(face, "gui", "coin");
    coinIcon_->setScale(COIN_SCALE);
    placeCoinIcon();
}

void ObjectivesStorePopup::placeCoinIcon() {
    // Depends on the label's current width, so it has to run again after each change of text.
    coinIcon_->position.x = purchaseLabel_->bounds().right() + COIN_ROOM / 2;
}

void ObjectivesStorePopup::select(const ObjectiveEntry& entry) {
    // Set before the list is refreshed, since the rows compare themselves with this id.
    selectedObjectiveId_ = entry.id();
    detail_->update(entry);
    purchaseLabel_->setText(
        fmt::format("{} per {}", entry.played ? "Accettato" : "Accetta", entry.description.cost));
    placeCoinIcon();
    // An entry already played can still be selected and read, but its key is grey and disabled.
    purchaseButton_->setEnabled(!entry.played);
    purchaseButton_->picture = context_.sprites.picture("gui", entry.played ? "btn_grey" : "btn_blue");
    refreshObjectiveList();
}

void ObjectivesStorePopup::refreshObjectiveList() {
    // Also called with an unchanged count, to have the rows drawn again after a new selection.
    list_->setRowCount(entries_.size());
}

void ObjectivesStorePopup::purchaseObjective() {
    Alert question =
        context_.objectives.currentObjective()
            ? Alert{"Obiettivo in corso",
                    "Al momento hai un altro obiettivo in corso. Sei sicuro di volerlo sostituire?"}
            : Alert{"Nuovo obiettivo", "Confermi l'acquisto del nuovo obiettivo?"};
    question.buttons = {"Sì", "No"};
    context_.device.dialogs.show(std::move(question), visit_.bind([this](int button) {
        // The id is read when the player answers, not when the question opens. A refusal or a
        // failed purchase leaves the popup open.
        if (button == 0 && context_.objectives.purchaseObjective(selectedObjectiveId_)) {
            close();
        }
    }));
}

} // namespace vorbela
