/*
 * Runs the game's Facebook actions, each of which begins by opening a login. The public methods
 * note in mode_ what is wanted, and once the login report arrives, listener() sends the matching
 * request or opens the dialog; the reports that follow come to the same handler, which uses mode_
 * again to tell whose answer it holds. A profile goes on to the game server, whose config then
 * replaces the session's player. There is one mode_, one recipient and one callback of each kind,
 * so a new action takes the place of the one before.
 */
#include "managers/services/FacebookManager.h"

#include "managers/Events.h"
#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/server/GameServer.h"
#include "platform/scenes/SceneManager.h"

namespace vorbela {
namespace {

using Kind = FacebookReport::Kind;

constexpr const char* PROFILE_FIELDS = "id,name,first_name,last_name,email,picture,gender";
// Each of these is read by readFriends. Without `id` in the list, all entries would be left out.
constexpr const char* FRIEND_FIELDS = "installed,id,name,first_name,last_name,picture.type(large)";

constexpr const char* CHALLENGE_MESSAGE = "Ho completato una scalata di Vorbela! Riesci a battermi?";
constexpr const char* INVITATION_MESSAGE =
    "Scarica Vorbela e vieni a giocare con me. Vediamo se riesci a battermi...";

/// An entry without an id is left out, since nobody could be challenged by it.
std::vector<FacebookFriend> readFriends(const Json& list) {
    // Only the id is required: other texts that are missing become empty, and a missing
    // `installed` counts as false. A list that is null gives no friends.
    std::vector<FacebookFriend> friends;
    for (const Json& entry : list.items()) {
        if (const std::optional<std::string> id = entry["id"].text()) {
            friends.push_back({.id = *id,
                               .name = entry["name"].text().value_or(""),
                               .firstName = entry["first_name"].text().value_or(""),
                               .lastName = entry["last_name"].text().value_or(""),
                               .pictureUrl = entry["picture"]["data"]["url"].text().value_or(""),
                               .installed = entry["installed"].boolean().value_or(false)});
        }
    }
    return friends;
}

} // namespace

void FacebookManager::login(bool welcome) {
    // Both handlers take the same reports. loginListener goes straight on to the profile and the
    // welcome dialog, while listener follows mode_.
    const auto handler = welcome ? &FacebookManager::loginListener : &FacebookManager::listener;
    openLogin({"user_friends", "email"}, scope_.bind(std::bind_front(handler, this)));
}

void FacebookManager::getInfo() {
    begin(Mode::GetUserInfo);
}

void FacebookManager::getInfo(Facebook::Handler handler) {
    mode_ = Mode::GetUserInfo;
    // The reports go to the caller's handler and not to listener(), so what follows the login is
    // up to the caller.
    openLogin({}, std::move(handler));
}

void FacebookManager::getFriendsOnApp(FriendsCallback onFriends) {
    onFriends_ = std::move(onFriends);
    begin(Mode::GetFriends);
}

void FacebookManager::sendChallenge(std::string friendId, Callback<> onSent) {
    recipient_ = std::move(friendId);
    onSent_ = std::move(onSent);
    begin(Mode::SendChallenge);
}

void FacebookManager::inviteFriend() {
    begin(Mode::InviteFriends);
}

// Shows the new name at once, then asks the server for the config that belongs to this Facebook
// account. Listeners may thus hear of a changed player twice: first for the local name, then for
// the server's record. If the reply cannot be read as a config, the local name stays.
void FacebookManager::updateConfigData(const std::string& fbId, const std::string& firstName) {
    Session& session = links_.session;
    EventBus& events = links_.runtime.events();
    if (session.user) {
        session.user->name = firstName;
        events.raise(PlayerChangedEvent{});
    }

    Form form;
    form.add("deviceid", links_.server.deviceId()).add("fbid", fbId).add("fbname", firstName);
    // There is a token only after a login has opened.
    if (accessToken_) {
        form.add("fbtoken", *accessToken_);
    }
    links_.server.post(Endpoint::GetConfig, std::move(form),
                       scope_.bind([&session, &events](const ServerReply& reply) {
                           if (std::optional<ConfigRecord> config = readConfig(reply.body)) {
                               // The player is copied out first, because the next line moves the
                               // whole config away.
                               session.user = config->player;
                               session.configData = std::move(config);
                               events.raise(PlayerChangedEvent{});
                           }
                       }));
}

void FacebookManager::begin(Mode mode) {
    mode_ = mode;
    openLogin({}, scope_.bind([this](const FacebookReport& report) { listener(report); }));
}

void FacebookManager::openLogin(const std::vector<std::string>& permissions, Facebook::Handler handler) {
    const std::string& appId = links_.settings.facebook.appId;
    if (appId.empty()) {
        // To whoever waits, it is a login that did not open.
        scope_.after(0ms, [handler = std::move(handler)] { handler({.kind = Kind::Login}); });
        return;
    }
    links_.facebook.login(appId, permissions, std::move(handler));
}

void FacebookManager::loginListener(const FacebookReport& report) {
    if (!report.succeeded) {
        return;
    }
    // The login report leads to the request, and the answer to that request comes back here as the
    // second kind.
    if (report.kind == Kind::Login) {
        onLoginOpened(report);
        links_.facebook.request("me", PROFILE_FIELDS);
    } else if (report.kind == Kind::Request) {
        // Without a usable profile there is no name to greet, so no dialog appears.
        if (const std::optional<std::string> firstName = onProfileReceived(report.response)) {
            showLoginDialog(*firstName);
        }
    }
}

void FacebookManager::listener(const FacebookReport& report) {
    if (report.kind == Kind::Login && report.succeeded) {
        onLoginOpened(report);
        // A plain login(false) may come before any action has been chosen; then there is nothing
        // to carry out.
        if (mode_) {
            carryOut(*mode_);
        }
    } else if (report.kind != Kind::Request) {
        // A dialog has closed, or none will open.
        if (mode_ == Mode::SendChallenge) {
            // A login that failed also ends here, so the callback means that the attempt is over,
            // not that a challenge was sent. std::exchange empties onSent_ before the call, which
            // lets the callback start another challenge and store a new one.
            std::exchange(onSent_, {})();
        }
    } else if (report.succeeded && mode_ == Mode::GetUserInfo) {
        onProfileReceived(report.response);
    } else if (report.succeeded && mode_ == Mode::GetFriends) {
        onFriendsReceived(report.response);
    }
}

void FacebookManager::onLoginOpened(const FacebookReport& report) {
    // Kept for updateConfigData, which sends it along with the Facebook id.
    accessToken_ = report.accessToken;
    links_.data.grantFacebookAuth();
}

// Sends the one request or dialog that belongs to the mode. It needs an open login, and the
// outcome is picked up by listener(), whose branches must know each mode whose answer matters.
void FacebookManager::carryOut(Mode mode) {
    Facebook& facebook = links_.facebook;
    switch (mode) {
    case Mode::GetUserInfo: facebook.request("me", PROFILE_FIELDS); break;
    case Mode::GetFriends: facebook.request("me/friends", FRIEND_FIELDS); break;
    case Mode::SendChallenge:
        facebook.showAppRequestDialog({.message = CHALLENGE_MESSAGE, .to = recipient_});
        break;
    case Mode::InviteFriends: facebook.showAppRequestDialog({.message = INVITATION_MESSAGE}); break;
    }
}

void FacebookManager::onFriendsReceived(const std::string& response) {
    if (const std::optional<Json> answer = Json::parse(response)) {
        // Also refreshes the player's own profile: mode_ becomes GetUserInfo, so the next login
        // report asks for "me" instead of the friends again.
        getInfo();
        onFriends_(readFriends((*answer)["data"]));
    }
}

std::optional<std::string> FacebookManager::onProfileReceived(const std::string& response) {
    // An answer that does not parse becomes null, whose members read as absent, so it meets the
    // same test below as a profile without an id or a first name.
    const Json profile = Json::parse(response).value_or(Json());
    const std::optional<std::string> id = profile["id"].text();
    std::optional<std::string> firstName = profile["first_name"].text();
    if (!id || !firstName) {
        return std::nullopt;
    }
    updateConfigData(*id, *firstName);
    // The name goes back to the caller for the greeting, without waiting for the server's reply to
    // the update.
    return firstName;
}

void FacebookManager::showLoginDialog(const std::string& firstName) {
    links_.scenes.showOverlay(
        scenes::ALERT,
        {.title = "Login Effettuata",
         .text = "Hai effettuato con successo la login con il tuo account Facebook.\n\nBenvenuto " +
                 firstName + "!",
         .height = 110});
}

} // namespace vorbela
