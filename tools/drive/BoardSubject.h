#pragma once

#include "board/BoardHost.h"
#include "drive/Drive.h"

namespace vorbela {

/// Drives the match-three game, whose board `look` then lists too.
inline Drive::Subject subjectOf(const board::BoardHost& host) {
    return {.opening = [host](Context& context) { host.open(context); },
            .describe = [host](Json& look) { look.set("board", host.columns()); }};
}

} // namespace vorbela
