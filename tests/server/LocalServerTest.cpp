/*
 * Starts servers on a temporary data folder and talks to them over HTTP, to check what a caller
 * gets and what stays on disk. A start works with whatever the folder holds, so tests put files
 * there first or start a second server to see what the first one left. Ordinary requests go
 * through post() and config(); where headers or encodings must be exact, a raw connection sends
 * the bytes.
 */
#include "server/LocalServer.h"

#include "platform/data/Database.h"
#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "server/Refusals.h"
#include "server/ServerFixture.h"
#include "support/Fakes.h"
#include "support/RawConnection.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

namespace vorbela::server {
namespace {

using testing::HasSubstr;

// Holds what a start depends on. folder has to be declared before options, because members are
// initialised in the order of declaration and options takes its path from folder. A test that
// changes options affects the next start().
class OverHttp : public testing::Test {
protected:
    Result<LocalServer> start() { return LocalServer::start(options, clock); }

    static Json post(const LocalServer& server, const std::string& endpoint, const std::string& body) {
        const auto reply = httplib::Client(server.baseUrl())
                               .Post("/VROServer-war/" + endpoint, body, "application/x-www-form-urlencoded");
        // No reply, or a status other than 200, becomes a null Json. A refusal read through here
        // therefore has to arrive with status 200.
        return reply && reply->status == 200 ? Json::parse(reply->body).value() : Json();
    }

    static Json config(const LocalServer& server, const std::string& device) {
        // The key is appended to the device id before hashing. The id goes into the body
        // unescaped, so it has to be made of characters that need no encoding.
        return post(server, "getconfig",
                    "deviceid=" + device + "&checksum=" + sha1Hex(device + server.signingKey()));
    }

    TempFolder folder;
    FakeClock clock;
    Options options{.dataFolder = folder.path() / "server", .resources = installedResources()};
};

TEST_F(OverHttp, KeepsItsPlayersAndItsKeyInPrivateFiles) {
    std::string key;
    std::string player;
    {
        const auto server = start();
        key = server->signingKey();
        config(*server, "a");
        player = config(*server, "b")["player"].dump();
        EXPECT_EQ(std::filesystem::status(options.dataFolder).permissions(), std::filesystem::perms(0700));
        // The folder is read while the server runs, so files that exist only during that time are
        // checked too.
        for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
            EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600)) << file.path();
        }
    }
    // The first server ended with the block above, so this one has only the files to go by.
    const auto server = start();
    EXPECT_THAT(key, testing::MatchesRegex("[A-Za-z0-9]{16}"));
    EXPECT_EQ(server->signingKey(), key);
    EXPECT_THAT(player, HasSubstr("Ospite"));
    EXPECT_EQ(config(*server, "b")["player"].dump(), player);
}

TEST_F(OverHttp, RefusesAnOversizedBodyInWords) {
    // The field is well formed but two million digits long. The refusal has to be JSON with status
    // 200, since post() would turn a bare HTTP error into null.
    EXPECT_EQ(refusalIn(post(*start(), "getSfide", "userid=" + std::string(2'000'000, '5'))),
              refusals::MALFORMED);
}

TEST_F(OverHttp, ServesTheDemoPlayersPicturesAndNoOtherFile) {
    const auto server = start();
    httplib::Client client(server->baseUrl());
    for (const std::string digit : {"1", "2", "3", "4"}) {
        // A PNG file begins with the byte 0x89 and the letters PNG.
        EXPECT_TRUE(client.Get("/pictures/90000000000000" + digit + ".png")->body.starts_with("\x89PNG"));
    }
    for (const auto* path : {"/pictures/5.png", "/pictures/../images/bg.png", "/signing.key", "/server.db"}) {
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    }
}

TEST_F(OverHttp, OffersTheNewestQuestionsInItsFolder) {
    // With no question file in the folder, the version is 2. This start also creates the folder
    // that the files below are written to.
    EXPECT_EQ(config(*start(), "a")["remoteDbVersion"].integer(), 2);
    // Each file contains its own name, so the body shows which one was served. 10 has to win over
    // 3 as a number, since questions-3.db sorts last as text, and the .part file doesn't count
    // although 11 is higher.
    for (const std::string name : {"questions-3.db", "questions-10.db", "questions-11.part"}) {
        ASSERT_TRUE(writeFile(options.dataFolder / name, name));
    }
    const auto server = start();
    const Json reply = config(*server, "a");
    EXPECT_EQ(reply["remoteDbVersion"].integer(), 10);
    EXPECT_EQ(reply["remoteDbURL"].text(), server->baseUrl() + "/questions.db");
    EXPECT_EQ(httplib::Client(server->baseUrl()).Get("/questions.db")->body, "questions-10.db");
    // It is read at the start, and served as it was then.
    ASSERT_TRUE(writeFile(options.dataFolder / "questions-10.db", "changed"));
    EXPECT_EQ(httplib::Client(server->baseUrl()).Get("/questions.db")->body, "questions-10.db");
}

TEST_F(OverHttp, TrustsOnlyAHostHeaderThatNamesAHost) {
    const auto server = start();
    // The base URL has a colon after its scheme too, so the port is what follows the last one.
    const int port = std::stoi(server->baseUrl().substr(server->baseUrl().rfind(':') + 1));
    const std::string own = server->baseUrl() + "/questions.db";
    const std::string body = "deviceid=a&checksum=" + sha1Hex("a" + server->signingKey());
    // Each pair is a header and the URL expected in the reply. A well-formed host is echoed, with
    // its port if it has one; a missing or malformed one gives way to the server's own address.
    // Ports 0 and 99999 lie outside 1 to 65535, and 65535 is the highest that passes.
    const std::pair<std::string, std::string> cases[] = {
        {"Host: quiz.example-1.lan:8080\r\n", "http://quiz.example-1.lan:8080/questions.db"},
        {"Host: [fe80::1]:99\r\n", "http://[fe80::1]:99/questions.db"},
        {"Host: 10.0.0.7\r\n", "http://10.0.0.7/questions.db"},
        {"", own},
        {"Host: evil.example:666/x?\r\n", own},
        {"Host: a@b\r\n", own},
        {"Host: a b:1\r\n", own},
        {"Host: a\"b\r\n", own},
        {"Host: a:\r\n", own},
        {"Host: [fe80::1\r\n", own},
        {"Host: ........\r\n", own},
        {"Host: a..b\r\n", own},
        {"Host: a:99999\r\n", own},
        {"Host: a:0\r\n", own},
        {"Host: a:65535\r\n", "http://a:65535/questions.db"},
    };
    for (const auto& [header, url] : cases) {
        // The header has to reach the server exactly as written, including none at all, so the
        // request is sent as raw bytes.
        const RawConnection client(port);
        client.send(rawPost("getconfig", body, header));
        const std::string reply = client.receive(std::chrono::seconds(5));
        const auto json = replyIn(reply);
        ASSERT_TRUE(json && !json->isNull()) << header << reply;
        EXPECT_EQ((*json)["remoteDbURL"].text(), url) << header;
    }
}

TEST_F(OverHttp, ReadsTargetsAndCodingsAsHttpHasThem) {
    const auto server = start();
    const int port = std::stoi(server->baseUrl().substr(server->baseUrl().rfind(':') + 1));
    const std::string fields = "deviceid=a&checksum=" + sha1Hex("a" + server->signingKey());
    // A chunk is its length in hexadecimal, a line end, the data and another line end; a chunk of
    // length 0 closes the body. The fields here are 20 characters and a SHA-1 of 40 digits, so the
    // length is 60, sent as 3c.
    const std::string chunked = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", fields.size(), fields);
    struct Case {
        const char* name;
        std::string request;
        bool answered;
    };
    for (const auto& [name, request, answered] : {
             Case{"absolute target",
                  fmt::format("POST http://127.0.0.1:{}/VROServer-war/getconfig HTTP/1.1\r\nContent-Length: "
                              "{}\r\n\r\n{}",
                              port, fields.size(), fields),
                  true},
             Case{"chunked",
                  "POST /VROServer-war/getconfig HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked,
                  true},
             Case{"another coding",
                  "POST /VROServer-war/getconfig HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n" +
                      chunked,
                  false},
         }) {
        const RawConnection connection(port);
        connection.send(request);
        const std::string reply = connection.receive(std::chrono::seconds(6));
        // The status is 200 in all three cases, so the body has to tell an answer from a refusal.
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << name << ": " << reply;
        EXPECT_THAT(reply, HasSubstr(answered ? R"("player")" : R"("errcode")")) << name;
    }
}

TEST_F(OverHttp, DoesNotStartOnATakenPort) {
    const auto first = start();
    // first stays alive to the end of the test and holds the port, so the second start cannot have
    // it.
    options.port = std::stoi(first->baseUrl().substr(first->baseUrl().rfind(':') + 1));
    EXPECT_THAT(start().failure().message, HasSubstr("cannot listen"));
}

TEST_F(OverHttp, NamesADamagedDatabaseAndLeavesItAlone) {
    const std::filesystem::path file = options.dataFolder / "server.db";
    {
        const auto server = start();
        for (const std::string device : {"a", "b", "c"}) {
            config(*server, device);
        }
    }
    // The server is closed by now, so the copy isn't taken in the middle of a write.
    const std::string sound = readFile(file).value();
    constexpr std::size_t PAGE_BYTES = 4096;
    // The second damaged file keeps the first page and overwrites the rest, so there must be pages
    // after the first to spoil.
    ASSERT_GT(sound.size(), 2 * PAGE_BYTES);
    for (const std::string& damaged :
         {std::string("not a database"),
          // The header is whole, so the file opens, but the pages after it are not.
          sound.substr(0, PAGE_BYTES) + std::string(sound.size() - PAGE_BYTES, '\x5A')}) {
        ASSERT_TRUE(writeFile(file, damaged));
        EXPECT_THAT(start().failure().message, HasSubstr(file.string()));
        EXPECT_EQ(readFile(file), damaged);
    }
}

TEST_F(OverHttp, RefusesAFileOfAnotherProgramAndLeavesItAsItWas) {
    namespace fs = std::filesystem;
    const fs::path file = options.dataFolder / "server.db";
    ASSERT_TRUE(start());
    // This copy is a database with the server's own tables, for the case that adds a foreign table
    // to it.
    const std::string own = readFile(file).value();
    struct Case {
        bool fromServer;
        const char* tables;
        bool refused;
    };
    const Case cases[] = {
        {false,
         "CREATE TABLE accounts (id INTEGER PRIMARY KEY, owner TEXT); INSERT INTO accounts (owner) VALUES "
         "(1)",
         true},
        {false, "CREATE VIEW everything AS SELECT 1", true},
        // An empty file is a database with nothing in it yet.
        {false, "", false},
        // Someone's table beside the server's own is no reason to refuse its players.
        {true, "CREATE TABLE notes (text)", false},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.tables);
        ASSERT_TRUE(writeFile(file, given.fromServer ? own : ""));
        // The database is a temporary, closed at the end of this statement, before the file is
        // read for the comparison.
        ASSERT_TRUE(Database::open(file, Database::Mode::ReadWrite)->run(given.tables));
        // The server keeps its own files at 0600, so 0644 shows whether a refused start has
        // touched the permissions.
        fs::permissions(file, fs::perms(0644));
        const auto before = readFile(file);
        const auto server = start();
        ASSERT_EQ(!server, given.refused);
        if (given.refused) {
            EXPECT_THAT(server.failure().message, HasSubstr(file.string()));
            EXPECT_EQ(readFile(file), before);
            EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
            // SQLite keeps its write-ahead log beside the database under this suffix. A refused
            // start must not leave one next to a file that isn't the server's.
            EXPECT_FALSE(fs::exists(file.string() + "-wal"));
        } else {
            EXPECT_EQ(config(*server, "a")["player"]["name"].text(), "Ospite");
        }
    }
}

TEST_F(OverHttp, ReplacesADamagedKeyFileAndSaysSo) {
    const std::filesystem::path file = options.dataFolder / "signing.key";
    std::filesystem::create_directories(options.dataFolder);
    // The last of these has the right length, 16, but ends in a hyphen, so length alone doesn't
    // make a key sound.
    for (const std::string damaged :
         {"abc\n", "\xE2\x80\x8B\x01\xFFk3yK3yk3yK3yk3yK", "", "k3yK3yk3yK3yk3y-\n"}) {
        ASSERT_TRUE(writeFile(file, damaged));
        const auto server = start();
        ASSERT_TRUE(server) << server.failure().message;
        EXPECT_THAT(server->signingKey(), testing::MatchesRegex("[A-Za-z0-9]{16}"));
        // The file has to hold the key in use, or the next start would sign with a different one.
        EXPECT_EQ(readFile(file), server->signingKey() + "\n");
        ASSERT_TRUE(server->notice());
        EXPECT_THAT(*server->notice(), HasSubstr(file.string()));
        EXPECT_EQ(std::ranges::count(*server->notice(), '\n'), 0);
        EXPECT_EQ(config(*server, "a")["player"]["name"].text(), "Ospite");
    }
    // A sound key is kept, without a word.
    const auto server = start();
    EXPECT_EQ(readFile(file), server->signingKey() + "\n");
    // The last start in the loop left a sound key file behind, so there is nothing to report here.
    EXPECT_FALSE(server->notice());
}

} // namespace
} // namespace vorbela::server
