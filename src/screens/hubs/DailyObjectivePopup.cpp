/*
 * Shows the current objective's two goals and its prize on a sheet of paper inside a party popup.
 * The content is read once, when the popup is built. Apart from that, entering schedules the
 * sponsor's strip and leaving takes the banners down.
 */
#include "screens/hubs/DailyObjectivePopup.h"

#include "managers/HTMLPagesManager.h"
#include "managers/Settings.h"
#include "managers/objectives/ObjectivesManager.h"
#include "managers/services/AdsManager.h"
#include "managers/services/Usage.h"
#include "ui/widgets/ObjectiveGoalPanel.h"
#include "ui/widgets/PrizePlate.h"

namespace vorbela {
namespace {

constexpr Vec2 PAPER_CENTER{0, 126};
constexpr Vec2 PAPER_STRETCH{1.18F, 1.15F};
constexpr Vec2 GOAL_SIZE{150, 48};
constexpr Vec2 FIRST_GOAL{-75, Popup::CONTENT_Y + 10};
// A step of 52 under goals 48 high leaves 4 between them. The prize follows 64 below, at CONTENT_Y
// + 10 + 52 + 64 = CONTENT_Y + 126.
constexpr Vec2 SECOND_GOAL = FIRST_GOAL + Vec2{0, 52};
constexpr Vec2 PRIZE_CENTER{0, SECOND_GOAL.y + 64};
constexpr Duration STRIP_DELAY = 250ms;

} // namespace

void DailyObjectivePopup::onAppsUrl() {
    context_.usage.report("openPalvessaApps");
    context_.pages.openAppsPage();
}

void DailyObjectivePopup::build() {
    Popup& popup = addPopup(27, {.title = "Obiettivo del giorno",
                                 .height = 210,
                                 .onClose = closeAction(),
                                 .onConfirm = closeAction(),
                                 .style = PopupStyle::Party});
    // The paper goes in before the goals and the prize, so that they are drawn over it.
    context_.sprites.newImageRect(popup, "popups", "obj_paper", {.at = PAPER_CENTER}).scale = PAPER_STRETCH;
    // There may be no current objective. The popup then opens with the bare paper, and its keys
    // still close it.
    if (const auto& objective = context_.objectives.currentObjective()) {
        const ObjectiveDescription& description = objective->description;
        popup.addAt<ObjectiveGoalPanel>(FIRST_GOAL, context_.kit(), description.obj1Desc, GOAL_SIZE);
        popup.addAt<ObjectiveGoalPanel>(SECOND_GOAL, context_.kit(), description.obj2Desc, GOAL_SIZE);
        popup.addAt<PrizePlate>(PRIZE_CENTER, context_.kit(), description.prize, description.prizeDiamonds)
            .anchor = anchors::CENTER;
    }
}

void DailyObjectivePopup::willEnter() {
    // The strip comes a quarter of a second after entry begins, and not together with the popup.
    visit_.after(STRIP_DELAY, [this] { context_.ads.showPoweredBy(); });
}

void DailyObjectivePopup::willExit() {
    context_.ads.removeAllBanner();
}

} // namespace vorbela
