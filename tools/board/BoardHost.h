#pragma once

#include "game/board/model/GameMode.h"
#include "launch/CommandLine.h"
#include "platform/data/Json.h"
#include "screens/Context.h"

#include <memory>

namespace vorbela::board {

class BoardEngine;
struct HostState;

/// As the command line gives them.
struct HostOptions {
    std::string mode;
    /// Absent: it begins on the map.
    std::optional<std::int64_t> level;
    bool older = false;

    /// Has the command line fill these in. The programs differ in what they call the mode.
    void addTo(CommandLine& commandLine, const std::string& modeOption, const std::string& modeHelp);
};

/// The least that the match-three game needs around it: its sheets, its scene and a map. Copies are one host.
class BoardHost {
public:
    /// Refuses an unknown mode, and a level that is missing or malformed.
    static Result<BoardHost> from(const HostOptions& options);

    /// Takes the place of the start menu.
    void open(Context& context) const;

    /// Null while no level is being played.
    std::shared_ptr<BoardEngine> engine() const;
    /// The codes of the squares, column by column and each from the top; null while no level is being played.
    Json columns() const;

private:
    BoardHost(std::shared_ptr<HostState> state, std::optional<int> level)
        : state_(std::move(state)), level_(level) {}

    std::shared_ptr<HostState> state_;
    std::optional<int> level_;
};

} // namespace vorbela::board
