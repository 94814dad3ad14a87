#pragma once

#include "game/board/view/BoardView.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"

/// Printers for a developer's eyes. They write to the diagnostic output, which the game switches off at
/// start.
namespace vorbela::DebugUtilities {

inline constexpr std::size_t CHILD_LIMIT = 25;

/// The screen's centre, and the points that a pixel covers.
void printSystemInfo(const Runtime& runtime);
void printGlobals(const Log& log, const Json& gameManager);
/// A line for the object, and then its first `limit` children, one level deeper.
void printDisplayList(const Node& object, int depth, std::size_t limit = CHILD_LIMIT);
void printScene(const Stage& stage);

/// The board row by row, as its model has it and as it shows.
std::string toString(const board::Grid& grid);
std::string toViewString(const board::Grid& grid, const board::BoardView& view);

} // namespace vorbela::DebugUtilities
