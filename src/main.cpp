/*
 * Parses the command line, returns early if that yields a status, and otherwise plays and turns a
 * failure into the exit status.
 */
#include "launch/CommandLine.h"
#include "launch/Game.h"

int main(int argc, char** argv) {
    vorbela::CommandLine commandLine("vorbela", "Vorbela, the quiz game.");
    if (const auto status = commandLine.parse(argc, argv)) {
        return *status;
    }
    const auto failure = vorbela::Game::play(commandLine.options());
    return failure ? commandLine.fail(*failure) : EXIT_SUCCESS;
}
