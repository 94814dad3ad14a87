/*
 * Keeps the player's Facebook profile as named properties, and the friends and their scores in two
 * tables joined by uid. Replies from the Graph API arrive as JSON and are written one by one
 * inside a transaction: an entry that is of no use is skipped and counts as a success, while a
 * failed write stops the rest and fails the whole call. Scores are read back level by level, for
 * the levels that the game's own table holds.
 */
#include "managers/player/FriendStore.h"

#include "managers/player/GameProps.h"
#include "utilities/utils.h"

#include <algorithm>

namespace vorbela {

// The properties are stored together or not at all, so a new uid never stands beside an old name.
bool FriendStore::saveFacebookUserData(const Profile& profile) {
    return database_.transaction([&] {
        return gameProps::set(database_, "fbuid", profile.uid) &&
               gameProps::set(database_, "firstName", profile.firstName) &&
               gameProps::set(database_, "lastName", profile.lastName) &&
               gameProps::set(database_, "pictureUrl", profile.pictureUrl) &&
               gameProps::set(database_, "gender", profile.gender);
    });
}

std::optional<std::string> FriendStore::getFacebookUid() const {
    return gameProps::get(database_, "fbuid").text();
}

bool FriendStore::saveFriendList(const Json& reply) {
    const auto save = [this](const Json& entry) {
        // Returning true skips the friend; false would end all_of and undo those already stored.
        if (entry["installed"].boolean() != true || !entry["id"].text()) {
            return true;
        }
        return database_.run(
            "INSERT OR REPLACE INTO QB_FRIENDS (uid, firstname, lastname, picture) VALUES (?, ?, ?, ?)",
            {entry["id"].text(), entry["first_name"].text(), entry["last_name"].text(),
             entry["picture"]["data"]["url"].text()});
    };
    // Friends missing from the reply stay in the table; only removeFacebookFriends deletes them.
    return database_.transaction([&] { return std::ranges::all_of(reply["data"].items(), save); });
}

std::vector<std::string> FriendStore::getFriendIds() const {
    std::vector<std::string> ids;
    for (const auto& row : database_.rows("SELECT uid FROM QB_FRIENDS")) {
        ids.push_back(row[0].text().value_or(""));
    }
    return ids;
}

// The scores go together with the friends they belong to. The player's own profile stays.
bool FriendStore::removeFacebookFriends() {
    return database_.transaction(
        [this] { return database_.run("DELETE FROM QB_FRIENDS_SCORE; DELETE FROM QB_FRIENDS"); });
}

bool FriendStore::saveFriendsScore(const Json& replies) {
    const auto save = [this](const Json& reply) {
        // Each reply in the batch carries its body as JSON text, which needs parsing of its own. A
        // body that does not parse becomes an empty value and is skipped.
        const Json body = Json::parse(reply["body"].text().value_or("")).value_or(Json());
        const Json::Array& posts = body["data"].items();
        return posts.empty() || saveScores(posts.front());
    };
    return database_.transaction([&] { return std::ranges::all_of(replies.items(), save); });
}

// The scores come as one string in level order: "120_80_45" gives 120 to level 1, 80 to level 2
// and 45 to level 3. Empty pieces are removed before the counting, so they take up no level. A
// post without a sender is skipped.
bool FriendStore::saveScores(const Json& post) {
    const auto uid = post["from"]["id"].text();
    auto scores = utils::split(post["data"]["score_str"].text().value_or(""), "_");
    std::erase(scores, "");
    int levelId = 0;
    return !uid || std::ranges::all_of(scores, [&](const std::string& score) {
        return database_.run("INSERT OR REPLACE INTO QB_FRIENDS_SCORE (uid, levelid, score) VALUES (?, ?, ?)",
                             {uid, ++levelId, SqlValue(score).integer()});
    });
}

// The list at position 0 belongs to level 1. Level ids are taken to run from 1 without gaps,
// because their number serves as the last id.
std::vector<std::vector<FriendStore::Score>> FriendStore::getFriendsScore() const {
    std::vector<std::vector<Score>> lists;
    for (int levelId = 1, count = levelCount(); levelId <= count; ++levelId) {
        lists.push_back(getFriendsScore(levelId));
    }
    return lists;
}

std::vector<FriendStore::Score> FriendStore::getFriendsScore(int levelId) const {
    std::vector<Score> scores;
    // Scores can be stored for levels that this game does not have; they are not shown.
    if (levelId > levelCount()) {
        return scores;
    }
    for (const auto& row :
         database_.rows("SELECT picture, firstname, score FROM QB_FRIENDS JOIN "
                        "QB_FRIENDS_SCORE USING (uid) WHERE levelid = ? ORDER BY score DESC",
                        {levelId})) {
        scores.push_back(
            {row[0].text().value_or(""), row[1].text().value_or(""), row[2].smallInteger().value_or(0)});
    }
    return scores;
}

int FriendStore::levelCount() const {
    return database_.value("SELECT count(DISTINCT levelid) FROM QB_LEVELS").smallInteger().value_or(0);
}

} // namespace vorbela
