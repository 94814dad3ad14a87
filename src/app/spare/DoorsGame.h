#pragma once

#include "platform/data/Json.h"
#include "platform/display/Node.h"

namespace vorbela {

/// Raised on the event bus by a minigame, with whatever it has to report.
struct MinigameEvent {
    Json fields;
};

/// The door minigame, as its entry sees it. The game has none.
class DoorsGame {
public:
    virtual ~DoorsGame() = default;

    /// Adds the display of a level, counted from 1.
    virtual void init(Node& parent, int level) = 0;
    virtual void start() = 0;
};

} // namespace vorbela
