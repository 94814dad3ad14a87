#include "server/Form.h"
#include "server/HttpServer.h"
#include "server/LocalServer.h"

#include "platform/data/Database.h"
#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "support/Fakes.h"
#include "support/RawConnection.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <thread>

namespace vorbela::server {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;
using testing::HasSubstr;

/// Far more than an answer takes on an idle machine, and far less than any bound of the server's.
constexpr auto PROMPTLY = 1s;
/// How long a client waits for a reply before it counts as none.
constexpr auto PATIENCE = 4s;

/// The body of a reply that came whole, or nothing.
std::optional<std::string> bodyIn(const std::string& received) {
    const auto head = received.find("\r\n\r\n");
    const auto length = received.find("Content-Length: ");
    if (head == std::string::npos || length == std::string::npos || length > head) {
        return std::nullopt;
    }
    const auto size = std::stoul(received.substr(length + 16));
    const std::string body = received.substr(head + 4);
    return body.size() == size ? std::optional(body) : std::nullopt;
}

/// The embedded server on a folder of its own, spoken to over raw connections.
class Connections : public testing::Test {
protected:
    void start() {
        server = LocalServer::start(options, clock);
        ASSERT_TRUE(*server) << server->failure().message;
    }

    int port() const { return std::stoi((*server)->baseUrl().substr((*server)->baseUrl().rfind(':') + 1)); }

    std::string configBody(const std::string& device) const {
        return "deviceid=" + device + "&checksum=" + sha1Hex(device + (*server)->signingKey());
    }

    std::string config(const std::string& device) const { return rawPost("getconfig", configBody(device)); }

    /// The reply to a request sent whole on a connection of its own.
    std::string exchange(const std::string& request) const {
        const RawConnection client(port());
        client.send(request);
        return client.receive(PATIENCE);
    }

    static bool hasPlayer(const std::string& received) {
        return replyIn(received).value_or(Json())["player"]["id"].number().has_value();
    }

    TempFolder folder;
    FakeClock clock;
    Options options{.dataFolder = folder.path() / "server", .resources = installedResources()};
    std::optional<Result<LocalServer>> server;
};

TEST_F(Connections, CountATrailerAgainstTheHeadAndAnswerOneTooLong) {
    start();
    const std::string fields = configBody("a");
    struct Case {
        const char* name;
        std::string trailer;
        bool read;
    };
    const Case cases[] = {
        {"short", "X-Note: 1\r\n", true},
        {"of many fields",
         [] {
             std::string trailer;
             for (int field = 0; field < 100; ++field) {
                 trailer += fmt::format("X-{}: {}\r\n", field, std::string(1000, 'v'));
             }
             return trailer;
         }(),
         false},
        {"of one long field", "X-Long: " + std::string(70'000, 'v') + "\r\n", false},
    };
    for (const auto& [name, trailer, read] : cases) {
        const RawConnection client(port());
        client.send(fmt::format("POST /VROServer-war/getconfig HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                                "{:x}\r\n{}\r\n0\r\n{}\r\n",
                                fields.size(), fields, trailer));
        const std::string reply = client.receive(PATIENCE);
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 ")) << name;
        EXPECT_EQ(hasPlayer(reply), read) << name << ": " << reply.substr(0, 200);
    }
}

/// What a request was answered: its status, and for a form whether it was read.
std::string answerIn(const std::string& received) {
    if (!received.starts_with("HTTP/1.1 ") || !bodyIn(received)) {
        return received.empty() ? "nothing" : "broken";
    }
    const std::string status = received.substr(9, 3);
    if (status != "200") {
        return status;
    }
    const Json reply = replyIn(received).value_or(Json());
    if (!reply["player"]["id"].number()) {
        return reply.has("errcode") ? "200 unread" : "200";
    }
    // The server's own address, unless the request named another host.
    const bool named = !reply["remoteDbURL"].text().value_or("").starts_with("http://127.0.0.1:");
    return named ? "200 read, by the host that it names" : "200 read";
}

/// `count` bytes of header lines, each a few kilobytes and ending in CRLF.
std::string paddingLines(std::size_t count) {
    std::string lines;
    for (int line = 0; lines.size() < count; ++line) {
        const std::string name = fmt::format("X-Pad-{}: ", line);
        const std::size_t room = count - lines.size();
        // A line shorter than its name would not fit: the one before makes room for it.
        const std::size_t value = room < 4000 + name.size() + 2 ? room - name.size() - 2 : 4000;
        lines += name + std::string(value, 'p') + "\r\n";
    }
    return lines;
}

TEST_F(Connections, AnswerEachPartAtItsBoundAndPastItHoweverItArrives) {
    start();
    const std::string form = configBody("bounds");
    const auto post = [&](std::string_view target, std::string_view lines, std::string_view body) {
        return fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", target, lines, body.size(),
                           body);
    };
    const std::string hex = fmt::format("{:x}", form.size());
    const auto chunked = [&](std::string_view extension, std::string_view trailer) {
        return fmt::format("POST /VROServer-war/getconfig HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                           "{:x}{}\r\n{}\r\n0\r\n{}\r\n",
                           form.size(), extension, form, trailer);
    };
    constexpr std::string_view ENDPOINT = "/VROServer-war/getconfig";
    /// A host of many labels, `size` bytes long.
    const auto hostOf = [](std::size_t size) {
        std::string host;
        while (host.size() < size) {
            host += host.size() % 2 == 0 ? 'h' : '.';
        }
        return host.ends_with('.') ? host.substr(0, size - 1) + 'h' : host;
    };
    struct Bound {
        const char* part;
        std::size_t bound;
        /// A request whose part is `size` bytes long, as the bound counts them.
        std::function<std::string(std::size_t size)> request;
        const char* at;
        const char* past;
    };
    const Bound bounds[] = {
        {"the target", 8192,
         [&](std::size_t size) {
             return post(std::string(ENDPOINT) + "?" + std::string(size - 25, 'q'), "", form);
         },
         "200 read", "414"},
        {"a request line in another version, to the end of the head", 64 << 10,
         [&](std::size_t size) { return "GET /" + std::string(size - 18, 'a') + " HTTP/2.0\r\n\r\n"; }, "505",
         "505"},
        {"a header line", 8192,
         [&](std::size_t size) {
             return post(ENDPOINT, "X-Pad: " + std::string(size - 7, 'p') + "\r\n", form);
         },
         "200 read", "400"},
        {"the Host", 8192,
         [&](std::size_t size) { return post(ENDPOINT, "Host: " + hostOf(size - 6) + "\r\n", form); },
         "200 read, by the host that it names", "400"},
        {"the head", 64 << 10,
         [&](std::size_t size) {
             const std::string head = post(ENDPOINT, "", form);
             const std::size_t rest = head.size() - form.size();
             return post(ENDPOINT, paddingLines(size - rest), form);
         },
         "200 read", "400"},
        {"a chunk line", 64 << 10,
         [&](std::size_t size) { return chunked(";x=" + std::string(size - hex.size() - 5, 'x'), ""); },
         "200 read", "200 unread"},
        {"a trailer line", 8192,
         [&](std::size_t size) { return chunked("", "X-Note: " + std::string(size - 8, 'n') + "\r\n"); },
         "200 read", "200 unread"},
        {"the trailer, from the end of the last chunk", 64 << 10,
         [&](std::size_t size) { return chunked("", paddingLines(size - 7)); }, "200 read", "200 unread"},
        {"the body", Form::MAX_BYTES,
         [&](std::size_t size) {
             return post(ENDPOINT, "", form + "&pad=" + std::string(size - form.size() - 5, 'p'));
         },
         "200 read", "200 unread"},
    };
    for (const auto& [part, bound, request, at, past] : bounds) {
        for (const std::size_t size : {bound, bound + 1}) {
            const std::string bytes = request(size);
            for (const bool whole : {true, false}) {
                const RawConnection client(port());
                if (whole) {
                    client.send(bytes);
                } else {
                    for (std::size_t byte = 0; byte < bytes.size() && client.send(bytes.substr(byte, 1));
                         ++byte) {
                    }
                }
                const std::string how =
                    fmt::format("{} of {} bytes, {}", part, size, whole ? "whole" : "a byte at a time");
                EXPECT_EQ(answerIn(client.receive(PATIENCE)), size == bound ? at : past) << how;
                EXPECT_TRUE(hasPlayer(exchange(config("after")))) << how;
            }
        }
    }
}

/// Requests made from real ones by cutting, repeating and widening their parts, up to the bounds and past.
class Mutations {
public:
    explicit Mutations(std::uint64_t seed) : random_(seed) {}

    std::string from(const std::string& request) {
        std::vector<std::string> parts;
        for (std::size_t at = 0; at < request.size();) {
            const auto end = std::min(request.find_first_of(" \n&=:;/?.", at), request.size() - 1) + 1;
            parts.push_back(request.substr(at, end - at));
            at = end;
        }
        for (std::size_t count = 1 + below(3); count > 0; --count) {
            change(parts[below(parts.size())]);
        }
        std::string made;
        for (const auto& part : parts) {
            made += part;
        }
        return made;
    }

    /// From 0 to `count` - 1.
    std::size_t below(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

private:
    /// A length that a part may grow by: small, about a bound, or anything up to past the largest.
    std::size_t length() {
        constexpr std::size_t LINE = 8192;
        constexpr std::size_t HEAD = 64 << 10;
        switch (below(4)) {
        case 0: return below(16);
        case 1: return LINE - 64 + below(128);
        case 2: return HEAD - 256 + below(512);
        default: return below(HEAD + 1024);
        }
    }

    void change(std::string& part) {
        if (part.empty()) {
            part = static_cast<char>(below(256));
            return;
        }
        switch (below(4)) {
        case 0: part.resize(below(part.size() + 1)); return;
        case 1: {
            const std::string copy = part;
            for (std::size_t count = length() / copy.size(); count > 0; --count) {
                part += copy;
            }
            return;
        }
        case 2: {
            const std::size_t at = below(part.size());
            part.insert(at, length(), part[at]);
            return;
        }
        default: part[below(part.size())] = static_cast<char>(below(256));
        }
    }

    std::mt19937_64 random_;
};

TEST_F(Connections, AnswerOrCloseEveryRequestMadeFromRealOnesAndGoOn) {
    constexpr int REQUESTS = 3000;
    constexpr auto RUN = 3s;
    start();
    const std::string form = configBody("fuzz");
    const std::vector<std::string> corpus = {
        config("fuzz"),
        rawLogin("fuzz", (*server)->signingKey()),
        "GET /questions.db HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: Vorbela\r\n\r\n",
        "HEAD /pictures/100001.png HTTP/1.0\r\n\r\n",
        fmt::format(
            "POST /VROServer-war/getconfig HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n{:x};x=y\r\n{}\r\n"
            "0\r\nX-Note: 1\r\n\r\n",
            form.size(), form),
        rawPost("getconfig", form, "Expect: 100-continue\r\nHost: localhost:8080\r\n"),
        fmt::format(
            "POST http://127.0.0.1:{}/VROServer-war/getconfig?a=b HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}",
            port(), form.size(), form),
        "POST /VROServer-war/getconfig HTTP/2.0\r\nContent-Length: 0\r\n\r\n",
    };
    // From a fixed seed, so that a request that fails comes again; for a few seconds at most.
    Mutations mutations(1);
    const auto end = Steady::now() + RUN;
    for (int count = 0; count < REQUESTS && Steady::now() < end; ++count) {
        const std::string request = mutations.from(corpus[mutations.below(corpus.size())]);
        const std::string shown =
            fmt::format("request {} of {} bytes: {}", count, request.size(), request.substr(0, 80));
        {
            const RawConnection client(port());
            // Whole, or in pieces of up to a few kilobytes.
            const std::size_t largest =
                mutations.below(2) == 0 ? request.size() : std::size_t{1} << mutations.below(13);
            for (std::size_t at = 0; at < request.size() && client.send(request.substr(at, largest));
                 at += largest) {
            }
            client.finish();
            const std::string received = client.receive(PATIENCE);
            ASSERT_TRUE(received.empty() || received.starts_with("HTTP/1.1 ")) << shown;
            ASSERT_TRUE(client.closedWithin(0ms)) << shown;
        }
        ASSERT_TRUE(hasPlayer(exchange(config("after")))) << shown;
    }
}

/// Connections that a flood holds, all doing one thing.
struct Crowd {
    int connections = 0;
    /// How many addresses they come from: from one, it is 127.0.0.2.
    int addresses = 1;
    /// Sent at once on each.
    std::string opening;
    /// Then sent on each, this often, up to `most` bytes, as fast as the server takes them.
    std::string trickle;
    std::size_t most = std::numeric_limits<std::size_t>::max();
    /// Read of the reply on each, this often.
    std::size_t taken = 0;
    std::chrono::milliseconds every{0};
    /// Of each of their connections; 0 for the system's own.
    int receiveBuffer = 0;
    /// Whether a connection that the server closes is opened again.
    bool reopened = false;
};

/// Clients that hold many connections, and what the friends beside them do.
struct Flood {
    const char* name;
    std::vector<Crowd> crowds;
    /// Friends on 127.0.0.1 who ask at once.
    int friends = 1;
    /// A friend sends its request a line at a time, each this long after the one before, the first too.
    bool friendInPieces = false;
    std::chrono::milliseconds friendPause{0};
    /// Whence, if anywhere, a reader takes the large file meanwhile, 10 KB every 250 ms, as a game on a slow
    /// link does: it must have it whole.
    const char* download = nullptr;
};

void PrintTo(const Flood& flood, std::ostream* out) {
    *out << flood.name;
}

constexpr auto FLOODER = "127.0.0.2";

/// Not the friend's: 127.0.0.1.
std::string floodAddress(int index, int addresses) {
    return addresses == 1 ? FLOODER : fmt::format("127.1.{}.{}", index / 200, 1 + index % 200);
}

constexpr auto DRIP = "POST /VROServer-war/getconfig HTTP/1.1\r\nContent-Length: 8000\r\n\r\n";
constexpr auto LARGE_FILE = "GET /questions.db HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr std::size_t LARGE_FILE_BYTES = 4 << 20;
constexpr std::size_t STREAMED_BYTES = 16 << 20;
constexpr auto SLOW_READING = 250ms;
constexpr std::size_t SLOW_LINK_BYTES = 10 << 10;

const Crowd SILENT_ADDRESSES{.connections = 300, .addresses = 300, .reopened = true};

/// A head that stops short of its end after 60 KB, far more than a friend's whole request.
std::string longHeadUnended() {
    std::string head = "POST /VROServer-war/getconfig HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int line = 0; line < 8; ++line) {
        head += fmt::format("X-{}: {}\r\n", line, std::string(7500, 'h'));
    }
    return head;
}

/// Each takes its reply at 160 KB a second, a little at a time.
const Crowd SLOW_READERS{
    .connections = 300, .opening = LARGE_FILE, .taken = 8 << 10, .every = 50ms, .receiveBuffer = 4096};

const Flood FLOODS[] = {
    {"drips from one address", {{.connections = 400, .opening = DRIP, .trickle = "x", .every = 150ms}}},
    {"drips from 59 addresses",
     {{.connections = 400, .addresses = 59, .opening = DRIP, .trickle = "x", .every = 150ms}}},
    {"readers that never read, from one address",
     {{.connections = 300, .opening = LARGE_FILE, .receiveBuffer = 2048}}},
    {"readers that never read, from 59 addresses",
     {{.connections = 300, .addresses = 59, .opening = LARGE_FILE, .receiveBuffer = 2048}}},
    {"one silent connection from each of 300 addresses, a friend who pauses",
     {SILENT_ADDRESSES},
     1,
     false,
     300ms},
    {"one silent connection from each of 300 addresses, a friend who sends its head in pieces",
     {SILENT_ADDRESSES},
     1,
     true,
     150ms},
    {"three slow readers from one address beside one silent connection from each of 300 addresses",
     {{.connections = 3, .opening = LARGE_FILE, .taken = 8 << 10, .every = 50ms, .receiveBuffer = 4096},
      SILENT_ADDRESSES}},
    {"slow readers from one address", {SLOW_READERS}},
    {"bodies streamed from one address",
     {{.connections = 300,
       .opening = fmt::format("POST /VROServer-war/getconfig HTTP/1.1\r\nContent-Length: {}\r\n\r\n",
                              STREAMED_BYTES),
       .trickle = std::string(64 << 10, 'x'),
       .most = STREAMED_BYTES}}},
    {"3000 silent connections from one address", {{.connections = 3000, .reopened = true}}},
    {"one silent connection from each of 2000 addresses",
     {{.connections = 2000, .addresses = 2000, .reopened = true}}},
    {"one silent connection from each of 300 addresses, two friends who send their heads in pieces",
     {SILENT_ADDRESSES},
     2,
     true,
     150ms},
    {"a long head left unended from each of 300 addresses, a friend who sends its head in pieces",
     {{.connections = 300, .addresses = 300, .opening = longHeadUnended(), .reopened = true}},
     1,
     true,
     150ms},
    {"silent connections from the address of a reader on a slow link",
     {{.connections = 300, .reopened = true}},
     1,
     false,
     0ms,
     FLOODER},
};

class Floods : public Connections, public testing::WithParamInterface<Flood> {};

/// Holds a crowd's connections at the server until `done`, or for a while at most.
void hold(int port, const Crowd& crowd, const std::atomic<bool>& done) {
    struct Held {
        std::unique_ptr<RawConnection> connection;
        std::size_t sent = 0;
    };
    const auto open = [&](int index) {
        Held held{std::make_unique<RawConnection>(port, floodAddress(index, crowd.addresses).c_str(),
                                                  crowd.receiveBuffer)};
        held.connection->send(crowd.opening);
        return held;
    };
    std::vector<Held> all;
    for (int index = 0; index < crowd.connections && !done; ++index) {
        all.push_back(open(index));
    }
    // However the probes go, the flood stops by itself.
    const auto until = Steady::now() + 30s;
    auto next = Steady::now() + crowd.every;
    while (!done && Steady::now() < until) {
        const bool due = Steady::now() >= next;
        if (due) {
            next += crowd.every;
        }
        for (int index = 0; index < std::ssize(all); ++index) {
            auto& held = all[index];
            if (due && !crowd.trickle.empty() && held.sent < crowd.most) {
                const long sent =
                    held.connection->offer(std::string_view(crowd.trickle).substr(0, crowd.most - held.sent));
                held.sent += static_cast<std::size_t>(std::max(sent, 0L));
            }
            // A reader is seen to be closed when it reads.
            const bool closed = crowd.taken > 0 ? due && !held.connection->take(crowd.taken)
                                                : crowd.reopened && held.connection->closedWithin(0ms);
            if (closed && crowd.reopened) {
                held = open(index);
            }
        }
        std::this_thread::sleep_for(5ms);
    }
}

/// The large file as a game on a slow link takes it from `source`: slowly until `asked`, and for a while,
/// then the rest at once. What came.
std::string downloadSlowly(int port, const char* source, const std::atomic<bool>& asked) {
    const RawConnection reader(port, source, 16 << 10);
    reader.send(LARGE_FILE);
    std::string received;
    // Beyond the first moments of any connection.
    const auto slowUntil = Steady::now() + 2s;
    for (auto next = Steady::now(); !asked || Steady::now() < slowUntil; next += SLOW_READING) {
        std::this_thread::sleep_until(next);
        const auto taken = reader.take(SLOW_LINK_BYTES);
        if (!taken) {
            break;
        }
        received += *taken;
    }
    return received + reader.receive(PATIENCE);
}

TEST_P(Floods, LeaveAFriendOnAnotherAddressAnsweredPromptly) {
    constexpr int PROBES = 3;
    const Flood& flood = GetParam();
    std::filesystem::create_directories(options.dataFolder);
    ASSERT_TRUE(writeFile(options.dataFolder / "questions-3.db", std::string(LARGE_FILE_BYTES, 'q')));
    start();
    std::atomic<bool> done = false;
    std::vector<std::jthread> flooders;
    for (const Crowd& crowd : flood.crowds) {
        flooders.emplace_back([&] { hold(port(), crowd, done); });
    }
    std::this_thread::sleep_for(1s);
    std::atomic<bool> asked = false;
    std::jthread download;
    if (flood.download != nullptr) {
        download = std::jthread([&] {
            const std::string received = downloadSlowly(port(), flood.download, asked);
            EXPECT_EQ(bodyIn(received).value_or("").size(), LARGE_FILE_BYTES) << received.size();
        });
    }
    const std::string request = config("friend");
    std::vector<std::string> pieces;
    if (flood.friendInPieces) {
        for (std::size_t at = 0; at < request.size();) {
            const auto line = request.find("\r\n", at);
            const auto end = line == std::string::npos ? request.size() : line + 2;
            pieces.push_back(request.substr(at, end - at));
            at = end;
        }
    } else {
        pieces.push_back(request);
    }
    for (int probe = 0; probe < PROBES; ++probe) {
        std::vector<std::jthread> friends;
        for (int one = 0; one < flood.friends; ++one) {
            friends.emplace_back([&, one] {
                const RawConnection client(port());
                for (const auto& piece : pieces) {
                    std::this_thread::sleep_for(flood.friendPause);
                    client.send(piece);
                }
                const auto sent = Steady::now();
                EXPECT_TRUE(hasPlayer(client.receive(PATIENCE))) << probe << ", friend " << one;
                EXPECT_LT(Steady::now() - sent, PROMPTLY) << probe << ", friend " << one;
            });
        }
    }
    asked = true;
    if (download.joinable()) {
        download.join();
    }
    done = true;
}

INSTANTIATE_TEST_SUITE_P(OfEachKind, Floods, testing::ValuesIn(FLOODS), [](const auto& info) {
    std::string name;
    for (const char* at = info.param.name; *at != '\0'; ++at) {
        if (std::isalnum(static_cast<unsigned char>(*at)) != 0) {
            name += *at;
        }
    }
    return name;
});

TEST_F(Connections, DeliverAReplyWholeToAReaderWhoAsksAgainBeforeReadingIt) {
    start();
    const std::string shipped = readFile(installedResources() / "domande/questions.db.txt").value();
    const RawConnection reader(port(), "127.0.0.1", 2048);
    const std::string request = "GET /questions.db HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    reader.send(request);
    std::this_thread::sleep_for(300ms);
    reader.send(request);
    const auto body = bodyIn(reader.receive(PATIENCE));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->size(), shipped.size());
}

TEST_F(Connections, AnswerThePipelinedAndTheVersionsThatTheyDoNotSpeak) {
    start();
    struct Case {
        const char* name;
        std::string request;
        const char* status;
    };
    const std::string body = configBody("a");
    const auto post = [&](std::string_view version) {
        return fmt::format("POST /VROServer-war/getconfig {}\r\nContent-Length: {}\r\n\r\n{}", version,
                           body.size(), body);
    };
    for (const auto& [name, request, status] : {
             Case{"HTTP/1.0", post("HTTP/1.0"), "HTTP/1.1 200"},
             Case{"HTTP/1.2", post("HTTP/1.2"), "HTTP/1.1 505"},
             Case{"HTTP/2.0", post("HTTP/2.0"), "HTTP/1.1 505"},
             Case{"pipelined", post("HTTP/1.1") + post("HTTP/1.1"), "HTTP/1.1 200"},
         }) {
        const RawConnection client(port());
        client.send(request);
        const std::string reply = client.receive(PATIENCE);
        EXPECT_TRUE(reply.starts_with(status)) << name << ": " << reply.substr(0, 100);
        // One reply to a connection, which it says; and the whole of it.
        EXPECT_THAT(reply, HasSubstr("Connection: close\r\n")) << name;
        EXPECT_TRUE(bodyIn(reply)) << name;
    }
}

TEST_F(Connections, AreAnsweredWhenTheServerStopsAndNoAccountStaysUntold) {
    constexpr int LOGINS = 200;
    start();
    std::vector<std::unique_ptr<RawConnection>> logins;
    for (int index = 0; index < LOGINS; ++index) {
        const std::string user = fmt::format("stop{}", index);
        logins.push_back(std::make_unique<RawConnection>(port()));
        logins.back()->send(rawLogin(user, (*server)->signingKey()));
    }
    // Some logins are made by then, some are being worked out, and the rest wait.
    std::this_thread::sleep_for(300ms);
    server.reset();
    std::set<std::string> told;
    for (const auto& login : logins) {
        const std::string received = login->receive(PATIENCE);
        EXPECT_TRUE(received.starts_with("HTTP/1.1 "))
            << "login " << &login - logins.data() << " was not answered: " << received.size();
        if (const auto user = replyIn(received).value_or(Json())["palvessaUser"].text()) {
            told.insert(*user);
        }
    }
    std::set<std::string> made;
    for (const auto& row : Database::open(options.dataFolder / "server.db", Database::Mode::ReadOnly)
                               ->rows("SELECT palvessaUser FROM players WHERE palvessaUser LIKE 'stop%'")) {
        made.insert(row[0].text().value_or(""));
    }
    EXPECT_EQ(made, told);
}

TEST(Listening, GoesOnAfterAFaultThatTakesAConnectionWithIt) {
    auto http = HttpServer::listen("127.0.0.1", 0, 100);
    ASSERT_TRUE(http) << http.failure().message;
    const auto failed = http->serve([](const HttpRequest& request, const HttpReplier& reply) {
        // A reply that the server cannot put into words: a field longer than a head may hold.
        reply(request.path == "/breaks" ? HttpReply{.type = std::string(70'000, 't')}
                                        : HttpReply{.body = "fine"});
    });
    ASSERT_FALSE(failed) << failed->message;
    for (int round = 0; round < 3; ++round) {
        const RawConnection breaking(http->port());
        breaking.send("GET /breaks HTTP/1.1\r\n\r\n");
        EXPECT_TRUE(breaking.closedWithin(PATIENCE)) << round;
        const RawConnection after(http->port());
        after.send("GET / HTTP/1.1\r\n\r\n");
        EXPECT_EQ(bodyIn(after.receive(PATIENCE)), "fine") << round;
    }
}

/// A server of few places, so that a flood takes them all: who gives way.
class FewPlaces : public testing::Test {
protected:
    static constexpr std::size_t PLACES = 64;

    void SetUp() override {
        ASSERT_TRUE(http) << http.failure().message;
        const auto failed = http->serve([this](const HttpRequest& request, const HttpReplier& reply) {
            reply(request.path == "/questions.db" ? HttpReply{.sharedBody = large}
                                                  : HttpReply{.body = "fine"});
        });
        ASSERT_FALSE(failed) << failed->message;
    }

    /// Asks as a friend does, the head a line at a time, each `pause` after the one before, and tells whether
    /// it was answered promptly.
    void ask(const char* source, std::chrono::milliseconds pause) const {
        const RawConnection client(http->port(), source);
        for (const char* line : {"GET / HTTP/1.1\r\n", "Host: 127.0.0.1\r\n", "\r\n"}) {
            std::this_thread::sleep_for(pause);
            client.send(line);
        }
        const auto sent = Steady::now();
        EXPECT_EQ(bodyIn(client.receive(PATIENCE)), "fine") << source;
        EXPECT_LT(Steady::now() - sent, PROMPTLY) << source;
    }

    const std::shared_ptr<const std::string> large =
        std::make_shared<const std::string>(LARGE_FILE_BYTES, 'q');
    Result<HttpServer> http = HttpServer::listen("127.0.0.1", 0, 100, PLACES);
};

TEST_F(FewPlaces, AreGivenUpFirstByAClientThatHoldsMoreThanItsShareAndNotByItsReader) {
    std::atomic<bool> asked = false;
    std::jthread reader([&] {
        const std::string received = downloadSlowly(http->port(), FLOODER, asked);
        EXPECT_EQ(bodyIn(received).value_or("").size(), LARGE_FILE_BYTES) << received.size();
    });
    std::this_thread::sleep_for(300ms);
    // Readers as slow as it, that never stall, each opened again when it is cut off.
    std::atomic<bool> done = false;
    std::jthread flooder([&] {
        hold(http->port(),
             {.connections = PLACES,
              .opening = LARGE_FILE,
              .taken = 2 << 10,
              .every = 50ms,
              .receiveBuffer = 2048,
              .reopened = true},
             done);
    });
    std::this_thread::sleep_for(1s);
    // Two friends behind one address, who pause.
    std::vector<std::jthread> friends;
    for (int one = 0; one < 2; ++one) {
        friends.emplace_back([this] { ask("127.0.0.1", 150ms); });
    }
    friends.clear();
    asked = true;
    reader.join();
    done = true;
}

TEST_F(FewPlaces, AreGivenUpByAStuckConnectionAndNotByAGameThatHoldsTwo) {
    std::atomic<bool> done = false;
    std::jthread flooder(
        [&] { hold(http->port(), {.connections = PLACES, .addresses = PLACES, .reopened = true}, done); });
    std::this_thread::sleep_for(300ms);
    std::atomic<bool> asked = false;
    std::jthread game([&] {
        const std::string received = downloadSlowly(http->port(), "127.0.0.1", asked);
        EXPECT_EQ(bodyIn(received).value_or("").size(), LARGE_FILE_BYTES) << received.size();
    });
    std::this_thread::sleep_for(1s);
    for (int probe = 0; probe < 3; ++probe) {
        ask("127.0.0.1", 150ms);
    }
    asked = true;
    game.join();
    done = true;
}

} // namespace
} // namespace vorbela::server
