/*
 * Keeps challenges as rows of one table and turns them back into objects. Each query supplies a
 * condition, which one and all complete into a SELECT, and challengeFrom reads the rows by
 * position. The column order is therefore shared by challengeFrom, sideFrom, append and the
 * statement in save, and has to change in all of them together.
 */
#include "server/ChallengeStore.h"

#include "server/Form.h"
#include "server/Refusals.h"

#include <fmt/format.h>

#include <span>

namespace vorbela::server {
namespace {

constexpr int LIST_LENGTH = 100;
// The player, then the score, seconds left, highest question and completed flag of the climb.
constexpr std::size_t SIDE_COLUMNS = 5;

int numberIn(const SqlValue& value) {
    return value.smallInteger().value_or(0);
}

Challenge::Side sideFrom(std::span<const SqlValue> row) {
    Challenge::Side side{.player = row[0].integer()};
    // The score column alone tells whether this side has played: a stored 0 is a climb with an
    // empty pot, NULL is no climb.
    if (!row[1].isNull()) {
        side.climb = Climb{numberIn(row[1]), numberIn(row[2]), numberIn(row[3]), numberIn(row[4]) != 0};
    }
    return side;
}

void append(Database::Row& row, const Challenge::Side& side) {
    // Taken before anything is added, so that the resize below brings a side without a climb to
    // its full five columns and the next side still starts in its own place.
    const std::size_t end = row.size() + SIDE_COLUMNS;
    row.emplace_back(side.player);
    if (const auto& climb = side.climb) {
        row.insert(row.end(), {climb->score, climb->secondsLeft, climb->maxQuestion, climb->completed});
    }
    row.resize(end);
}

Challenge challengeFrom(std::span<const SqlValue> row) {
    // Six columns come first, then five for each side, 16 in all. The sides are counted from the
    // end: the last ten begin with the first side, the last five are the second. A question list
    // that is absent or cannot be parsed becomes an empty one.
    return {.id = row[0].integer().value_or(0),
            .state = static_cast<Challenge::State>(numberIn(row[1])),
            .since = row[2].integer().value_or(0),
            .dbVersion = numberIn(row[3]),
            .betweenFriends = numberIn(row[4]) != 0,
            .questionIds = parseNumbers(row[5].text().value_or("")).value_or(std::vector<int>()),
            .first = sideFrom(row.last(2 * SIDE_COLUMNS)),
            .second = sideFrom(row.last(SIDE_COLUMNS))};
}

} // namespace

std::optional<Challenge> ChallengeStore::withId(ChallengeId id) const {
    return one("id = ?", {id});
}

std::vector<Challenge> ChallengeStore::listFor(PlayerId player) const {
    // The second player sees the challenge only after the first player's climb is stored. The
    // numbered ?1 lets one bound value serve both comparisons.
    return all("firstPlayer = ?1 OR (secondPlayer = ?1 AND firstScore IS NOT NULL) "
               "ORDER BY since DESC, id DESC LIMIT ?2",
               {player, LIST_LENGTH});
}

std::vector<Challenge> ChallengeStore::inState(Challenge::State state, Timestamp moment) const {
    return all("state = ? AND since <= ? ORDER BY since, id", {static_cast<int>(state), moment});
}

std::optional<Challenge> ChallengeStore::openTo(PlayerId player, int dbVersion) const {
    // Only WaitingOpponent is matched, so a challenge waiting for a friend is never offered to
    // others.
    return one("state = ? AND firstPlayer != ? AND dbVersion = ? ORDER BY since, id",
               {static_cast<int>(Challenge::State::WaitingOpponent), player, dbVersion});
}

std::optional<Challenge> ChallengeStore::lastRandomOf(PlayerId player) const {
    // The brackets make the test on betweenFriends apply to both sides of the OR. Ordering by id
    // rather than since keeps a later change of state from altering which one is last.
    return one("(firstPlayer = ?1 OR secondPlayer = ?1) AND NOT betweenFriends ORDER BY id DESC", {player});
}

std::optional<Challenge> ChallengeStore::lastInvitation(PlayerId from, PlayerId to) const {
    return one("firstPlayer = ? AND secondPlayer = ? AND betweenFriends ORDER BY id DESC", {from, to});
}

Result<Challenge> ChallengeStore::save(Challenge challenge) {
    Database::Row row{challenge.id,
                      static_cast<int>(challenge.state),
                      challenge.since,
                      challenge.dbVersion,
                      challenge.betweenFriends,
                      fmt::to_string(fmt::join(challenge.questionIds, ","))};
    append(row, challenge.first);
    append(row, challenge.second);
    // An id of 0 becomes NULL, so the database assigns one. With an existing id, REPLACE deletes
    // the old row and inserts the new one, so lastInsertId fits both cases.
    if (!database_.run(
            "REPLACE INTO challenges VALUES (nullif(?, 0), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            row)) {
        return Failure{refusals::NOT_STORED};
    }
    challenge.id = database_.lastInsertId();
    return challenge;
}

std::vector<Challenge> ChallengeStore::all(std::string_view condition,
                                           const Database::Parameters& parameters) const {
    std::vector<Challenge> challenges;
    // The condition becomes part of the SQL text, so values belong in the parameters.
    database_.forEach(fmt::format("SELECT * FROM challenges WHERE {}", condition), parameters,
                      [&challenges](const Database::Row& row) { challenges.push_back(challengeFrom(row)); });
    return challenges;
}

std::optional<Challenge> ChallengeStore::one(std::string_view condition,
                                             const Database::Parameters& parameters) const {
    // The limit goes after the condition, which may end in ORDER BY but must not have a LIMIT of
    // its own.
    const auto found = all(fmt::format("{} LIMIT 1", condition), parameters);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

} // namespace vorbela::server
