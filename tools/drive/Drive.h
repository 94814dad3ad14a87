#pragma once

#include "host/HeadlessHost.h"
#include "launch/Game.h"
#include "platform/data/Json.h"

namespace vorbela {

/// The whole game with no window, on a clock that moves only when told. It exits normally with this object.
class Drive {
public:
    /// What is to be driven, when it is not the quiz.
    struct Subject {
        Game::Opening opening;
        /// Adds its own members to what `look` answers.
        std::function<void(Json& look)> describe;
    };

    static Result<std::unique_ptr<Drive>> start(const LaunchOptions& options, Subject subject = {});
    ~Drive();

    host::HeadlessHost& host() const { return *host_; }
    host::StandIns& standIns() const { return game_->standIns(); }
    Context& context() const { return game_->context(); }

    /// What is visible, back to front.
    std::vector<Stage::Sight> sights() const;

    Json look() const;
    /// What was reported, played and opened since the last call.
    Json log();
    Json stats() const;

private:
    Drive(std::unique_ptr<host::HeadlessHost> host, std::unique_ptr<Game> game, Subject subject)
        : host_(std::move(host)), game_(std::move(game)), subject_(std::move(subject)) {}

    std::unique_ptr<host::HeadlessHost> host_;
    std::unique_ptr<Game> game_;
    Subject subject_;
};

} // namespace vorbela
