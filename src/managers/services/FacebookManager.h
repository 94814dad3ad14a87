#pragma once

#include "managers/services/FacebookFriend.h"
#include "platform/runtime/Owner.h"
#include "platform/services/Facebook.h"

namespace vorbela {

class GameServer;
class PersistentDataManager;
class SceneManager;
struct Session;
struct Settings;

/// Logs the player in with Facebook, tells the game server who that is, lists friends and sends them
/// requests.
///
/// Every operation begins with a login, and one is pending at a time: a new one takes over the reports of
/// the one before.
class FacebookManager {
public:
    struct Links {
        Runtime& runtime;
        Facebook& facebook;
        const Settings& settings;
        Session& session;
        GameServer& server;
        PersistentDataManager& data;
        SceneManager& scenes;
    };

    using FriendsCallback = Callback<const std::vector<FacebookFriend>&>;

    explicit FacebookManager(const Links& links) : links_(links), scope_(links.runtime) {}

    /// With `welcome`, the game server learns the player's identity and a message greets the player.
    /// Without, the last operation is carried out again, if there was one.
    void login(bool welcome = false);
    /// Fetches the player's profile for the game server.
    void getInfo();
    /// As `getInfo`, but the reports go to `handler`.
    void getInfo(Facebook::Handler handler);
    /// `onFriends` is not called when the login or the request fails.
    void getFriendsOnApp(FriendsCallback onFriends);
    /// `onSent` is called once, later, whether the request was sent, was cancelled or could not be shown.
    void sendChallenge(std::string friendId, Callback<> onSent);
    void inviteFriend();

    /// Tells the game server the player's Facebook identity, and takes the player record that it answers
    /// with.
    void updateConfigData(const std::string& fbId, const std::string& firstName);

private:
    enum class Mode { GetUserInfo, GetFriends, SendChallenge, InviteFriends };

    void begin(Mode mode);
    void openLogin(const std::vector<std::string>& permissions, Facebook::Handler handler);

    void loginListener(const FacebookReport& report);
    void listener(const FacebookReport& report);
    void onLoginOpened(const FacebookReport& report);
    void carryOut(Mode mode);
    void onFriendsReceived(const std::string& response);
    /// Returns the player's first name, or nothing for a response that is no profile.
    std::optional<std::string> onProfileReceived(const std::string& response);
    void showLoginDialog(const std::string& firstName);

    Links links_;
    Scope scope_;
    std::optional<Mode> mode_;
    std::optional<std::string> accessToken_;
    std::string recipient_;
    FriendsCallback onFriends_;
    Callback<> onSent_;
};

} // namespace vorbela
