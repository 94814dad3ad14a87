/*
 * Works out which squares a fired power-up hits, without changing the grid. reachOf picks the
 * shape for the code: waves that spread from the center, the center alone, or the squares that
 * hold the same symbol. computePowerupEliminations then marks every group with the code and the
 * center.
 */
#include "game/board/model/Effects.h"

namespace vorbela::board {
namespace {

constexpr std::array ALONG_COLUMN{UP, DOWN};
constexpr std::array ALONG_ROW{LEFT, RIGHT};
constexpr std::array AROUND{LEFT + UP, LEFT, LEFT + DOWN, DOWN, RIGHT + DOWN, RIGHT, RIGHT + UP, UP};

/// The bomb's own square, then one group for each distance. Walls do not stop it.
std::vector<MatchGroup> blast(const Grid& grid, CellRef center, std::span<const CellRef> steps, int range,
                              const Rules& rules) {
    std::vector<MatchGroup> groups{{{{center}}}};
    // A range of grid.size() reaches the far edge from any square. From {1, 2} along a column of
    // 8, distance 1 gives {1, 1} and {1, 3}, distance 2 only {1, 4}, and distances 7 and 8 give an
    // empty wave, which is dropped.
    for (int distance = 1; distance <= range; ++distance) {
        MatchGroup wave;
        for (const CellRef step : steps) {
            const CellRef cell = center + step * distance;
            if (grid.isOccupied(cell) && (rules.bombsDestroyStars || !grid.holdsFreeStar(cell))) {
                wave.add(cell);
            }
        }
        if (!wave.empty()) {
            groups.push_back(std::move(wave));
        }
    }
    return groups;
}

std::vector<MatchGroup> everyOneLike(const Grid& grid, CellRef sample) {
    std::vector<MatchGroup> groups;
    for (const CellRef cell : grid.cells()) {
        // Free stars are spared here whatever bombsDestroyStars says. The sample has to pass the
        // same test as the other squares and takes its turn in the grid's order.
        if (grid.getSymbol(cell) == grid.getSymbol(sample) && !grid.holdsFreeStar(cell)) {
            groups.push_back({{{cell}}});
        }
    }
    return groups;
}

std::vector<MatchGroup> reachOf(const Grid& grid, Code powerup, CellRef center, const Rules& rules) {
    switch (powerup) {
    case POWERUPS_COLBOMB: return blast(grid, center, ALONG_COLUMN, grid.size(), rules);
    case POWERUPS_ROWBOMB: return blast(grid, center, ALONG_ROW, grid.size(), rules);
    case POWERUPS_STARBOMB: return blast(grid, center, DIRECTIONS, grid.size(), rules);
    case POWERUPS_SQUAREBOMB: return blast(grid, center, AROUND, 1, rules);
    case POWERUPS_SINGLEMOUTH:
    case POWERUPS_SINGLEBOMB: return {{{{center}}}};
    case POWERUPS_DESTROYCOLOR: return everyOneLike(grid, center);
    default: return {};
    }
}

} // namespace

std::vector<MatchGroup> computePowerupEliminations(const Grid& grid, Code powerup, CellRef center,
                                                   const Rules& rules) {
    std::vector<MatchGroup> groups = reachOf(grid, powerup, center, rules);
    for (MatchGroup& group : groups) {
        group.fx = Fx{.type = powerup, .center = center};
    }
    return groups;
}

} // namespace vorbela::board
