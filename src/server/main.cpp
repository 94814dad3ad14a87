// vorbela-server: the game server as a program of its own, so that several games can meet.

#include "platform/data/Files.h"
#include "platform/data/WebAddress.h"
#include "server/HttpServer.h"
#include "server/LocalServer.h"
#include "server/OptionRules.h"
#include "server/SettingsRules.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <random>

namespace vorbela::server {
namespace {

// Tells a bad option or settings file from a server that could not start, which ends with
// EXIT_FAILURE.
constexpr int EXIT_USAGE = 2;
constexpr int DEFAULT_PORT = 8080;

class WallClock final : public Clock {
public:
    Duration sinceEpoch() const override {
        // Rounds down to whole units of Duration. The system clock can be set back, so two
        // readings need not rise.
        return std::chrono::floor<Duration>(std::chrono::system_clock::now().time_since_epoch());
    }
};

// Hands the status back, so that a caller can report and leave in one return.
int fail(std::string_view message, int status) {
    fmt::print(stderr, "vorbela-server: {}\n", message);
    return status;
}

/// The key of the settings file's [server] table, read as the game reads it.
Result<std::optional<std::string>> signingKeyIn(const std::filesystem::path& file) {
    // The address is read although the server has no use for it: without a reader for it,
    // "server.url" would be refused as unknown, and the rules check the two together.
    std::string url;
    std::string key;
    auto problem =
        readSettings(file, {{"server.url", textSetting(url)}, {"server.signing_key", textSetting(key)}});
    if (!problem) {
        problem = serverSettingsProblem(url, key);
    }
    if (problem) {
        return Failure{fmt::format("{}: {}", file.string(), *problem)};
    }
    // An absent key is a success here, distinct from the failure above: the file is sound but
    // names none.
    return key.empty() ? std::nullopt : std::optional(key);
}

/// An address written out, an IPv6 one perhaps in brackets as an address in a URL has it.
CLI::Validator listenable() {
    return CLI::Validator(
        [](std::string& value) {
            std::string address = value;
            // "[::1]" becomes "::1". Brackets without a colon inside, as in "[localhost]", are
            // left on for the check below.
            if (address.size() > 2 && address.front() == '[' && address.back() == ']' &&
                address.find(':') != std::string::npos) {
                address = address.substr(1, address.size() - 2);
            }
            if (!isAddress(address)) {
                return value + " is no address";
            }
            // Changed only once the address has passed, so the message above quotes what the user
            // typed. An empty text tells CLI11 that the value is good.
            value = address;
            return std::string();
        },
        "ADDRESS");
}

int serve(const Options& options) {
    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, and sigwait() needs its signals to be blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared before the server, and so destroyed after it.
    const WallClock clock;
    const auto server = LocalServer::start(options, clock);
    if (!server) {
        return fail(server.failure().message, EXIT_FAILURE);
    }
    if (const auto& notice = server->notice()) {
        fmt::print(stderr, "vorbela-server: {}\n", *notice);
    }
    fmt::print("Listening on {}\n", server->baseUrl());
    if (const auto& file = server->signingKeyFile()) {
        fmt::print("The games need the signing key in {}\n", file->string());
    }
    // Into a pipe or a file the output is buffered, and whoever waits there for the address would
    // not see it while the server runs.
    std::fflush(stdout);

    int received = 0;
    // Sleeps until either signal comes; the return then destroys the server.
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}

int run(int count, char** arguments) {
    Options options{.resources = installedResources(), .port = DEFAULT_PORT, .seed = std::random_device()()};
    std::string dataDir = userDataFolder() / "vorbela";
    // Left absent unless the option is given, as the two cases differ: a file that the user names
    // must be readable, while the one in the usual place may be missing.
    std::optional<std::string> settings;

    CLI::App parser("The game server of Vorbela, on which several games can meet.", "vorbela-server");
    // Options copy these defaults when they are added, so this must come before the first of them.
    parser.option_defaults()->always_capture_default();
    parser.add_option("--data-dir", dataDir, "Holds the server's folder, server/")
        ->type_name("DIR")
        ->check(namesAFileOrFolder());
    parser
        .add_option("--settings", settings,
                    "Read for its [server] table ($XDG_CONFIG_HOME/vorbela/settings.toml)")
        ->type_name("FILE")
        ->check(namesAFileOrFolder());
    parser.add_option("--port", options.port, "0 takes any free port")
        ->type_name("N")
        ->transform(decimal(0, HIGHEST_PORT));
    parser.add_option("--listen", options.address, "The address to listen on")
        ->type_name("ADDRESS")
        ->transform(listenable());
    try {
        parser.parse(count, arguments);
    } catch (const CLI::Success& help) {
        return parser.exit(help);
    } catch (const CLI::Error& error) {
        return fail(error.what(), EXIT_USAGE);
    }
    // Only now does `dataDir` hold the folder that the user may have chosen.
    options.dataFolder = std::filesystem::path(dataDir) / "server";

    if (const auto file = settings ? std::optional<std::filesystem::path>(*settings) : usersSettingsFile()) {
        const auto key = signingKeyIn(*file);
        if (!key) {
            return fail(key.failure().message, EXIT_USAGE);
        }
        options.signingKey = *key;
    }
    return serve(options);
}

} // namespace
} // namespace vorbela::server

int main(int count, char** arguments) {
    return vorbela::server::run(count, arguments);
}
