#pragma once

#include "platform/data/Json.h"
#include "server/DemoPlayers.h"
#include "server/Form.h"
#include "server/WorkQueue.h"

#include <functional>
#include <mutex>

namespace vorbela::server {

/// The protocol without its transport: a request's body in, a reply out. Any number of threads may ask at
/// once; each request's storage is done in turn with the others, and only that. A login's password is worked
/// out on threads of the endpoints' own, so that the thread that asked is free meanwhile.
class Endpoints {
public:
    /// Called once for each request: at once, on the thread that asked, or, for a login, later on another.
    using Reply = std::function<void(const Json& reply)>;

    struct Request {
        std::string_view endpoint;
        std::string_view body;
        Timestamp now = 0;
        /// Where this client can download the question database.
        std::string_view questionsUrl;
    };

    Endpoints(Database database, QuestionSet questions, std::string signingKey, std::uint64_t seed);
    Endpoints(const Endpoints&) = delete;
    Endpoints& operator=(const Endpoints&) = delete;

    /// Each request is one transaction, so a refused one changes nothing. What the request points to is
    /// needed only until this returns.
    void answer(const Request& request, const Reply& reply);

private:
    struct Route;

    static const Route* routeTo(std::string_view endpoint);
    /// Absent when the password was checked against a hash that is no longer stored.
    std::optional<Json> store(const Route& route, const Form& form, const Request& request,
                              const std::optional<PasswordCheck>& password);
    /// Works out the password, apart from the storage, and then logs in. Slow: it runs on the hashing's own
    /// threads.
    Json checkAndLogIn(const Form& form, Timestamp now);
    bool isCurrent(const std::optional<PasswordCheck>& check, const Form& form) const;
    bool catchUp(Timestamp now);

    Result<Json> getConfig(const Form& form, const Request& request);
    Result<Json> logIn(const Form& form, const Request& request);
    Result<Json> logInWithToken(const Form& form, const Request& request);
    Result<Json> updateDiamonds(const Form& form, const Request& request);
    Result<Json> listChallenges(const Form& form, const Request& request);
    Result<Json> createChallenge(const Form& form, const Request& request);
    Result<Json> acceptChallenge(const Form& form, const Request& request);
    Result<Json> endClimb(const Form& form, const Request& request);

    Result<PlayerId> sender(const Form& form) const;
    Result<Player> linkFacebook(Player player, const Form& form);
    Result<Challenge> challengeAnyone(PlayerId player, int dbVersion, Timestamp now);
    Result<Challenge> challengeFriend(PlayerId player, int dbVersion, const Form& form, Timestamp now);
    Result<Json> replyWith(const Result<Challenge>& challenge, Timestamp now) const;

    /// Taken for whatever reads or writes the storage.
    std::mutex turn_;
    /// The login being answered, while it holds the turn.
    std::optional<PasswordCheck> password_;

    Database database_;
    QuestionSet questions_;
    std::string signingKey_;
    Players players_{database_};
    ChallengeStore challenges_{database_};
    Referee referee_{challenges_, players_};
    DemoPlayers demoPlayers_;
    /// Last, so that the logins under way finish before what they use goes.
    WorkQueue hashing_;
};

} // namespace vorbela::server
