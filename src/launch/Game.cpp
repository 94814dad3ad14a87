#include "launch/Game.h"

#include "app/Application.h"
#include "host/WindowedHost.h"
#include "managers/services/InAppPurchaseManager.h"
#include "platform/data/Files.h"
#include "utilities/utils.h"

#include <fmt/format.h>

namespace vorbela {
namespace {

// An empty signing key is handed over as no key at all. The key the server then reports is read
// back in start().
Result<server::LocalServer> startServer(host::Host& host, const LaunchOptions& options) {
    const std::string& key = options.settings.server.signingKey;
    return server::LocalServer::start({.dataFolder = options.host.dataFolder / "server",
                                       .resources = installedResources(),
                                       .signingKey = key.empty() ? std::nullopt : std::optional(key),
                                       .seed = host.runtime().random().bits()},
                                      host.device().clock);
}

} // namespace

Game::Game(host::Host& host, host::AdMode ads, const Settings& settings,
           std::optional<server::LocalServer> server)
    : server_(std::move(server)),
      standIns_(host.stage(), host.device(), {.ads = ads, .serverUrl = settings.server.url}),
      application_(
          std::make_unique<Application>(host.stage(), host.device(), standIns_.services(), settings)) {
    // Runs in the body because it reads the packs from the context of application_, which has to
    // be built by then.
    listCoinPacks();
}

Game::~Game() = default;

Result<std::unique_ptr<Game>> Game::start(host::Host& host, const LaunchOptions& options,
                                          const Opening& opening) {
    // A copy, because the local server's address and key are filled in below while the caller's
    // options stay unchanged.
    Settings settings = options.settings;
    std::optional<server::LocalServer> server;
    if (settings.server.url.empty()) {
        auto started = startServer(host, options);
        if (!started) {
            return started.failure();
        }
        // The notice, the address and the key are read before the server is moved from at the end
        // of this block.
        if (const auto& notice = started->notice()) {
            fmt::print(stderr, "vorbela: {}\n", *notice);
        }
        settings.server = {.url = started->baseUrl(), .signingKey = started->signingKey()};
        server = std::move(*started);
    }

    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Game> game(new Game(host, options.ads, settings, std::move(server)));
    if (const auto failure = game->application_->start()) {
        return *failure;
    }
    if (opening) {
        opening(game->context());
    } else {
        game->application_->showMenu();
    }
    return game;
}

std::optional<Failure> Game::play(const LaunchOptions& options, const Opening& opening) {
    const auto host = host::WindowedHost::open(options.host);
    if (!host) {
        return host.failure();
    }
    // Begins as a failure, so a callback that never ran would also end in the check below.
    // Declared after the host, the game is destroyed before it.
    Result<std::unique_ptr<Game>> game = Failure{};
    if (auto failure = (*host)->openWindow([&] { game = start(**host, options, opening); })) {
        return failure;
    }
    if (!game) {
        return game.failure();
    }
    (*host)->run();
    return std::nullopt;
}

void Game::listCoinPacks() {
    std::vector<StoreProduct> products;
    for (const CoinPack& pack : context().purchases.listOfProducts()) {
        products.push_back(
            {pack.productId, pack.androidPrice, fmt::format("{} monete", utils::comma_value(pack.coins))});
    }
    standIns_.store().list(std::move(products));
}

Context& Game::context() {
    return application_->context();
}

} // namespace vorbela
