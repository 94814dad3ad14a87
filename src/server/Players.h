#pragma once

#include "platform/data/Database.h"
#include "server/Player.h"

namespace vorbela::server {

/// What a password proves, worked out apart from the storage because it is slow.
struct PasswordCheck {
    /// The account's hash that it was checked against. Absent when there was no such account.
    std::optional<std::string> against;
    bool matches = false;
    /// For a new account.
    std::optional<std::string> hash;
};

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
    /// The hash of the account with that name. Absent when there is none.
    std::optional<std::string> passwordHashOf(const std::string& user) const;
    /// Against what `passwordHashOf` gave. Needs no storage, so it can run beside other requests.
    static PasswordCheck checkPassword(const std::string& password, const std::optional<std::string>& stored);

    /// The first login with a name makes the account, and a guest keeps what they have earned. The password
    /// was checked against what is stored now.
    Result<Player> logIn(const std::string& device, const std::string& user, const PasswordCheck& password);
    Result<Player> logInWithToken(const std::string& device, const std::string& token);

    /// Gives the player as stored, with an id.
    Result<Player> save(Player player);

private:
    std::optional<Player> find(std::string_view condition, const Database::Parameters& parameters) const;
    Result<Player> seat(const std::string& device, Result<Player> player);

    Database& database_;
};

} // namespace vorbela::server
