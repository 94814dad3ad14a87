/*
 * Plays the board in a window: it parses the command line, makes a host from the options, and
 * opens that host once the game supplies a context. A step that ends the run early decides the
 * exit status.
 */
#include "board/BoardHost.h"
#include "launch/Game.h"

using namespace vorbela;

int main(int argc, char** argv) {
    CommandLine commandLine("vorbela-board", "Plays Vorbela's match-three game in a window.");
    board::HostOptions options{.mode = "classic"};
    options.addTo(commandLine, "--mode", "How it is played: classic, map, zen or snack (classic)");
    if (const auto status = commandLine.parse(argc, argv)) {
        return *status;
    }
    const auto host = board::BoardHost::from(options);
    if (!host) {
        return commandLine.refuse(host.failure());
    }
    const auto failure =
        Game::play(commandLine.options(), [&host](Context& context) { host->open(context); });
    return failure ? commandLine.fail(*failure) : EXIT_SUCCESS;
}
