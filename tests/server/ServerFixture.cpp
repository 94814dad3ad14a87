/*
 * Stands in for a game that talks to the server: it builds the form fields and checksum of each
 * request, hands them to the endpoints directly and waits for the reply. `reset` must have made
 * the folder, the question database and the endpoints before anything is sent, which the
 * constructor sees to. The named requests go through `sendSigned` and then `send`, except `list`,
 * which is not signed. All of them carry the time in `now_`, which stands still until `wait` moves
 * it.
 */
#include "server/ServerFixture.h"

#include "platform/data/Encoding.h"
#include "server/Storage.h"
#include "support/StoredValues.h"

#include <fmt/core.h>

#include <future>

namespace vorbela::server {

ServerFixture::ServerFixture() {
    reset(1);
}

void ServerFixture::reset(std::uint64_t seed) {
    // The endpoints hold the database that lies in the folder, so they go before the folder is
    // replaced.
    endpoints_.reset();
    folder_.emplace();
    const QuestionSet questions{SHIPPED_VERSION, folder_->path() / "questions.db"};
    // Makes 30 question ids, 100, 200 and so on to 3000. The LIMIT is what ends the recursion.
    Database::open(questions.file, Database::Mode::Create)
        ->run("PRAGMA synchronous = OFF; CREATE TABLE scalata AS WITH RECURSIVE n(id) AS "
              "(SELECT 100 UNION SELECT id + 100 FROM n LIMIT 30) SELECT id FROM n");
    endpoints_.emplace(std::move(*openStorage(folder_->path() / "server.db")), questions, KEY, seed);
    now_ = 1'700'000'000;
}

Json ServerFixture::send(std::string_view endpoint, const std::string& body) {
    // The promise lets the answer come during the call or later from another thread. It must come
    // exactly once: with none this waits for ever, and a second would throw.
    std::promise<Json> reply;
    endpoints_->answer({.endpoint = endpoint, .body = body, .now = now_},
                       [&reply](const Json& answer) { reply.set_value(answer); });
    return reply.get_future().get();
}

// `covered` holds the signed values joined in the order the endpoint expects, which may differ
// from the order of the fields.
Json ServerFixture::sendSigned(std::string_view endpoint, const std::string& fields,
                               const std::string& covered) {
    return send(endpoint, fields + "&checksum=" + sha1Hex(covered + KEY));
}

Json ServerFixture::player(const std::string& device, const std::string& moreFields) {
    return sendSigned("getconfig", "deviceid=" + device + moreFields, device)["player"];
}

int ServerFixture::idOf(const std::string& device, const std::string& moreFields) {
    return player(device, moreFields)["id"].smallInteger().value();
}

Json ServerFixture::logIn(const std::string& device, const std::string& user, const std::string& password) {
    return sendSigned("login", fmt::format("password={}&deviceid={}&username={}", password, device, user),
                      user + password + device);
}

Json ServerFixture::create(int player, int dbVersion, const std::string& moreFields) {
    return sendSigned("createSfida", fmt::format("userid={}&dbversion={}{}", player, dbVersion, moreFields),
                      std::to_string(player));
}

Json ServerFixture::accept(int player, const Json& challenge, int dbVersion) {
    return sendSigned(
        "acceptFBSfida",
        fmt::format("userid={}&dbversion={}&sfidaid={}", player, dbVersion, challenge["id"].dump()),
        std::to_string(player));
}

Json ServerFixture::end(int player, const Json& challenge, const Climb& climb, std::string questions) {
    if (questions.empty()) {
        const std::string given = challenge["questionIds"].dump();
        // A challenge without questions yet gets `QUESTIONS`; otherwise the brackets come off, so
        // [1,2] becomes 1,2.
        questions = given == "[]" ? QUESTIONS : given.substr(1, given.size() - 2);
    }
    const std::string id = challenge["id"].dump();
    return sendSigned("endScalata",
                      fmt::format("userid={}&sfidaid={}&questionids={}&score={}&maxquestion={}&secondsleft={}"
                                  "&scalatacompleted={}&diamondused=false",
                                  player, id, questions, climb.score, climb.maxQuestion, climb.secondsLeft,
                                  climb.completed),
                      fmt::format("{}{}{}{}{}", player, id, climb.score, climb.secondsLeft, questions));
}

Json ServerFixture::list(int player) {
    return send("getSfide", fmt::format("userid={}", player));
}

std::string ServerFixture::stateFor(int player) {
    // The player must have at least one challenge, as `at(0)` throws on an empty list.
    return list(player).items().at(0)["stato"].text().value();
}

std::string ServerFixture::stored() const {
    return storedValues(folder_->path() / "server.db");
}

std::string refusalIn(const Json& reply) {
    return reply.has("errcode") ? reply["errMessage"].text().value() : "";
}

} // namespace vorbela::server
