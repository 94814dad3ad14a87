/*
 * Turns the display tree and the board into text for the diagnostic output. A walk down the tree
 * prints one indented line per object, and objects that stand on a board also show their square,
 * found by searching the nearest board above them. Both board printers share one table builder and
 * differ only in the function that supplies a square's text, taken from the model or from the
 * pieces on show.
 */
#include "game/spare/DebugUtilities.h"

#include "utilities/utils.h"

#include <fmt/format.h>

#include <ranges>

namespace vorbela::DebugUtilities {
namespace {

using board::BoardView;
using board::CellObject;
using board::CellRef;

constexpr std::size_t RULE_LENGTH = 38;
constexpr auto NOTHING = "   ";

/// "I,J" for an object that stands on a square of a board.
std::string squareOf(const Node& object) {
    const BoardView* view = nullptr;
    for (const Node* above = object.parent(); above && !view; above = above->parent()) {
        view = dynamic_cast<const BoardView*>(above);
    }
    // Without a board above, the condition fails at once and the fallback text is returned.
    // Squares count from 1.
    for (int i = 1; view && i <= board::MAX_BOARD_SIZE; ++i) {
        for (int j = 1; j <= board::MAX_BOARD_SIZE; ++j) {
            if (view->objectAt({i, j}) == &object) {
                return fmt::format("{},{}", i, j);
            }
        }
    }
    return "NO_I,NO_J";
}

std::string describe(const Node& object) {
    const auto caption = object.caption();
    const bool isGroup = dynamic_cast<const Group*>(&object) || !object.children().empty();
    // An object with no size of its own is reported with the size of its bounds.
    const Vec2 size = object.size == Vec2{} ? object.bounds().size() : object.size;
    std::string line = fmt::format("{}({})({},{},{},{})", caption ? caption->words : "NO_NAME",
                                   squareOf(object), object.position.x, object.position.y, size.x, size.y);
    if (const auto* piece = dynamic_cast<const CellObject*>(&object)) {
        line += fmt::format(" sym={}", piece->content().sym);
    }
    line += fmt::format("{} alpha={}", object.visible ? "" : " NOT VISIBLE", object.alpha);
    return isGroup ? fmt::format("{} numChildren:{}", line, object.children().size()) : line;
}

// Each j gives a line and each i a column, so the entry for {2, 1} is the second on the first
// line. Squares out of play show as ###, and `entryOf` is not called for them.
std::string tabulate(const board::Grid& grid, const std::function<std::string(CellRef)>& entryOf) {
    std::string text;
    for (int j = 1; j <= grid.size(); ++j) {
        for (int i = 1; i <= grid.size(); ++i) {
            text += (grid.isPlayable({i, j}) ? entryOf({i, j}) : "###") + ' ';
        }
        text += '\n';
    }
    return text + '\n';
}

} // namespace

void printSystemInfo(const Runtime& runtime) {
    const float scale = 1 / runtime.screen().pixelsPerPoint;
    runtime.log().print(
        fmt::format("center: {},{} scale: {},{}", SCREEN_CENTER.x, SCREEN_CENTER.y, scale, scale));
}

void printGlobals(const Log& log, const Json& gameManager) {
    utils::printTable(log, gameManager);
}

void printDisplayList(const Node& object, int depth, std::size_t limit) {
    // The indent is three spaces a level, so depth 2 gives six. A negative depth is raised to 0
    // because fmt rejects a negative width.
    object.runtime().log().print(
        fmt::format("{:{}}{} {}", "", 3 * std::max(depth, 0), depth, describe(object)));
    for (const auto& child : object.children() | std::views::take(limit)) {
        // The limit is not handed down: deeper levels use CHILD_LIMIT.
        printDisplayList(*child, depth + 1);
    }
}

void printScene(const Stage& stage) {
    const std::string rule(RULE_LENGTH, '-');
    stage.runtime().log().print(rule);
    // Starting at the parent of the scenes takes in their siblings too.
    printDisplayList(*stage.scenes().parent(), 1);
    stage.runtime().log().print(rule);
}

std::string toString(const board::Grid& grid) {
    return tabulate(grid, [&grid](CellRef cell) -> std::string {
        const auto [sym, mod] = grid.at(cell);
        return grid.isOccupied(cell) ? fmt::format("{}|{}", sym, static_cast<int>(mod)) : NOTHING;
    });
}

std::string toViewString(const board::Grid& grid, const BoardView& view) {
    return tabulate(grid, [&view](CellRef cell) -> std::string {
        const CellObject* piece = view.objectAt(cell);
        if (!piece || !piece->visible) {
            return NOTHING;
        }
        const auto [sym, mod] = piece->content();
        // A visible piece without a symbol is logged, and its entry keeps only the part after the
        // bar.
        if (sym == board::EMPTY) {
            view.runtime().log().print(fmt::format("Errore: symbol nullo per ({},{})", cell.i, cell.j));
            return fmt::format("|{}", static_cast<int>(mod));
        }
        return fmt::format("{}|{}", sym, static_cast<int>(mod));
    });
}

} // namespace vorbela::DebugUtilities
