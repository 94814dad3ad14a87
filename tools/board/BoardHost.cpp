/*
 * Turns command line options into a running board. The options are checked first, and only a valid
 * mode and level make a host; opening it then defines the map and game scenes and enters one of
 * them. The host and the game scene share one state, through which the engine and its squares can
 * be looked up from outside.
 */
#include "board/BoardHost.h"

#include "board/GameScene.h"
#include "board/MapScene.h"
#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "platform/scenes/SceneManager.h"

namespace vorbela::board {

// The command line writes into this object's members, so it must stay in place until parsing is
// done.
void HostOptions::addTo(CommandLine& commandLine, const std::string& modeOption,
                        const std::string& modeHelp) {
    commandLine.addChoice(modeOption, mode, {"classic", "map", "zen", "snack"}, modeHelp);
    commandLine.addNumber("--level", level, 1, LevelTable::standard().count(),
                          "Go straight to this level's board, and not to the map");
    commandLine.addFlag("--older", older, "Play the older variant of the game");
}

Result<BoardHost> BoardHost::from(const HostOptions& options) {
    const Result<GameMode> mode = parseGameMode(options.mode);
    if (!mode) {
        return mode.failure();
    }
    const std::optional<int> number = options.level;
    // With no level given, level 1 stands in for this check alone; `number` itself stays empty, so
    // the host still opens on the map.
    if (const auto level = LevelTable::standard().select(*mode, number.value_or(1)); !level) {
        return level.failure();
    }
    return BoardHost(std::make_shared<HostState>(HostState{*mode, options.older}), number);
}

void BoardHost::open(Context& context) const {
    registerBoardSheets(context.sprites);
    context.scenes.define(scenes::MAP, [&context] { return std::make_unique<MapScene>(context); });
    // The scene's maker holds its own share of the state, so it does not depend on this host
    // living on. The context is held by reference and must outlive both makers.
    context.scenes.define(scenes::GAME,
                          [&context, state = state_] { return std::make_unique<GameScene>(context, state); });
    if (level_) {
        // Set before the move, so that the choice is in place whenever the scene gets built.
        context.session.selectedLevel = *level_;
        context.scenes.goTo(scenes::GAME, {}, SceneEffect::None);
    } else {
        context.scenes.goTo(scenes::MAP, {}, SceneEffect::None);
    }
}

// The state does not own the engine; the caller does for as long as it keeps the result.
std::shared_ptr<BoardEngine> BoardHost::engine() const {
    return state_->engine.lock();
}

Json BoardHost::columns() const {
    const Round* round = engine() ? engine()->round() : nullptr;
    if (!round) {
        return {};
    }
    const Grid& grid = round->model.grid();
    Json::Array columns;
    // The grid counts from 1 and the arrays from 0: the square {3, 1} ends up as entry 0 of array
    // 2.
    for (int i = 1; i <= grid.size(); ++i) {
        Json::Array column;
        for (int j = 1; j <= grid.size(); ++j) {
            column.emplace_back(grid.getSymbol({i, j}));
        }
        columns.emplace_back(std::move(column));
    }
    return columns;
}

} // namespace vorbela::board
