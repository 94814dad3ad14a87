/*
 * Prepares the selected level: it shows the goal, offers power-ups and starts the game once
 * everything is paid. The buttons themselves remember what is chosen, and the cost is added up
 * only when Play is pressed. Anything that prevents the start is found before coins or energy are
 * touched.
 */
#include "screens/board/LevelStartScene.h"

#include "game/board/levels/LevelTable.h"
#include "game/board/view/HelpPopup.h"
#include "managers/GameManager.h"
#include "managers/LanguageManager.h"
#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/services/Usage.h"
#include "platform/scenes/SceneManager.h"
#include "screens/board/PowerupButton.h"

namespace vorbela {
namespace {

constexpr float GOAL_Y = 99;
constexpr float CAPTION_Y = 148;
constexpr Vec2 FIRST_OFFER{135, 202};
constexpr Vec2 OFFER_PITCH{70, 0};
constexpr Vec2 BUBBLE_SIZE{310, 150};

// Fails for a number that the table cannot select, and both callers have to handle that.
Result<board::Level> levelNumbered(int number) {
    return board::LevelTable::standard().select(board::GameMode::Classic, number);
}

// Stars to catch take precedence, even if the record also has a goal. Without them, an empty goal
// shows GoalSymbols and any other GoalBoard.
board::GoalMode goalShownFor(const board::LevelRecord& record) {
    if (record.catchStars) {
        return board::GoalMode::GoalItems;
    }
    return record.goal.empty() ? board::GoalMode::GoalSymbols : board::GoalMode::GoalBoard;
}

} // namespace

void LevelStartScene::build() {
    addPanel(fmt::format("Livello {}", context_.session.selectedLevel), "btn_play_orange",
             [this] { onPlayPressed(); });
    showGoal();
    context_.sprites.newImageRect(view(), "game", "pwp_choose", {{SCREEN_CENTER.x, CAPTION_Y}});
    // Rows count from 1, as PowerupButton expects, hence the row - 1 in the position: row 1 lies
    // at x = 135, row 3 at 275.
    for (int row = 1; row <= std::ssize(board::POWERUPS_ONSALE); ++row) {
        auto& button =
            view().addAt<PowerupButton>(FIRST_OFFER + OFFER_PITCH * static_cast<float>(row - 1), kit(), row);
        button.onTap = [this, &button] { onPowerupTapped(button); };
        // These pointers own nothing; the buttons belong to the view.
        powerupsBtns_.push_back(&button);
    }
}

void LevelStartScene::entered() {
    context_.usage.reportToAnalyticsOnly("levelStart",
                                         {{"level", std::to_string(context_.session.selectedLevel)}});
    context_.particles.startAutoUpdate();
}

void LevelStartScene::willExit() {
    // Ends what entered began with startAutoUpdate.
    context_.particles.cleanUp();
}

// Without a valid level the picture is just left out. The player learns the reason from obstacle
// on pressing Play.
void LevelStartScene::showGoal() {
    if (const auto level = levelNumbered(context_.session.selectedLevel)) {
        context_.sprites.newImageRect(view(), "game", nameOf(goalShownFor(level->record)),
                                      {{SCREEN_CENTER.x, GOAL_Y}});
    }
}

void LevelStartScene::onPowerupTapped(PowerupButton& button) {
    button.toggle();
    // The old bubble goes first, whichever button it belonged to, so at most one is open.
    // Switching an offer off leaves none.
    helpPopup_.remove();
    if (button.isChosen()) {
        showPowerupHelp(button);
    }
}

void LevelStartScene::showPowerupHelp(const PowerupButton& button) {
    const board::HelpRecord help{.code = "pwpX",
                                 .msg = context_.language.text(button.offer().helpCode),
                                 .gfx = {.arrow = true},
                                 .gfxx = button.position.x,
                                 .gfxy = SCREEN_CENTER.y,
                                 .centered = true,
                                 .showClose = true};
    helpPopup_ = view().add<board::HelpPopup>(kit(), help, BUBBLE_SIZE);
    helpPopup_->onTap = [this] { helpPopup_.remove(); };
}

// Works in a fixed order: add up the chosen offers, look for an obstacle, take the coins, then the
// energy, then change scene. If the coins cannot be taken, nothing else happens and Play can be
// pressed again.
void LevelStartScene::onPlayPressed() {
    if (paid_) {
        return;
    }
    context_.usage.reportToAnalyticsOnly("playLevelPressed");
    GameSceneParams game;
    int cost = 0;
    for (const PowerupButton* button : powerupsBtns_) {
        if (button->isChosen()) {
            // The game receives row numbers, in the order of the buttons.
            game.powerups.push_back(button->row());
            cost += button->offer().price;
        }
    }
    if (const auto reason = obstacle(cost)) {
        context_.device.dialogs.tell({"Oh no!", *reason, {"Ok"}});
    } else if (context_.data.decreaseCoins(cost)) {
        // Set as soon as the coins are gone, so another tap during the cross-fade does not charge
        // twice.
        paid_ = true;
        context_.data.decreaseEnergy(GameManager::ENERGY_UNIT, GameManager::ENERGY_MIN);
        context_.scenes.goTo(scenes::GAME, std::move(game), SceneEffect::QuickCrossFade);
    }
}

// Returns the first reason that applies: level, energy, then coins. Having exactly the price is
// enough: 50 coins buy offers worth 50, but not 51.
std::optional<std::string> LevelStartScene::obstacle(int cost) const {
    if (const auto level = levelNumbered(context_.session.selectedLevel); !level) {
        return level.failure().message;
    }
    if (context_.data.getEnergy() < GameManager::ENERGY_UNIT) {
        return "Al momento non hai abbastanza vite per poter giocare. Riprova più tardi o ricarica la tua "
               "energia.";
    }
    if (context_.data.getCoins() < cost) {
        return "Non hai abbastanza monete per acquistare questi powerups.";
    }
    return std::nullopt;
}

} // namespace vorbela
