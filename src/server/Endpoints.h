#pragma once

#include "platform/data/Json.h"
#include "server/DemoPlayers.h"
#include "server/Form.h"
#include "server/WorkQueue.h"

#include <boost/asio/thread_pool.hpp>

#include <functional>
#include <mutex>

namespace vorbela::server {

/// The protocol without its transport: a request's body in, a reply out. Any number of threads may ask at
/// once, and none waits: what a request reads and writes is done in turn with the others, on the storage's
/// one thread. A login's password is worked out first on the hashing's threads, which then hand the login
/// to the storage.
class Endpoints {
public:
    /// Called once for each request: at once, on the thread that asked, for a request refused as it stands,
    /// or later on the storage's thread. Dropped uncalled only when the endpoints have finished.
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
    /// Finishes.
    ~Endpoints();

    /// Each request is one transaction, so a refused one changes nothing. What the request points to is
    /// needed only until this returns.
    void answer(const Request& request, const Reply& reply);
    /// Takes no more requests. The logins still waiting for their password to be worked out are dropped; what
    /// was begun is answered by the time this returns.
    void finish();

private:
    struct Route;
    /// How a request reaches the storage.
    enum class Road {
        /// Straight.
        Direct,
        /// After its password is worked out against the stored hash, which takes long.
        PasswordFirst,
    };

    static const Route* routeTo(std::string_view endpoint);
    /// On the storage's thread; dropped once the endpoints have finished.
    void onStorage(std::function<void()> work);
    /// The route's handler in one transaction, on the storage's thread. Absent when the password was checked
    /// against a hash that is no longer stored.
    std::optional<Json> inTransaction(const Route& route, const Form& form, const Request& request,
                                      const std::optional<PasswordCheck>& password);
    /// Reads the stored hash, has the password worked out against it on the hashing's threads, and then
    /// logs in on the storage's: again, should an account of that name have been made meanwhile.
    void checkPasswordThenLogIn(const Form& form, Timestamp now, const Reply& reply, int attemptsLeft);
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

    /// The login being answered, during its transaction.
    std::optional<PasswordCheck> password_;

    Database database_;
    QuestionSet questions_;
    std::string signingKey_;
    Players players_{database_};
    ChallengeStore challenges_{database_};
    Referee referee_{challenges_, players_};
    DemoPlayers demoPlayers_;
    /// Held while work is handed to the storage, and while it is closed to more.
    std::mutex handing_;
    bool finished_ = false;
    /// Last, so that what they run is done before what it uses goes.
    WorkQueue hashing_;
    /// Whatever reads or writes the storage, one piece at a time.
    boost::asio::thread_pool storage_{1};
};

} // namespace vorbela::server
