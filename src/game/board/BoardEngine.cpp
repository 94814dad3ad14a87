/*
 * Runs one visit to the board as a series of flows. `start` picks the level, clears what was there
 * and creates a `LevelFlow`; in a zen game the flow calls back into `startNextStage`, which calls
 * `start` again with the points carried over. The shelf and the indicator come from the flow's
 * round but are tracked separately, because they stay on show after `clearLevel` has dropped the
 * flow. Methods that need a flow check for it first.
 */
#include "game/board/BoardEngine.h"

#include "managers/LanguageManager.h"
#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "platform/device/Dialogs.h"
#include "platform/scenes/SceneManager.h"

namespace vorbela::board {

BoardEngine::BoardEngine(const BoardServices& services, Node& scene, const GameOverlay& overlay,
                         SuperLayer& superLayer, BoardSetup setup)
    : scene_(scene),
      venue_{services, setup.variant, BoardArt(scene.runtime(), services.kit.sprites, setup.variant.look),
             overlay,  superLayer,    std::move(setup.powerups)},
      gameMode_(setup.gameMode),
      levels_(std::move(setup.levels)),
      leaveAlert_(scene.runtime()) {}

std::optional<Failure> BoardEngine::start() {
    Result<Level> level = loadLevel();
    if (!level) {
        return level.failure();
    }
    // Comes after the level has been accepted, so a refusal leaves the running game untouched.
    clear();
    resetOverlay(*level);
    flow_ = std::make_shared<LevelFlow>(venue_, scene_, std::move(*level), carryover_,
                                        [this](Carryover carryover) { startNextStage(carryover); });
    shelf_ = flow_->round().shelf;
    indicator_ = flow_->round().indicator;
    return std::nullopt;
}

void BoardEngine::resetZenStage() {
    zenStage_ = 1;
    carryover_ = {};
}

void BoardEngine::setPause(bool pause, bool notify) {
    if (flow_) {
        flow_->setPause(pause, notify);
    }
}

void BoardEngine::increaseTime(int extraPieces) {
    if (flow_) {
        flow_->round().increaseTime(extraPieces);
    }
}

void BoardEngine::quitGame() {
    // Stops the clock without notifying the host, which would otherwise put up its pause popup
    // along with the question.
    setPause(true, false);
    const LanguageManager& language = venue_.services.language;
    const Alert alert{language.text("LEAVE_GAME_TITLE"),
                      language.text("LEAVE_GAME_MESSAGE"),
                      {language.text("OK"), language.text("CANCEL")}};
    // Drops the binding of an earlier question, so that only the latest one can be answered.
    leaveAlert_.clear();
    venue_.services.dialogs.show(alert, leaveAlert_.bind([this](int button) {
        // Buttons count from 0 in the order listed above, so 0 is OK. Whatever else comes back
        // resumes the game.
        if (button == 0) {
            leave();
        } else {
            setPause(false, false);
        }
    }));
}

void BoardEngine::clearLevel() {
    if (shelf_) {
        // The shelf outlives the flow on screen, so its taps must no longer lead into the round.
        shelf_->onSelect = [](std::optional<Code>) {};
    }
    if (flow_) {
        flow_->round().removeBoard();
        // This may have been called from inside the flow.
        leaveAlert_.runtime().retire(std::exchange(flow_, nullptr));
    }
}

void BoardEngine::clearPowerupsBar() {
    if (shelf_) {
        shelf_->removeChildren();
    }
}

void BoardEngine::clear() {
    clearLevel();
    shelf_.remove();
    indicator_.remove();
}

Result<Level> BoardEngine::loadLevel() const {
    // Offers count from 1, so 0 is refused and the table's size is the last valid row.
    for (const int row : venue_.powerups) {
        if (row < 1 || row > std::ssize(POWERUPS_ONSALE)) {
            return Failure{fmt::format("there is no power-up offer {}", row)};
        }
    }
    return levels_.select(gameMode_, venue_.services.session.selectedLevel, zenStage_);
}

void BoardEngine::resetOverlay(const Level& level) const {
    const GameOverlay& overlay = venue_.overlay;
    overlay.lvlLabel.setText(fmt::format("LIVELLO {}", level.number));
    // The bar shows time that is gone, so a fresh level starts at 0.
    overlay.timeBar.setValue(0, true);
}

void BoardEngine::startNextStage(Carryover carryover) {
    ++zenStage_;
    // Stored before `start`, which passes it to the new flow.
    carryover_ = carryover;
    if (const auto failure = start()) {
        scene_.runtime().log().warn(failure->message);
    }
}

void BoardEngine::leave() {
    if (gameMode_ == GameMode::Zen && flow_) {
        flow_->dispatchLevelUp();
    } else {
        venue_.services.scenes.goTo(scenes::MAP);
    }
}

} // namespace vorbela::board
