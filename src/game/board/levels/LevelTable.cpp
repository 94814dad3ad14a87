/*
 * Builds the game's own levels as plain records and picks the one to play. A function for each
 * numbered level fills in a LevelRecord, with strings of digits for the board or through drawn
 * with a picture of it. LevelTable::standard lines the records up, and select turns one into a
 * Level or reports a failure. Specials are given as column, row and content, and Dealer::loadBoard
 * places them before it draws the other pieces.
 */
#include "game/board/levels/LevelTable.h"

#include "game/board/levels/Drafting.h"

#include <fmt/format.h>

namespace vorbela::board {
namespace {

using namespace drafting;

HelpRecord pointingDownAt(float x, float y, std::string code, std::string msg) {
    return {.code = std::move(code), .msg = std::move(msg), .gfx = {.arrow = true}, .gfxx = x, .gfxy = y};
}

HelpRecord pointingUpAt(float x, float y, std::string code, std::string msg) {
    HelpRecord help = pointingDownAt(x, y, std::move(code), std::move(msg));
    help.gfx.up = true;
    return help;
}

LevelRecord firstSquares() {
    HelpRecord swap =
        pointingDownAt(58, 216, "boardSwap", "Scambia due frutti vicini|per metterne in fila tre uguali!");
    // The hint must fit the specials below: kind 1 stands at {1, 8}, {3, 8} and {2, 7}, so
    // swapping {2, 7} with {2, 8} fills columns 1 to 3 of row 8. The dealer avoids kinds that
    // complete a line, which keeps kind 1 off {2, 8} at the start.
    swap.gfx.hint = CellPair{{2, 7}, {2, 8}};
    return {
        .time = 120,
        .bonusThreshold = 100,
        .board = "1110011111100111111111110011110000111100111111111110011111100111",
        .goal = "0000000000000000000111000001110000011100000111000000000000000000",
        .specials = {{1, 8, {1}}, {3, 8, {1}}, {2, 7, {1}}},
        // As low as the other helps that point down from the top, so that the bubble keeps below the level's
        // number beside the board.
        .help = {swap, pointingDownAt(156, 140, "boardGoal",
                                      "Fai una fila su ogni casella dorata|prima che scada il tempo.")},
    };
}

// Kind 3 is laid out for a first move: swapping {6, 8} with {6, 7} makes a line on row 7 from
// column 4 to 7. The stars at {4, 3} and {7, 4} then come down at least one row.
LevelRecord firstStars() {
    return {
        .time = 120,
        .bonusThreshold = 100,
        .board = "0011111100111111111111111111111111111111111111110011111100111111",
        .catchStars = true,
        .specials = {{1, 7, {STAR}},
                     {4, 3, {STAR}},
                     {7, 4, {STAR}},
                     {4, 7, {3}},
                     {5, 7, {3}},
                     {6, 8, {3}},
                     {7, 7, {3}}},
        .help = {pointingUpAt(136, 134, "boardStars",
                              "Libera la strada alle tre stelle|e falle scendere fino in fondo!")},
    };
}

// The second help needs the lock at {5, 5}. Swapping {6, 4} with {5, 4} lines up kind 2 in column
// 5 from row 3 to 6, and the locked piece loses its lock but stays. goalSymbols has one count for
// each of the numSymbols kinds.
LevelRecord firstHarvest() {
    return {
        .numSymbols = 5,
        .time = 180,
        .bonusThreshold = 80,
        .board = "0011110000111100111111111111111111111111111111110011110000111100",
        .goalSymbols = {20, 20, 20, 0, 0},
        .specials = {{1, 7, {3}},
                     {2, 7, {3}},
                     {3, 5, {3}},
                     {3, 6, {3}},
                     {3, 8, {3}},
                     {1, 8, {5}},
                     {2, 8, {5}},
                     {4, 8, {5}},
                     {5, 3, {2}},
                     {5, 5, {2, Modifier::LockedSingle}},
                     {5, 6, {2}},
                     {6, 4, {2}},
                     {8, 3, {1}},
                     {8, 5, {1}},
                     {8, 6, {1}}},
        .help = {pointingUpAt(-75, 170, "boardHarvest", "Raccogli tutti i frutti|indicati qui sopra."),
                 pointingDownAt(175, 140, "boardLock",
                                "Un frutto in catene non si sposta.|Mettilo in fila per liberarlo.")},
    };
}

// The bombs have squares drawn as o in reach: those at {1, 2} and {8, 2} each have four below them
// in their column, and the row bomb at {4, 5} has one at either end of its row.
LevelRecord bombs() {
    return drawn(
        {" ...... ", //
         "........", //
         "o......o", //
         "o......o", //
         "o......o", //
         "o......o", //
         "........", //
         " oooooo "},
        {.time = 150,
         .bonusThreshold = 100,
         .specials = {{1, 2, {COLUMN_BOMB}}, {8, 2, {COLUMN_BOMB}}, {4, 5, {ROW_BOMB}}},
         .help = {pointingDownAt(136, 140, "boardBomb",
                                 "Tocca una bomba per farla esplodere.|Le frecce mostrano dove colpisce.")}});
}

// Each star starts two rows above ice in its own column, such as {2, 3} over {2, 5}, and nothing
// falls past ice. To get down, a star needs that ice broken or a swap into another column.
LevelRecord starsOnIce() {
    return drawn({"  ....  ", //
                  " ...... ", //
                  "........", //
                  "........", //
                  "........", //
                  "........", //
                  "........", //
                  ".  ..  ."},
                 {.time = 270,
                  .bonusThreshold = 120,
                  .catchStars = true,
                  .specials = {{2, 3, {STAR}},
                               {4, 3, {STAR}},
                               {7, 3, {STAR}},
                               {2, 5, ICE},
                               {4, 5, THICK_ICE},
                               {5, 5, THICK_ICE},
                               {7, 5, ICE},
                               {5, 2, {SQUARE_BOMB}}},
                  .help = {pointingDownAt(136, 140, "boardIce",
                                          "Il ghiaccio blocca la caduta.|Rompilo con una fila.")}});
}

// The cookies at {4, 3} and {5, 3} stand right above the gap in the drawing. Contents fall through
// it, so when {4, 6} empties, the cookie drops there from row 3. The power-up is written with
// legacyCode because loadBoard puts the symbol of each special through translate.
LevelRecord pantry() {
    return drawn({"........", //
                  "........", //
                  "........", //
                  "...  ...", //
                  "...  ...", //
                  "........", //
                  "........", //
                  "........"},
                 {.numSymbols = 5,
                  .time = 210,
                  .bonusThreshold = 80,
                  .goalSymbols = {0, 25, 0, 25, 25},
                  .specials = {{2, 2, {COOKIE}},
                               {7, 2, {COOKIE}},
                               {4, 3, {COOKIE}},
                               {5, 3, {COOKIE}},
                               {3, 6, DOUBLE_LOCK},
                               {6, 6, DOUBLE_LOCK},
                               {1, 8, LOCK},
                               {8, 8, LOCK},
                               {4, 7, {STAR_BOMB}},
                               {2, 6, {legacyCode(POWERUPS_FREETIME)}}},
                  .help = {pointingUpAt(136, 134, "boardCookie",
                                        "I biscotti non fanno fila.|Falli scendere fino in fondo.")}});
}

// A lock takes the hit in the piece's place, so the four locked squares in the middle cost extra:
// the piece goes with the second hit under a single lock and with the third under a double one.
LevelRecord diamond() {
    return drawn({"  ....  ", //
                  " ..oo.. ", //
                  "..oooo..", //
                  ".oooooo.", //
                  ".oooooo.", //
                  "..oooo..", //
                  " ..oo.. ", //
                  "  ....  "},
                 {.numSymbols = 5,
                  .time = 120,
                  .bonusThreshold = 100,
                  .specials = {{4, 4, DOUBLE_LOCK},
                               {5, 4, DOUBLE_LOCK},
                               {4, 5, LOCK},
                               {5, 5, LOCK},
                               {2, 6, ICE},
                               {7, 6, ICE},
                               {3, 1, {STAR_BOMB}},
                               {6, 1, {SQUARE_BOMB}}}});
}

// The square bomb at {5, 4} reaches the star bomb beside it at {4, 4}, and one hit opens a single
// lock. The ice lies on the last row, so it cuts no square below it off from new pieces.
LevelRecord orchard() {
    return {
        .numSymbols = 6,
        .time = 300,
        .bonusThreshold = 60,
        .board = FULL_BOARD,
        .goalSymbols = {24, 0, 0, 0, 24, 24},
        .specials = {{2, 2, {COLUMN_BOMB}},
                     {7, 2, {ROW_BOMB}},
                     {4, 4, {STAR_BOMB, Modifier::LockedSingle}},
                     {5, 4, {SQUARE_BOMB}},
                     {1, 8, THICK_ICE},
                     {8, 8, THICK_ICE},
                     {2, 8, ICE},
                     {7, 8, ICE},
                     {5, 6, {legacyCode(POWERUPS_SHUFFLEBOARD)}}},
    };
}

} // namespace

// The place in the list makes the number: firstSquares is level 1 and orchard level 8. A level put
// in between moves all later ones up by one.
LevelTable LevelTable::standard() {
    return {
        .levels = {firstSquares(), firstStars(), firstHarvest(), bombs(), starsOnIce(), pantry(), diamond(),
                   orchard()},
        .zenMode = {.numSymbols = 5, .time = 300, .board = FULL_BOARD, .startThreshold = 160},
        .snackMode = {.time = 60, .bonusThreshold = 200, .board = FULL_BOARD},
    };
}

Result<Level> LevelTable::select(GameMode mode, int number, int zenStage) const {
    if (!playsNumberedLevels(mode)) {
        // These two modes have one record each, so the number is handed on without a check against
        // the list.
        return Level::from(mode == GameMode::Zen ? zenMode : snackMode, mode, number, zenStage);
    }
    // This has to come before the subtraction below: number 0 would give -1 and, as a std::size_t,
    // a huge index. An empty table refuses every number.
    if (number < 1 || number > count()) {
        return Failure{fmt::format("there is no level {}: the levels are 1 to {}", number, count())};
    }
    return Level::from(levels[static_cast<std::size_t>(number - 1)], mode, number);
}

} // namespace vorbela::board
