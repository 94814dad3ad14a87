/*
 * Reads the options, starts the game and then answers commands from standard input, one at a time,
 * until the input ends or the host is over. The options must be registered before `parse`, and
 * what depends on them, such as the board, is made after it.
 */
#include "drive/BoardSubject.h"
#include "drive/Commands.h"
#include "launch/CommandLine.h"

#include <iostream>
#include <limits>

using namespace vorbela;

namespace {

/// The end of the year 9999.
constexpr Timestamp LATEST_START = 253'402'300'799;

} // namespace

int main(int argc, char** argv) {
    CommandLine commandLine("vorbela-drive",
                            "Runs Vorbela with no window. Reads one command a line, and answers "
                            "each with one line of JSON.\n\n" +
                                describeCommands());
    std::optional<std::int64_t> seed;
    // A reference, so that what `parse` fills in reaches `Drive::start`.
    LaunchOptions& options = commandLine.options();
    commandLine.addNumber("--seed", seed, 0, std::numeric_limits<std::int64_t>::max(),
                          "Decides all that is random");
    commandLine.addNumber("--now", options.host.startTime, 0, LATEST_START,
                          "Where the wall clock starts, in seconds since the epoch");
    board::HostOptions boardOptions;
    boardOptions.addTo(commandLine, "--board",
                       "Start the match-three game in this mode, in place of the menu");
    for (const char* option : {"--level", "--older"}) {
        commandLine.needs(option, "--board");
    }
    // A status means that the run ends here, before any game is started.
    if (const auto status = commandLine.parse(argc, argv)) {
        return *status;
    }
    options.host.seed = seed;

    Drive::Subject subject;
    // Without a mode the subject stays empty, and the quiz is driven.
    if (!boardOptions.mode.empty()) {
        const auto host = board::BoardHost::from(boardOptions);
        if (!host) {
            return commandLine.refuse(host.failure());
        }
        subject = subjectOf(*host);
    }

    const auto started = Drive::start(options, subject);
    if (!started) {
        return commandLine.fail(started.failure());
    }
    Drive& drive = **started;
    // Asks whether the game is over before reading, so that the program does not wait for a line
    // it would not carry out.
    for (std::string line; !drive.host().isOver() && std::getline(std::cin, line);) {
        // endl flushes, so that a program at the other end of a pipe gets each answer before it
        // sends the next command.
        std::cout << runCommand(drive, line).dump() << std::endl;
    }
    return EXIT_SUCCESS;
}
