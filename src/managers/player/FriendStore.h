#pragma once

#include "platform/data/Database.h"
#include "platform/data/Json.h"

namespace vorbela {

/// The player's Facebook profile and friends, with the friends' scores in the board game.
class FriendStore {
public:
    struct Profile {
        std::string uid;
        std::string firstName;
        std::string lastName;
        std::string pictureUrl;
        std::string gender;
    };

    struct Score {
        std::string picture;
        std::string firstname;
        int score = 0;

        bool operator==(const Score&) const = default;
    };

    explicit FriendStore(Database& database) : database_(database) {}

    bool saveFacebookUserData(const Profile& profile);
    std::optional<std::string> getFacebookUid() const;

    /// Keeps those of a Graph reply who have installed the game.
    bool saveFriendList(const Json& reply);
    std::vector<std::string> getFriendIds() const;
    bool removeFacebookFriends();

    /// From a batch of Graph replies, one for each friend. Those that cannot be read are skipped.
    bool saveFriendsScore(const Json& replies);
    /// One list for each stored level, the highest score first.
    std::vector<std::vector<Score>> getFriendsScore() const;
    std::vector<Score> getFriendsScore(int levelId) const;

private:
    bool saveScores(const Json& post);
    int levelCount() const;

    Database& database_;
};

} // namespace vorbela
