#include "server/Players.h"

#include "server/Refusals.h"
#include "server/Secrets.h"

#include <fmt/core.h>

namespace vorbela::server {
namespace {

constexpr std::size_t TOKEN_LENGTH = 32;

Player playerFrom(const Database::Row& row) {
    const auto number = [&row](std::size_t column) { return row[column].integer().value_or(0); };
    return {.id = number(0),
            .facebookId = row[1].text(),
            .facebookName = row[2].text(),
            .palvessaUser = row[3].text(),
            .passwordHash = row[4].text(),
            .token = row[5].text(),
            .diamonds = number(6),
            .figures = {number(7), number(8), number(9), number(10), number(11), number(12)}};
}

} // namespace

std::optional<Player> Players::withId(PlayerId id) const {
    return find("id = ?", {id});
}

std::optional<Player> Players::onDevice(const std::string& device) const {
    return find("id = (SELECT player FROM devices WHERE id = ?)", {device});
}

std::optional<Player> Players::friendOf(PlayerId asker, const std::string& facebookId) const {
    return find("facebookId = ? AND id != ?", {facebookId, asker});
}

Result<Player> Players::admit(const std::string& device) {
    const auto known = onDevice(device);
    return known ? *known : seat(device, save({}));
}

std::optional<std::string> Players::passwordHashOf(const std::string& user) const {
    const auto owner = find("palvessaUser = ?", {user});
    return owner ? std::optional(owner->passwordHash.value_or("")) : std::nullopt;
}

PasswordCheck Players::checkPassword(const std::string& password, const std::optional<std::string>& stored) {
    if (stored) {
        return {.against = stored, .matches = matchesPassword(password, *stored)};
    }
    return {.hash = hashPassword(password)};
}

Result<Player> Players::logIn(const std::string& device, const std::string& user,
                              const PasswordCheck& password) {
    if (const auto owner = find("palvessaUser = ?", {user})) {
        if (!password.matches) {
            return Failure{refusals::WRONG_PASSWORD};
        }
        return seat(device, *owner);
    }
    const auto current = onDevice(device);
    Player player = current && !current->palvessaUser ? *current : Player();
    player.palvessaUser = user;
    player.passwordHash = password.hash;
    player.token = randomSecret(TOKEN_LENGTH);
    if (!player.passwordHash || !player.token) {
        return Failure{refusals::NOT_STORED};
    }
    return seat(device, save(player));
}

Result<Player> Players::logInWithToken(const std::string& device, const std::string& token) {
    const auto owner = find("token = ?", {token});
    return owner ? seat(device, *owner) : Failure{refusals::UNKNOWN_TOKEN};
}

Result<Player> Players::save(Player player) {
    const Figures& figures = player.figures;
    if (!database_.run("REPLACE INTO players VALUES (nullif(?, 0), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {player.id, player.facebookId, player.facebookName, player.palvessaUser,
                        player.passwordHash, player.token, player.diamonds, figures.played, figures.won,
                        figures.lost, figures.tied, figures.completed, figures.potTotal})) {
        return Failure{refusals::NOT_STORED};
    }
    player.id = database_.lastInsertId();
    return player;
}

std::optional<Player> Players::find(std::string_view condition,
                                    const Database::Parameters& parameters) const {
    const auto rows = database_.rows(
        fmt::format("SELECT * FROM players WHERE {} ORDER BY id LIMIT 1", condition), parameters);
    return rows.empty() ? std::nullopt : std::optional(playerFrom(rows.front()));
}

Result<Player> Players::seat(const std::string& device, Result<Player> player) {
    if (player && !database_.run("REPLACE INTO devices VALUES (?, ?)", {device, player->id})) {
        return Failure{refusals::NOT_STORED};
    }
    return player;
}

} // namespace vorbela::server
