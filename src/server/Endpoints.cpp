/*
 * Checks a request on the thread that brought it, then runs its handler inside one transaction on
 * the storage's single thread, so handlers need no locks of their own. A login makes a detour: its
 * stored hash is read on that thread, the password is worked out on the hashing threads, and the
 * result comes back through password_, or goes round again if the hash has changed. Overdue
 * challenges are settled by catchUp just before a handler runs. Finishing closes the hashing first
 * and the storage last, because the one feeds the other.
 */
#include "server/Endpoints.h"

#include "server/Refusals.h"
#include "server/Replies.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <array>
#include <thread>

namespace vorbela::server {
namespace {

/// Each hash takes tens of megabytes, so only so many are worked out at once.
constexpr unsigned MAX_HASHES_AT_ONCE = 8;
/// Logins beyond this, waiting for their hash, are refused: a burst of them would otherwise keep the
/// server's places, and everyone else out, for as long as the hashes take.
constexpr std::size_t MAX_LOGINS_WAITING = 128;
/// A login checks its password again only when an account of that name was made meanwhile, which happens
/// once.
constexpr int PASSWORD_ATTEMPTS = 3;

Result<Json> ownRecord(const Result<Player>& player) {
    if (!player) {
        return player.failure();
    }
    return replies::ownPlayer(*player);
}

std::optional<Climb> climbIn(const Form& form) {
    const auto score = form.number("score", Climb::FULL_POT);
    const auto secondsLeft = form.number("secondsleft", Climb::SECONDS);
    const auto maxQuestion = form.number("maxquestion", Climb::QUESTIONS);
    const auto completed = form.flag("scalatacompleted");
    if (!score || !secondsLeft || !maxQuestion || !completed) {
        return std::nullopt;
    }
    return Climb{*score, *secondsLeft, *maxQuestion, *completed};
}

} // namespace

// One row of the protocol. The order of the signed fields matters because their values are joined
// before the checksum is taken. A route that names no road goes straight to the storage.
struct Endpoints::Route {
    std::string_view endpoint;
    Result<Json> (Endpoints::*handler)(const Form&, const Request&);
    /// What the checksum covers, in order. Empty for a request that has none.
    std::vector<std::string_view> signedFields;
    Road road = Road::Direct;
};

// The demo players keep references to members declared before them, which are therefore built by
// now. The thread count is clamped because hardware_concurrency may report 0, which becomes 1,
// while 16 becomes 8.
Endpoints::Endpoints(Database database, QuestionSet questions, std::string signingKey, std::uint64_t seed)
    : database_(std::move(database)),
      questions_(std::move(questions)),
      signingKey_(std::move(signingKey)),
      demoPlayers_(players_, challenges_, referee_, questions_, seed),
      hashing_(std::clamp(std::thread::hardware_concurrency(), 1U, MAX_HASHES_AT_ONCE), MAX_LOGINS_WAITING) {}

Endpoints::~Endpoints() {
    finish();
}

const Endpoints::Route* Endpoints::routeTo(std::string_view endpoint) {
    // Static, so the pointer handed out stays valid for work that runs later on another thread.
    // Names must match exactly, case included.
    static const std::array<Route, 8> ROUTES{{
        {"getconfig", &Endpoints::getConfig, {"deviceid"}},
        {"login", &Endpoints::logIn, {"username", "password", "deviceid"}, Road::PasswordFirst},
        {"loginpt", &Endpoints::logInWithToken, {"permanenttoken", "deviceid"}},
        {"updateDiamonds", &Endpoints::updateDiamonds, {"deviceid", "previousvalue", "newvalue"}},
        {"getSfide", &Endpoints::listChallenges, {}},
        {"createSfida", &Endpoints::createChallenge, {"userid"}},
        {"acceptFBSfida", &Endpoints::acceptChallenge, {"userid"}},
        {"endScalata", &Endpoints::endClimb, {"userid", "sfidaid", "score", "secondsleft", "questionids"}},
    }};
    const auto route = std::ranges::find(ROUTES, endpoint, &Route::endpoint);
    return route == ROUTES.end() ? nullptr : &*route;
}

void Endpoints::answer(const Request& request, const Reply& reply) {
    const Route* route = routeTo(request.endpoint);
    auto form = Form::parse(request.body);
    if (!route || !form) {
        return reply(replies::refusal({refusals::MALFORMED}));
    }
    if (!route->signedFields.empty() && !form->isSigned(route->signedFields, signingKey_)) {
        return reply(replies::refusal({refusals::WRONG_CHECKSUM}));
    }
    // A login without a name or password skips the hashing and takes the direct way, where logIn
    // refuses it as malformed.
    if (route->road == Road::PasswordFirst && form->text("username") && form->text("password")) {
        return onStorage([this, form = std::move(*form), now = request.now, reply] {
            checkPasswordThenLogIn(form, now, reply, PASSWORD_ATTEMPTS);
        });
    }
    // The request's views may be gone when this runs, so the form is moved in, the questions' URL
    // is copied and the endpoint's name comes from the static table. The body is left out, as the
    // handlers read the form.
    onStorage([this, route, form = std::move(*form), now = request.now,
               questionsUrl = std::string(request.questionsUrl), reply] {
        reply(*inTransaction(*route, form,
                             {.endpoint = route->endpoint, .now = now, .questionsUrl = questionsUrl},
                             std::nullopt));
    });
}

void Endpoints::finish() {
    // The logins being worked out hand themselves to the storage, which is still open for them.
    hashing_.finish();
    {
        const std::scoped_lock lock(handing_);
        // Set under the lock that onStorage posts under, so no work can be added once the join
        // below has begun.
        finished_ = true;
    }
    storage_.join();
}

void Endpoints::onStorage(std::function<void()> work) {
    const std::scoped_lock lock(handing_);
    if (!finished_) {
        boost::asio::post(storage_, std::move(work));
    }
}

std::optional<Json> Endpoints::inTransaction(const Route& route, const Form& form, const Request& request,
                                             const std::optional<PasswordCheck>& password) {
    // Nothing the storage's thread does can change the hash between this test and the transaction,
    // since both run in one piece of its work.
    if (!isCurrent(password, form)) {
        return std::nullopt;
    }
    password_ = password;
    // Stands if catchUp fails, for then the handler does not run. A handler's own failure also
    // ends the transaction with false, which gives up what catchUp did; a later request does that
    // again.
    Result<Json> reply = Failure{refusals::NOT_STORED};
    const bool stored = database_.transaction([&] {
        if (catchUp(request.now)) {
            reply = (this->*route.handler)(form, request);
        }
        return static_cast<bool>(reply);
    });
    // Cleared before the next request, so that a login without a check of its own cannot use this
    // one.
    password_.reset();
    if (!reply) {
        return replies::refusal(reply.failure());
    }
    // The handler may have succeeded and the transaction still failed, and then its reply must not
    // go out.
    return stored ? *reply : replies::refusal({refusals::NOT_STORED});
}

// Runs on the storage's thread, both at first and on a retry. With 3 attempts the password is
// worked out at most three times, and the call with 0 left refuses.
void Endpoints::checkPasswordThenLogIn(const Form& form, Timestamp now, const Reply& reply,
                                       int attemptsLeft) {
    if (attemptsLeft == 0) {
        return reply(replies::refusal({refusals::NOT_STORED}));
    }
    auto stored = players_.passwordHashOf(form.text("username").value_or(""));
    const bool offered = hashing_.offer([this, form, now, reply, attemptsLeft, stored = std::move(stored)] {
        // Off the storage's thread, so it works on its own copies of the form and the hash.
        auto check = Players::checkPassword(form.text("password").value_or(""), stored);
        onStorage([this, form, now, reply, attemptsLeft, check = std::move(check)] {
            if (auto answer =
                    inTransaction(*routeTo("login"), form, {.endpoint = "login", .now = now}, check)) {
                return reply(*answer);
            }
            checkPasswordThenLogIn(form, now, reply, attemptsLeft - 1);
        });
    });
    if (!offered) {
        reply(replies::refusal({refusals::BUSY}));
    }
}

bool Endpoints::isCurrent(const std::optional<PasswordCheck>& check, const Form& form) const {
    return !check || players_.passwordHashOf(form.text("username").value_or("")) == check->against;
}

// The cast comes first because answering needs their records. A failed step skips the rest, and
// the handler with them.
bool Endpoints::catchUp(Timestamp now) {
    // The demo players fall due long before a challenge expires, so they go first.
    return demoPlayers_.enrol() && demoPlayers_.answerWaiting(now) && referee_.expire(now);
}

Result<Json> Endpoints::getConfig(const Form& form, const Request& request) {
    const auto device = form.text("deviceid");
    if (!device) {
        return Failure{refusals::MALFORMED};
    }
    auto player = players_.admit(*device);
    // An fbid that is there but empty still counts as given; linkFacebook then refuses the
    // request, which also undoes the admission above.
    if (player && form.has("fbid")) {
        player = linkFacebook(*player, form);
    }
    if (!player) {
        return player.failure();
    }
    if (player->facebookId && !demoPlayers_.invite(player->id, request.now)) {
        return Failure{refusals::NOT_STORED};
    }
    return replies::configuration(*player, Calendar(request.now), questions_.version, request.questionsUrl);
}

Result<Json> Endpoints::logIn(const Form& form, const Request&) {
    const auto device = form.text("deviceid");
    const auto user = form.text("username");
    const auto password = form.text("password");
    // password_ holds the finished check and not the password itself. It is set by inTransaction
    // for a login that came by way of the hashing.
    if (!device || !user || !password || !password_) {
        return Failure{refusals::MALFORMED};
    }
    return ownRecord(players_.logIn(*device, *user, *password_));
}

Result<Json> Endpoints::logInWithToken(const Form& form, const Request&) {
    const auto device = form.text("deviceid");
    const auto token = form.text("permanenttoken");
    if (!device || !token) {
        return Failure{refusals::MALFORMED};
    }
    return ownRecord(players_.logInWithToken(*device, *token));
}

// Diamonds can stay or grow here, not fall. With 50 stored, a change from 50 to 70 stores 70. The
// same request sent again finds 70, matches the new value and succeeds, while with 60 stored it is
// refused as stale.
Result<Json> Endpoints::updateDiamonds(const Form& form, const Request&) {
    const auto previous = form.number("previousvalue");
    const auto next = form.number("newvalue");
    if (!previous || !next || *next < *previous) {
        return Failure{refusals::MALFORMED};
    }
    // The device alone names the player: the logins in this request are not signed.
    auto player = players_.onDevice(form.text("deviceid").value_or(""));
    if (!player) {
        return Failure{refusals::UNKNOWN_PLAYER};
    }
    // A game that lost the reply asks again for what it already has.
    if (player->diamonds != *previous && player->diamonds != *next) {
        return Failure{refusals::STALE_DIAMONDS};
    }
    player->diamonds = *next;
    return ownRecord(players_.save(*player));
}

Result<Json> Endpoints::listChallenges(const Form& form, const Request& request) {
    const auto player = sender(form);
    if (!player) {
        return player.failure();
    }
    Json::Array list;
    for (const Challenge& challenge : challenges_.listFor(*player)) {
        list.push_back(replies::challenge(challenge, players_, request.now));
    }
    return Json(std::move(list));
}

Result<Json> Endpoints::createChallenge(const Form& form, const Request& request) {
    const auto player = sender(form);
    const auto dbVersion = form.number("dbversion");
    if (!player || !dbVersion) {
        return player ? Failure{refusals::MALFORMED} : player.failure();
    }
    return replyWith(form.has("oppofbid") ? challengeFriend(*player, *dbVersion, form, request.now)
                                          : challengeAnyone(*player, *dbVersion, request.now),
                     request.now);
}

Result<Json> Endpoints::acceptChallenge(const Form& form, const Request& request) {
    const auto player = sender(form);
    const auto dbVersion = form.number("dbversion");
    if (!player || !dbVersion) {
        return player ? Failure{refusals::MALFORMED} : player.failure();
    }
    const auto challenge = challenges_.withId(form.number("sfidaid").value_or(0));
    if (!challenge || !challenge->betweenFriends) {
        return Failure{refusals::UNKNOWN_CHALLENGE};
    }
    return replyWith(referee_.join(challenge->id, *player, *dbVersion, request.now), request.now);
}

Result<Json> Endpoints::endClimb(const Form& form, const Request& request) {
    const auto player = sender(form);
    const auto id = form.number("sfidaid");
    // A missing list parses as an empty one, not as a failure, so the count below is what refuses
    // it.
    const auto questionIds = parseNumbers(form.text("questionids").value_or(""));
    const auto climb = climbIn(form);
    if (!player || !id || !climb || !questionIds || questionIds->size() != Climb::QUESTIONS) {
        return player ? Failure{refusals::MALFORMED} : player.failure();
    }
    const auto challenge = referee_.report(*id, *player, *questionIds, *climb, request.now);
    if (!challenge) {
        return challenge.failure();
    }
    return replies::verdict(*challenge, *player, players_, request.now);
}

// A missing userid reads as 0. The demo players' records are refused so that no request can play
// in their name. A player without a Facebook id is tested with an empty one, which none of them
// has.
Result<PlayerId> Endpoints::sender(const Form& form) const {
    const auto player = players_.withId(form.number("userid").value_or(0));
    if (!player || DemoPlayers::owns(player->facebookId.value_or(""))) {
        return Failure{refusals::UNKNOWN_PLAYER};
    }
    return player->id;
}

Result<Player> Endpoints::linkFacebook(Player player, const Form& form) {
    // Nothing here can prove a Facebook id, so it labels the device's player and never opens another's
    // record.
    player.facebookId = form.text("fbid");
    player.facebookName = form.text("fbname");
    // Taking a demo player's id would make sender refuse this player from then on.
    if (!player.facebookId || DemoPlayers::owns(*player.facebookId)) {
        return Failure{refusals::MALFORMED};
    }
    return players_.save(player);
}

// Looks for an open challenge, lets the demo players provide one if there is none, and looks
// again. The second look is needed because openFor also succeeds when it opens nothing, as for
// another question version or a player who was second last time; the player then opens a challenge
// of their own.
Result<Challenge> Endpoints::challengeAnyone(PlayerId player, int dbVersion, Timestamp now) {
    if (!challenges_.openTo(player, dbVersion) && !demoPlayers_.openFor(player, dbVersion, now)) {
        return Failure{refusals::NOT_STORED};
    }
    const auto waiting = challenges_.openTo(player, dbVersion);
    return waiting ? referee_.join(waiting->id, player, dbVersion, now)
                   : referee_.open(player, dbVersion, std::nullopt, now);
}

Result<Challenge> Endpoints::challengeFriend(PlayerId player, int dbVersion, const Form& form,
                                             Timestamp now) {
    const auto invited = players_.friendOf(player, form.text("oppofbid").value_or(""));
    return invited ? referee_.open(player, dbVersion, invited->id, now) : Failure{refusals::UNKNOWN_FRIEND};
}

// Carries a failure through, so that callers can hand over the referee's result without testing it
// first.
Result<Json> Endpoints::replyWith(const Result<Challenge>& challenge, Timestamp now) const {
    if (!challenge) {
        return challenge.failure();
    }
    return replies::challenge(*challenge, players_, now);
}

} // namespace vorbela::server
