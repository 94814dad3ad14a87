#pragma once

#include "platform/data/Database.h"
#include "server/Player.h"

namespace vorbela::server {

/// The stored players, which of them each device plays as, and the logins that change that.
class Players {
public:
    explicit Players(Database& database) : database_(database) {}

    std::optional<Player> withId(PlayerId id) const;
    std::optional<Player> onDevice(const std::string& device) const;
    /// The oldest player with that Facebook id, other than the one who asks.
    std::optional<Player> friendOf(PlayerId asker, const std::string& facebookId) const;

    /// The device's player. A new device gets a new guest.
    Result<Player> admit(const std::string& device);
    /// The first login with a name makes the account, and a guest keeps what they have earned.
    Result<Player> logIn(const std::string& device, const std::string& user, const std::string& password);
    Result<Player> logInWithToken(const std::string& device, const std::string& token);

    /// Gives the player as stored, with an id.
    Result<Player> save(Player player);

private:
    std::optional<Player> find(std::string_view condition, const Database::Parameters& parameters) const;
    Result<Player> seat(const std::string& device, Result<Player> player);

    Database& database_;
};

} // namespace vorbela::server
