#pragma once

#include "managers/objectives/ObjectiveEntry.h"
#include "screens/stores/StoreScene.h"

namespace vorbela {

class ObjectiveDetail;
class ScrollList;

/// Lists the objectives of the ten days before today, and sells those that have not been played.
class ObjectivesStorePopup final : public StoreScene {
public:
    explicit ObjectivesStorePopup(Context& context) : StoreScene(context) {}

private:
    void build() override;
    void willEnter() override;
    void entered() override;

    void addList(Node& popup);
    void addPurchaseButton(Node& popup);
    void placeCoinIcon();

    void select(const ObjectiveEntry& entry);
    void refreshObjectiveList();
    void purchaseObjective();

    /// A copy, because a new configuration may rebuild the manager's window while the rows are on show.
    std::vector<ObjectiveEntry> entries_;
    int selectedObjectiveId_ = 0;

    ScrollList* list_ = nullptr;
    ObjectiveDetail* detail_ = nullptr;
    Button* purchaseButton_ = nullptr;
    Text* purchaseLabel_ = nullptr;
    Node* coinIcon_ = nullptr;
};

} // namespace vorbela
