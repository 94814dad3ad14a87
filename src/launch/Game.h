#pragma once

#include "host/Host.h"
#include "host/standins/StandIns.h"
#include "launch/LaunchOptions.h"
#include "screens/Context.h"
#include "server/LocalServer.h"

namespace vorbela {

class Application;

/// The application as a desktop runs it: among stand-ins for a phone's services, and with a game server of
/// its own unless the settings name one. It must be destroyed before its host.
class Game {
public:
    /// Defines and shows a first scene in place of the start menu.
    using Opening = std::function<void(Context&)>;

    static Result<std::unique_ptr<Game>> start(host::Host& host, const LaunchOptions& options,
                                               const Opening& opening = {});
    /// Starts a game in a window, and returns when the player leaves.
    [[nodiscard]] static std::optional<Failure> play(const LaunchOptions& options,
                                                     const Opening& opening = {});
    ~Game();

    Context& context();
    host::StandIns& standIns() { return standIns_; }

private:
    Game(host::Host& host, host::AdMode ads, const Settings& settings,
         std::optional<server::LocalServer> server);
    /// The stand-in store sells the packs of the coin store, under their coins and their prices.
    void listCoinPacks();

    std::optional<server::LocalServer> server_;
    host::StandIns standIns_;
    std::unique_ptr<Application> application_;
};

} // namespace vorbela
