/*
 * Builds one board from the level, the host's overlay and the variant's choices, and takes it down
 * again. The nodes belong to the scene and the overlay, and the round keeps references to them.
 * Its parts also refer to one another, which makes the order of construction matter and is why a
 * round cannot be copied.
 */
#include "game/board/play/Round.h"

#include "game/board/goals/GoalBoardIndicator.h"
#include "game/board/goals/GoalSymbolsIndicator.h"
#include "game/board/goals/StarsIndicator.h"
#include "game/board/shelf/ButtonShelf.h"
#include "game/board/shelf/PowerupShelf.h"
#include "game/board/view/BoardGeometry.h"
#include "platform/device/Clock.h"

namespace vorbela::board {
namespace {

Shelf& createPowerupsBar(const Venue& venue) {
    Node& overlay = venue.overlay.group;
    if (venue.variant.look.hasButtonShelf) {
        return overlay.add<ButtonShelf>(venue.services.kit.sprites, venue.powerups);
    }
    auto& shelf = overlay.add<PowerupShelf>(venue.services.kit, venue.powerups);
    shelf.setDepth(1);
    return shelf;
}

GoalIndicator& createIndicator(const Venue& venue, const Level& level, const Grid& grid) {
    Node& overlay = venue.overlay.group;
    const BoardKit& kit = venue.services.kit;
    switch (level.goalMode) {
    // The count is taken from the freshly dealt grid, so it is the full number of goal cells.
    case GoalMode::GoalBoard: return overlay.add<GoalBoardIndicator>(kit, venue.art, grid.countGoalCells());
    case GoalMode::GoalSymbols:
        return overlay.add<GoalSymbolsIndicator>(kit, venue.art, level.record.goalSymbols);
    case GoalMode::GoalItems: return overlay.add<StarsIndicator>(kit, venue.art);
    case GoalMode::NoGoal: break;
    }
    // A level without a goal gets the plain base indicator, so `indicator` always refers to
    // something and callers need no test.
    return overlay.add<GoalIndicator>();
}

} // namespace

// Members are initialised in the order of their declaration, whatever this list says. `level` must
// come before `model` and `scoreboard`, `model` before `view`, and `helpLayer`, `timer` and `view`
// before `helps`. `loaded` has been moved from, so only `level` may be read. The round keeps a
// reference to `venue`, which must outlive it.
Round::Round(const Venue& venue, Node& scene, Level loaded, Carryover carryover)
    : venue(venue),
      level(std::move(loaded)),
      model(BoardModel::deal(level, level.seed(venue.services.clock.now()), venue.variant.rules)),
      scoreboard(level, carryover.points),
      root(scene.add<Group>()),
      view(root.addAt<BoardView>(BOARD_ORIGIN, venue.art, model.grid())),
      effectsLayer(root.addAt<Group>(BOARD_ORIGIN)),
      shelf(createPowerupsBar(venue)),
      indicator(createIndicator(venue, level, model.grid())),
      helpLayer(venue.overlay.group.addAt<Group>(BOARD_ORIGIN)),
      timer(root, level.record.time, venue.overlay.timeBar),
      helps({venue.services, venue.variant.rules, helpLayer, timer, view.hint()}, level.record.help,
            carryover.helpIndex),
      layers_{root, helpLayer} {}

void Round::removeBoard() const {
    // The help layer hangs in the overlay and not under `root`, so removing `root` alone would
    // leave it on the screen.
    for (const NodeRef<>& layer : layers_) {
        layer.remove();
    }
}

void Round::increaseTime(int extraPieces) {
    // A group of five has two extra pieces and earns `secondsEarnedBy(2)`. Zero is left out
    // because even an empty `giveBack` would begin the running second again.
    if (extraPieces > 0 && venue.variant.rules.longMatchesGiveTime) {
        timer.giveBack(secondsEarnedBy(extraPieces));
    }
}

} // namespace vorbela::board
