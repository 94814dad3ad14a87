#pragma once

#include "launch/CommandLine.h"
#include "launch/Game.h"

namespace vorbela {

/// The game in its window, from its command line, with `Watcher` on the stage from the start. Its exit
/// status.
template <class Watcher>
int playWatched(int argc, char** argv, const char* name, const char* about) {
    CommandLine commandLine(name, about);
    if (const auto status = commandLine.parse(argc, argv)) {
        return *status;
    }
    const auto failure = Game::play(commandLine.options(),
                                    [](Context& context) { context.stage.top().add<Watcher>(context); });
    return failure ? commandLine.fail(*failure) : EXIT_SUCCESS;
}

} // namespace vorbela
