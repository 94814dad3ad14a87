#include "managers/ApplicationManager.h"
#include "managers/GameManager.h"
#include "managers/objectives/ObjectivesManager.h"
#include "managers/quiz/ChallengesManager.h"
#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/scenes/SceneManager.h"
#include "play/support/Phone.h"
#include "play/support/Soak.h"
#include "server/HttpServer.h"
#include "support/RawConnection.h"
#include "support/Replies.h"
#include "support/StoredValues.h"

#include <fmt/core.h>
#include <httplib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <set>
#include <thread>

namespace vorbela {
namespace {

namespace fs = std::filesystem;

/// One way to spoil what arrives, given what should have arrived.
struct Damage {
    const char* name;
    std::function<std::string(const std::string& sound)> spoil;
};

const std::vector<Damage>& damages() {
    static const std::vector<Damage> all{
        {"cut", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"mistyped",
         [](const std::string&) {
             return R"({"player":"seven","id":"x","stato":5,"questionIds":{"a":1},"sfida":[1],"result":{},)"
                    R"("firstPlayer":3,"diamonds":"many","currentDay":[],"objectiveData":7})";
         }},
        {"listed", [](const std::string&) { return std::string(R"([{"id":[]},null,7])"); }},
        {"huge", [](const std::string&) { return "[" + std::string(3'000'000, '1') + "]"; }},
        {"nested", [](const std::string&) { return std::string(200'000, '[') + std::string(200'000, ']'); }},
        {"nested objects",
         [](const std::string&) {
             std::string body;
             for (int i = 0; i < 50'000; ++i) {
                 body += R"({"player":)";
             }
             return body + "1" + std::string(50'000, '}');
         }},
        {"not text",
         [](const std::string& sound) {
             std::string spoiled = sound;
             for (std::size_t at = 3; at < spoiled.size(); at += 7) {
                 spoiled[at] = static_cast<char>(0xC0 | (at & 0x1F));
             }
             return spoiled;
         }},
        {"not text in strings",
         [](const std::string&) {
             return R"({"errcode":1,"errMessage":"\xFF\xFE\xC3","player":{"id":7,"name":"\xED\xA0\x80"}})";
         }},
    };
    return all;
}

// ---- Replies of the game server

struct BrokenReplies;

/// Each endpoint of the game server, provoked by the game's own call, with what it should answer.
struct Provocation {
    const char* endpoint;
    /// True when the game reports the failure, by an alert or to its caller.
    bool (*provoke)(BrokenReplies& test);
};

struct BrokenReplies : testing::TestWithParam<Provocation> {
    BrokenReplies() {
        phone.options.ads = host::AdMode::Absent;
        phone.start();
        scope.emplace(phone.game().runtime);
        phone.wait(1s);
    }

    bool alerted() const { return phone.dialog().title == "Errore"; }

    /// Presses every dialog away, choosing not to try again.
    void dismiss() const {
        for (int i = 0; i < 5 && !phone.dialog().buttons.empty(); ++i) {
            const auto& buttons = phone.dialog().buttons;
            phone.host().press(std::ranges::count(buttons, "Annulla") > 0 ? "Annulla" : buttons.front());
            phone.wait(FRAME_TIME);
        }
    }

    Result<ChallengeTurn> startChallenge(const ScalataGameParams& params) {
        std::optional<Result<ChallengeTurn>> turn;
        phone.game().challenges.startChallenge(params, *scope,
                                               [&](const Result<ChallengeTurn>& given) { turn = given; });
        phone.waitUntil([&] { return turn.has_value(); });
        return turn.value_or(Failure{"no answer"});
    }

    TestServer server;
    Phone phone{server};
    std::optional<Scope> scope;
    std::optional<ChallengeTurn> turn;
};

const std::vector<Provocation> PROVOCATIONS{
    {"getconfig",
     [](BrokenReplies& test) {
         test.phone.leaveFor(0s);
         test.phone.wait(1s);
         return test.alerted();
     }},
    {"login",
     [](BrokenReplies& test) {
         test.phone.game().application.doPalvessaLogin(
             {{"username", "anna"}, {"password", "secret"}, {"remember", "on"}});
         test.phone.wait(1s);
         return test.alerted();
     }},
    {"loginpt",
     [](BrokenReplies& test) {
         test.phone.host().announce({SystemEvent::Kind::Open, "vorbela://open?permanent_token=abc"});
         test.phone.wait(1s);
         return test.alerted();
     }},
    {"createSfida", [](BrokenReplies& test) { return !test.startChallenge({}); }},
    {"acceptFBSfida", [](BrokenReplies& test) { return !test.startChallenge({.fbChallengeID = 1}); }},
    {"endScalata",
     [](BrokenReplies& test) {
         if (!test.turn) {
             // Taken from the real server, before the broken answer is planned.
             return false;
         }
         bool answered = false;
         test.phone.game().challenges.endChallenge(*test.turn, {50'000, 21, 50}, true, *test.scope,
                                                   [&](const ChallengeVerdict&) { answered = true; });
         test.phone.wait(1s);
         return !answered && test.alerted();
     }},
    {"getSfide",
     [](BrokenReplies& test) {
         test.phone.game().challenges.getUpdatedChallenges();
         test.phone.wait(1s);
         return test.alerted();
     }},
    {"updateDiamonds",
     [](BrokenReplies& test) {
         // Each time another objective, bought from the past days, is completed, and its diamonds are asked
         // for.
         if (test.phone.dialog().title == "Errore") {
             // The last prize is still owed: asking again is enough.
             test.phone.press("Riprova");
             test.phone.wait(1s);
             return test.alerted();
         }
         ObjectivesManager& objectives = test.phone.game().objectives;
         const auto asked = [&] { return test.server.requests("updateDiamonds").size(); };
         const std::size_t before = asked();
         for (const ObjectiveEntry& entry : objectives.movingWindow()) {
             if (asked() > before) {
                 break;
             }
             if (!entry.played && objectives.purchaseObjective(entry.id())) {
                 for (int counter = 1; counter <= static_cast<int>(Counter::WonMatchPrizeInThousands);
                      ++counter) {
                     objectives.updateCounter(static_cast<Counter>(counter), 1e6);
                 }
                 test.phone.wait(1s);
             }
         }
         return test.alerted();
     }},
};

TEST_P(BrokenReplies, AreReportedAndLeaveThePlayerAsHeWas) {
    const std::string endpoint = GetParam().endpoint;
    if (endpoint == "endScalata") {
        // The turn comes from the real server; only its result arrives broken.
        const auto started = startChallenge({});
        ASSERT_TRUE(started) << started.failure().message;
        turn = *started;
    }
    // Prizes pay coins and cost them, so what counts there is the diamonds.
    const bool paysCoins = endpoint == "updateDiamonds";
    phone.data().increaseCoins(10'000);
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        const UserRecord player = phone.user();
        const int coins = phone.data().getCoins();
        const std::size_t asked = server.requests(endpoint).size();
        server.answerOnce(endpoint, damage.spoil(replies::config().dump()));
        EXPECT_TRUE(GetParam().provoke(*this)) << phone.drive().look().dump();
        EXPECT_GT(server.requests(endpoint).size(), asked);
        EXPECT_EQ(phone.user().id, player.id);
        EXPECT_EQ(phone.user().diamonds, player.diamonds);
        if (!paysCoins) {
            EXPECT_EQ(phone.data().getCoins(), coins);
        }
        // A prize's alert stays, so that the next broken answer comes to its retry.
        if (!paysCoins) {
            dismiss();
            EXPECT_EQ(phone.dialog().title, "");
        }
    }
    dismiss();
    // Once the server answers well again, so does the game.
    phone.leaveFor(0s);
    phone.wait(1s);
    EXPECT_EQ(phone.dialog().title, "");
    EXPECT_NE(phone.user().id, "");
}

INSTANTIATE_TEST_SUITE_P(EachEndpoint, BrokenReplies, testing::ValuesIn(PROVOCATIONS),
                         [](const auto& info) { return std::string(info.param.endpoint); });

// ---- Requests to the local server

/// Signed the way the game signs them, for one device.
std::vector<std::pair<std::string, std::string>> soundRequests(const std::string& key) {
    const auto signedBy = [&](const std::string& fields, const std::string& values) {
        return fields + "&checksum=" + sha1Hex(values + key);
    };
    return {
        {"getconfig", signedBy("deviceid=rob", "rob")},
        {"login", signedBy("username=rob&password=pw&deviceid=rob", "robpwrob")},
        {"loginpt", signedBy("permanenttoken=tok&deviceid=rob", "tokrob")},
        {"createSfida", signedBy("userid=1&dbversion=2", "1")},
        {"acceptFBSfida", signedBy("userid=1&sfidaid=1&dbversion=2", "1")},
        {"endScalata", signedBy("userid=1&sfidaid=1&score=10&secondsleft=1&questionids=1,2,3", "1")},
        {"getSfide", "userid=1"},
        {"updateDiamonds", signedBy("deviceid=rob&previousvalue=0&newvalue=1", "rob01")},
    };
}

/// The embedded server on a folder of its own.
struct BrokenRequests : testing::Test {
    Json post(const std::string& endpoint, const std::string& body) const {
        httplib::Client client(server->baseUrl());
        // Longer than any client below goes on, so that a server that waits for them is still heard.
        client.set_read_timeout(HOSTILE_TIME + 5s);
        const auto reply =
            client.Post("/VROServer-war/" + endpoint, body, "application/x-www-form-urlencoded");
        return reply && reply->status == 200 ? Json::parse(reply->body).value_or(Json()) : Json();
    }

    Json config() const { return post("getconfig", soundRequests(server->signingKey()).front().second); }

    int port() const { return std::stoi(server->baseUrl().substr(server->baseUrl().rfind(':') + 1)); }

    std::string stored() const { return storedValues(folder.path() / "server.db"); }

    static constexpr auto HOSTILE_TIME = 7s;

    TempFolder folder;
    FakeClock clock;
    Result<server::LocalServer> server =
        server::LocalServer::start({.dataFolder = folder.path(), .resources = installedResources()}, clock);
};

TEST_F(BrokenRequests, AreRefusedInWordsAndChangeNothing) {
    ASSERT_TRUE(server) << server.failure().message;
    // The player of the sound requests, and the demo players, are there before.
    ASSERT_TRUE(config()["player"]["id"].number());
    const std::string before = stored();
    httplib::Client client(server->baseUrl());
    Luck luck(soakSeed(7));
    const auto requests = soundRequests(server->signingKey());
    const int rounds = 3 * soakScale();
    for (int round = 0; round < rounds; ++round) {
        for (const auto& [endpoint, sound] : requests) {
            for (const Damage& damage : damages()) {
                std::string body = damage.spoil(sound);
                // Now and then after the fields of a sound request, where a reader might trust what went
                // before. Its checksum stays out: a sound request with fields of no use is still sound.
                if (luck.chance(0.3)) {
                    body = sound.substr(0, sound.find("&checksum=")) + "&" + body;
                }
                const auto reply =
                    client.Post("/VROServer-war/" + endpoint, body, "application/x-www-form-urlencoded");
                ASSERT_TRUE(reply) << endpoint << " " << damage.name;
                EXPECT_EQ(reply->status, 200) << endpoint << " " << damage.name;
                const auto answer = Json::parse(reply->body);
                ASSERT_TRUE(answer) << endpoint << " " << damage.name << ": " << reply->body.substr(0, 200);
                EXPECT_EQ((*answer)["errcode"].integer(), std::optional<std::int64_t>(1))
                    << endpoint << " " << damage.name;
            }
            const auto noise =
                client.Post("/VROServer-war/" + endpoint, luck.noise(300), "application/octet-stream");
            ASSERT_TRUE(noise) << endpoint;
            EXPECT_TRUE(Json::parse(noise->body).value_or(Json()).has("errcode")) << endpoint;
        }
    }
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(config()["player"]["id"].number());
}

/// Clients that hold a connection open, each kind in numbers and all at once, and what the server must have
/// done to them by the time they give up.
struct Hostile {
    const char* name;
    int connections;
    /// Sent at once on each connection.
    std::string opening;
    /// Then on each, once a second.
    std::string trickle;
    /// True when each must have been closed, false when each must have been refused.
    bool closed;
};

const std::vector<Hostile> HOSTILES{
    // Out of time with the head whole, they are answered as requests that could not be read.
    {"slow bodies", 20, "POST /VROServer-war/getconfig HTTP/1.1\r\nContent-Length: 100\r\n\r\ndeviceid=", "x",
     false},
    {"short bodies", 3, "POST /VROServer-war/getconfig HTTP/1.1\r\nContent-Length: 100\r\n\r\ndeviceid=", "",
     false},
    {"slow headers", 20, "POST /VROServer-war/getconfig HTTP/1.1\r\n", "X", true},
    {"silent", 200, "", "", true},
    {"oversized", 3,
     "POST /VROServer-war/getconfig HTTP/1.1\r\nContent-Length: 3000000\r\n\r\n" +
         std::string(3'000'000, '7'),
     "", false},
    {"declared too long", 3, "POST /VROServer-war/getconfig HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n", "",
     false},
};

TEST_F(BrokenRequests, DoNotHoldUpAnyoneElse) {
    using Steady = std::chrono::steady_clock;
    // Well beyond what a request takes, and well within how long the clients go on.
    constexpr auto PROMPTLY = 2s;
    constexpr std::array PROBES_AFTER{1s, 3s};
    ASSERT_TRUE(server) << server.failure().message;
    ASSERT_TRUE(config()["player"]["id"].number());
    const std::string before = stored();
    const auto start = Steady::now();
    std::vector<std::vector<std::unique_ptr<RawConnection>>> connections(HOSTILES.size());
    std::jthread clients([&] {
        for (std::size_t kind = 0; kind < HOSTILES.size(); ++kind) {
            for (int index = 0; index < HOSTILES[kind].connections; ++index) {
                connections[kind].push_back(std::make_unique<RawConnection>(port()));
                connections[kind].back()->send(HOSTILES[kind].opening);
            }
        }
        for (auto next = start + 1s; next < start + HOSTILE_TIME; next += 1s) {
            std::this_thread::sleep_until(next);
            for (std::size_t kind = 0; kind < HOSTILES.size(); ++kind) {
                for (const auto& connection : connections[kind]) {
                    connection->send(HOSTILES[kind].trickle);
                }
            }
        }
        std::this_thread::sleep_until(start + HOSTILE_TIME);
    });
    for (const auto after : PROBES_AFTER) {
        std::this_thread::sleep_until(start + after);
        const auto asked = Steady::now();
        // From the same address as the others, as friends behind one router are.
        EXPECT_TRUE(config()["player"]["id"].number());
        EXPECT_LT(Steady::now() - asked, PROMPTLY);
    }
    clients.join();
    for (std::size_t kind = 0; kind < HOSTILES.size(); ++kind) {
        const Hostile& hostile = HOSTILES[kind];
        const auto dealtWith = std::ranges::count_if(connections[kind], [&](const auto& connection) {
            return hostile.closed ? connection->closedWithin(0ms)
                                  : connection->receive(PROMPTLY).find(R"("errcode":1)") != std::string::npos;
        });
        EXPECT_EQ(dealtWith, hostile.connections) << hostile.name;
    }
    EXPECT_EQ(stored(), before);
}

TEST_F(BrokenRequests, CannotTakeEveryConnection) {
    // More than a server of a few hundred places keeps open at once.
    constexpr int CONNECTIONS = 300;
    ASSERT_TRUE(server) << server.failure().message;
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (int index = 0; index < CONNECTIONS; ++index) {
        connections.push_back(std::make_unique<RawConnection>(port()));
    }
    EXPECT_TRUE(config()["player"]["id"].number());
    // Each has a place of its own: none had to give way.
    EXPECT_FALSE(connections.front()->closedWithin(0ms));
    EXPECT_FALSE(connections.back()->closedWithin(0ms));
}

TEST_F(BrokenRequests, FromOneAddressShutOutNoOther) {
    // More than the server holds, each opened again as soon as it is closed.
    constexpr int FLOOD = 500;
    constexpr int CLIENTS = 5;
    constexpr auto FLOODER = "127.0.0.2";
    ASSERT_TRUE(server) << server.failure().message;
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int index = 0; index < FLOOD; ++index) {
        flood.push_back(std::make_unique<RawConnection>(port(), FLOODER));
    }
    std::atomic<bool> flooding = true;
    std::jthread flooder([&] {
        while (flooding) {
            for (auto& connection : flood) {
                if (connection->closedWithin(0ms)) {
                    connection = std::make_unique<RawConnection>(port(), FLOODER);
                }
            }
        }
    });
    const std::string request = rawPost("getconfig", soundRequests(server->signingKey()).front().second);
    for (int index = 0; index < CLIENTS; ++index) {
        const RawConnection client(port());
        // Slower than the flood comes, well within the time that a request has.
        std::this_thread::sleep_for(500ms);
        client.send(request);
        EXPECT_TRUE(replyIn(client.receive(HOSTILE_TIME)).value_or(Json())["player"]["id"].number()) << index;
    }
    flooding = false;
}

TEST_F(BrokenRequests, ThatComeAllAtOnceAreEachAnswered) {
    // More at once than the server holds, each answered one followed at once by another.
    constexpr int AT_ONCE = 300;
    constexpr int ROUNDS = 3;
    ASSERT_TRUE(server) << server.failure().message;
    const std::string request = rawPost("getconfig", soundRequests(server->signingKey()).front().second);
    std::vector<std::unique_ptr<RawConnection>> clients(AT_ONCE);
    const auto ask = [&](std::unique_ptr<RawConnection>& client) {
        client = std::make_unique<RawConnection>(port());
        client->send(request);
    };
    std::ranges::for_each(clients, ask);
    int unanswered = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        for (auto& client : clients) {
            unanswered += !replyIn(client->receive(HOSTILE_TIME)).value_or(Json())["player"]["id"].number();
            if (round + 1 < ROUNDS) {
                ask(client);
            }
        }
    }
    EXPECT_EQ(unanswered, 0);
}

TEST_F(BrokenRequests, OfABurstOfLoginsHoldUpNoOneAndLeaveNoAccountUntold) {
    constexpr int LOGINS = 300;
    ASSERT_TRUE(server) << server.failure().message;
    std::vector<std::unique_ptr<RawConnection>> logins;
    for (int index = 0; index < LOGINS; ++index) {
        const std::string user = fmt::format("burst{}", index);
        logins.push_back(std::make_unique<RawConnection>(port()));
        logins.back()->send(rawLogin(user, server->signingKey()));
    }
    // From another client, while the logins are worked out: it waits for none of them.
    const RawConnection other(port(), "127.0.0.2");
    other.send(rawPost("getconfig", soundRequests(server->signingKey()).front().second));
    EXPECT_TRUE(replyIn(other.receive(HOSTILE_TIME)).value_or(Json())["player"]["id"].number());
    // What has come by then, from the logins: few of them can have been worked out.
    std::vector<std::string> received;
    for (const auto& login : logins) {
        received.push_back(login->receive(0ms));
    }
    const auto toldBefore = std::ranges::count_if(received, [](const std::string& reply) {
        return reply.find("\"palvessaUser\"") != std::string::npos;
    });

    std::set<std::string> told;
    for (std::size_t index = 0; index < logins.size(); ++index) {
        const auto reply = replyIn(received[index] + logins[index]->receive(60s));
        ASSERT_TRUE(reply) << "login " << index << " had no reply";
        if (const auto user = (*reply)["palvessaUser"].text()) {
            told.insert(*user);
        } else {
            EXPECT_TRUE(reply->has("errcode")) << reply->dump();
        }
    }
    const auto rows = Database::open(folder.path() / "server.db", Database::Mode::ReadOnly)
                          ->rows("SELECT palvessaUser FROM players WHERE palvessaUser LIKE 'burst%'");
    std::set<std::string> made;
    for (const auto& row : rows) {
        made.insert(row[0].text().value_or(""));
    }
    EXPECT_EQ(made, told);
    EXPECT_FALSE(told.empty());
    EXPECT_LT(toldBefore, std::ssize(told) / 2);
}

TEST_F(BrokenRequests, ThatAHandlerFailsOnAreRefusedAndTheServerGoesOn) {
    auto http = server::HttpServer::listen("127.0.0.1", 0, 100);
    ASSERT_TRUE(http) << http.failure().message;
    const auto failed = http->serve([](const server::HttpRequest& request, const server::HttpReplier& reply) {
        if (request.path == "/throws") {
            throw std::bad_alloc();
        }
        if (request.path != "/forgets") {
            reply({.body = "fine"});
        }
    });
    ASSERT_FALSE(failed) << failed->message;
    httplib::Client client(fmt::format("http://127.0.0.1:{}", http->port()));
    struct Case {
        const char* path;
        int status;
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& [path, status] : {Case{"/throws", 500}, Case{"/forgets", 503}, Case{"/", 200}}) {
            const auto reply = client.Get(path);
            ASSERT_TRUE(reply) << path;
            EXPECT_EQ(reply->status, status) << path;
        }
    }
}

// ---- Files of the data folder

/// A file that the game keeps, below its data folder, and what becomes of the game when it is damaged.
struct KeptFile {
    /// A `*` stands for the day's number.
    const char* path;
    /// The game plays on, with the player's coins. Otherwise it may instead refuse to start, in one line
    /// that names the file.
    bool recovers;
};

const std::vector<KeptFile> KEPT_FILES{
    {"device-id", true},
    {"documents/data.db", false},
    {"documents/questions.db", true},
    {"documents/dbVersion.json", true},
    {"documents/objectivesList.json", true},
    {"documents/playedObjectives.json", true},
    {"documents/currentObjective.json", true},
    {"documents/counters_*.json", true},
    // The embedded server's own.
    {"server/server.db", false},
    {"server/signing.key", false},
};

void PrintTo(const KeptFile& kept, std::ostream* out) {
    *out << kept.path;
}

/// Whether `name` is what a path of the table calls for.
bool fits(std::string_view pattern, std::string_view name) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) {
        return name == pattern;
    }
    return name.size() > pattern.size() && name.starts_with(pattern.substr(0, star)) &&
           name.ends_with(pattern.substr(star + 1));
}

struct BrokenFiles : testing::TestWithParam<KeptFile> {
    BrokenFiles() {
        phone.options.ads = host::AdMode::Absent;
        phone.start();
        // Worth more than the coins of a first start, so that a store made afresh shows.
        phone.data().increaseCoins(COINS_EARNED);
        // Below the full energy of a first start, which a store made afresh or a lost clock would bring back.
        phone.data().decreaseEnergy(ENERGY_SPENT, GameManager::ENERGY_MIN);
        // So that the day's counters are kept.
        phone.game().objectives.updateCounter(Counter::PlayedSoloMatches);
        phone.reachHub();
        coins = phone.data().getCoins();
        energy = phone.data().getEnergy();
        phone.quit();
    }

    fs::path folder() const { return phone.options.host.dataFolder; }

    /// Below the data folder.
    std::vector<std::string> keptFiles() const {
        std::vector<std::string> kept;
        for (const auto& entry : fs::recursive_directory_iterator(folder())) {
            const std::string path = entry.path().lexically_relative(folder()).generic_string();
            if (entry.is_regular_file() && !path.starts_with("temporary/")) {
                kept.push_back(path);
            }
        }
        return kept;
    }

    /// Up to the hub, or the failure of the start.
    void play() {
        phone.start();
        phone.wait(1s);
        // With no advert to wait for, the way to the hub is short.
        phone.waitFor("btn_play");
        phone.tapOn("btn_play");
        phone.wait(1s);
        if (!phone.game().scenes.overlayName().empty()) {
            phone.tapOn("btn_close");
        }
        EXPECT_TRUE(phone.waitFor(scenes::HUB));
    }

    /// Why a run up to the hub and its end failed, or nothing.
    std::string failureOfARun() {
        try {
            play();
            phone.quit();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    }

    static constexpr int COINS_EARNED = 1'000;
    static constexpr int ENERGY_SPENT = 2 * GameManager::ENERGY_UNIT;

    Phone phone;
    int coins = 0;
    int energy = 0;
};

TEST_P(BrokenFiles, AreRecoveredFromOrNamedAtTheStartAndCostNoCoins) {
    const KeptFile& kept = GetParam();
    const std::vector<std::string> files = keptFiles();
    for (const std::string& file : files) {
        EXPECT_TRUE(
            std::ranges::any_of(KEPT_FILES, [&](const KeptFile& known) { return fits(known.path, file); }))
            << file << " has no check";
    }
    const auto found =
        std::ranges::find_if(files, [&](const std::string& file) { return fits(kept.path, file); });
    ASSERT_NE(found, files.end()) << kept.path << " is not kept";
    const fs::path file = folder() / *found;
    const std::string sound = readFile(file).value_or("");
    ASSERT_FALSE(sound.empty());

    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damage.spoil(sound);
        try {
            play();
            // An empty store is what a first start leaves when it dies at once, and so it is one.
            const bool afresh =
                damage.spoil(sound).empty() && std::string_view(kept.path) == "documents/data.db";
            EXPECT_EQ(phone.data().getCoins(), afresh ? coins - COINS_EARNED : coins);
            EXPECT_EQ(phone.data().getEnergy(), afresh ? GameManager::ENERGY_INITIAL : energy);
            phone.quit();
        } catch (const std::runtime_error& failure) {
            EXPECT_FALSE(kept.recovers) << failure.what();
            // A clear error names what is wrong.
            EXPECT_THAT(failure.what(), testing::HasSubstr(file.string()));
        }
        // The next damage starts from a sound file again.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << sound;
    }
    play();
    EXPECT_EQ(phone.data().getCoins(), coins);
    EXPECT_EQ(phone.data().getEnergy(), energy);
}

using LinkedFiles = BrokenFiles;

/// What may stand in the place of a data file and is no file: a link to a disk that is not mounted yet, which
/// is an empty folder till then, a pipe, a folder, or a link to a device, the null device's twin.
TEST_F(LinkedFiles, ThatAreNoFileAreNamedAtTheStartAndNothingIsMadeOrChangedWhereTheyLead) {
    const TempFolder disk;
    const fs::path device = disk.path() / "null";
    using Put = std::function<void(const fs::path& file)>;
    std::vector<std::pair<const char*, Put>> strangers{
        {"a link to nothing", [&](const fs::path& file) { fs::create_symlink(disk.path() / "away", file); }},
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
    };
    if (::geteuid() == 0) {
        ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        fs::permissions(device, fs::perms(0666));
        strangers.emplace_back("a link to a device",
                               [&](const fs::path& file) { fs::create_symlink(device, file); });
    }
    const std::vector<std::string> files = keptFiles();
    for (const KeptFile& kept : KEPT_FILES) {
        const auto found =
            std::ranges::find_if(files, [&](const std::string& file) { return fits(kept.path, file); });
        ASSERT_NE(found, files.end()) << kept.path;
        const fs::path file = folder() / *found;
        const fs::path away = file.string() + ".away";
        for (const auto& [kind, put] : strangers) {
            SCOPED_TRACE(fmt::format("{} as {}", kind, kept.path));
            fs::rename(file, away);
            put(file);
            const fs::file_type type = fs::symlink_status(file).type();
            const std::string failure = failureOfARun();
            EXPECT_THAT(failure, testing::AllOf(testing::HasSubstr(folder().string()),
                                                testing::HasSubstr(file.filename().string())));
            EXPECT_EQ(std::ranges::count(failure, '\n'), 0) << failure;
            EXPECT_EQ(fs::symlink_status(file).type(), type);
            for (const auto& entry : fs::directory_iterator(disk.path())) {
                EXPECT_EQ(entry.path(), device) << "made where a link leads";
            }
            if (fs::exists(device)) {
                EXPECT_EQ(fs::status(device).permissions(), fs::perms(0666));
            }
            fs::remove_all(file);
            fs::rename(away, file);
        }
    }
    play();
    EXPECT_EQ(phone.data().getCoins(), coins);
}

TEST_F(LinkedFiles, AnotherProgramsDatabaseIsRefusedInThePlaceOfTheQuestionsAsOfTheSave) {
    for (const char* kept : {"documents/questions.db", "documents/data.db"}) {
        SCOPED_TRACE(kept);
        const fs::path file = folder() / kept;
        const fs::path away = file.string() + ".away";
        fs::rename(file, away);
        {
            auto other = Database::open(file, Database::Mode::Create);
            ASSERT_TRUE(other && other->run("CREATE TABLE notes (text); INSERT INTO notes VALUES ('mine')"));
        }
        const std::string before = readFile(file).value();
        const std::string failure = failureOfARun();
        EXPECT_THAT(failure, testing::AllOf(testing::HasSubstr(file.string()),
                                            testing::HasSubstr("holds the tables of another program")));
        EXPECT_EQ(readFile(file), before);
        fs::remove(file);
        fs::rename(away, file);
    }
    play();
    EXPECT_EQ(phone.data().getCoins(), coins);
}

INSTANTIATE_TEST_SUITE_P(EachFile, BrokenFiles, testing::ValuesIn(KEPT_FILES), [](const auto& info) {
    std::string name = fs::path(info.param.path).filename().string();
    std::erase_if(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; });
    return name;
});

} // namespace
} // namespace vorbela
