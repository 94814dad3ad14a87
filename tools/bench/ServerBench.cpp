// The local server under load from clients on loopback: how many requests it answers a second and how soon,
// and how soon it answers one more client while others log in, trickle their requests, say nothing at all or
// flood it from another address, and what the server spends of a core and of memory meanwhile. Each ends in
// bounded time: a request that the server drops or leaves unanswered is counted as such.

#include "host/system/Clocks.h"
#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "server/LocalServer.h"
#include "support/RawConnection.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <latch>
#include <mutex>
#include <optional>
#include <thread>

namespace vorbela {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int MIXED_CLIENTS = 50;
constexpr int REQUESTS_EACH = 120;
constexpr int LOGINS = 24;
constexpr int LOGIN_ROUNDS = 3;
/// Long enough for every login to have reached the server.
constexpr auto LOGINS_HEAD_START = 30ms;
constexpr int SLOW_CLIENTS = 20;
constexpr int SILENT_CONNECTIONS = 200;
/// How long the slow and the silent clients keep at it.
constexpr auto HOLD = 6s;
constexpr auto FIRST_PROBE = 1500ms;
constexpr int PROBES = 3;
constexpr auto BETWEEN_PROBES = 1s;
/// A probe that waits this long counts as not answered.
constexpr auto PATIENCE = 15s;
/// Where a flood comes from: another address than the clients that it must not shut out.
constexpr auto FLOOD_SOURCE = "127.0.0.2";
constexpr int FLOODING = 1000;
constexpr int FLOOD_THREADS = 4;
constexpr auto FLOOD_HEAD_START = 1s;
constexpr int FLOOD_PROBERS = 8;
constexpr int FLOOD_PROBES_EACH = 6;
/// Between one friend's request and its next, beside connections that hold their places.
constexpr auto BETWEEN_FRIENDS = 200ms;
/// Longer than a request may take to arrive: a reply that has not come by then never will.
constexpr auto REPLY_PATIENCE = 6s;
constexpr int BURST_ROUNDS = 2;
/// Between one bystander's request and its next, while a burst of logins lasts.
constexpr auto BETWEEN_BYSTANDERS = 50ms;
constexpr int CROWD_REQUESTS = 20'000;
/// A crowd's client starts no request after this; those it did not send count as unanswered.
constexpr auto CROWD_DEADLINE = 60s;
constexpr auto QUESTION_IDS = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21";
constexpr int SHIPPED_QUESTIONS = 2;

/// The embedded server on a fresh folder, and the requests that a game would send it.
class LoadedServer {
public:
    /// With a question database of `questionBytes` to offer, when not 0.
    explicit LoadedServer(benchmark::State& state, std::size_t questionBytes = 0)
        : server_(startWith(questionBytes)) {
        if (!server_) {
            state.SkipWithError(server_.failure().message.c_str());
        }
    }

    explicit operator bool() const { return static_cast<bool>(server_); }

    int port() const {
        const std::string& url = server_->baseUrl();
        return std::stoi(url.substr(url.rfind(':') + 1));
    }

    std::string signedBy(const std::string& fields, const std::string& covered) const {
        return fields + "&checksum=" + sha1Hex(covered + server_->signingKey());
    }

    /// The reply, of any status, or none when the connection failed or nothing came in time.
    std::optional<httplib::Response> exchange(const std::string& endpoint, const std::string& body) const {
        httplib::Client client(server_->baseUrl());
        client.set_connection_timeout(PATIENCE);
        client.set_read_timeout(PATIENCE);
        client.set_write_timeout(PATIENCE);
        auto reply = client.Post("/VROServer-war/" + endpoint, body, "application/x-www-form-urlencoded");
        return reply ? std::optional(reply.value()) : std::nullopt;
    }

    /// The reply's body, empty when there was none in time.
    std::string post(const std::string& endpoint, const std::string& body) const {
        const auto reply = exchange(endpoint, body);
        return reply && reply->status == 200 ? reply->body : "";
    }

    std::string configBody(const std::string& device) const { return signedBy("deviceid=" + device, device); }

    std::string config(const std::string& device) const { return post("getconfig", configBody(device)); }

    std::string loginBody(const std::string& name) const {
        const std::string device = "login" + name;
        return signedBy(fmt::format("username={}&password=pw&deviceid={}", name, device),
                        name + "pw" + device);
    }

private:
    Result<server::LocalServer> startWith(std::size_t questionBytes) {
        if (questionBytes > 0 &&
            !writeFile(folder_.path() / "questions-3.db", std::string(questionBytes, 'q'))) {
            return Failure{"cannot write the question database"};
        }
        return server::LocalServer::start({.dataFolder = folder_.path(), .resources = installedResources()},
                                          clock_);
    }

    TempFolder folder_;
    host::SystemClock clock_;
    Result<server::LocalServer> server_;
};

/// The number that follows `"name":` in a reply, or 0.
long long numberAfter(const std::string& reply, const std::string& name) {
    const std::string key = '"' + name + "\":";
    const std::size_t at = reply.find(key);
    return at == std::string::npos ? 0 : std::atoll(reply.c_str() + at + key.size());
}

/// The questions of a challenge in its reply, or any 21 when it has none yet.
std::string questionsIn(const std::string& reply) {
    const std::string key = "\"questionIds\":[";
    const std::size_t at = reply.find(key);
    const std::size_t end = at == std::string::npos ? at : reply.find(']', at);
    const std::string listed =
        end == std::string::npos ? "" : reply.substr(at + key.size(), end - at - key.size());
    return listed.empty() ? QUESTION_IDS : listed;
}

double timed(const std::function<void()>& work) {
    const auto start = Steady::now();
    work();
    return Milliseconds(Steady::now() - start).count();
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
}

/// What the requests of every client took.
std::vector<double> joined(const std::vector<std::vector<double>>& byClient) {
    std::vector<double> all;
    for (const auto& each : byClient) {
        all.insert(all.end(), each.begin(), each.end());
    }
    return all;
}

/// The middle and the tail of what the requests took, in milliseconds.
void reportLatencies(benchmark::State& state, const std::vector<double>& latencies) {
    state.counters["p50_ms"] = percentile(latencies, 0.5);
    state.counters["p99_ms"] = percentile(latencies, 0.99);
}

/// Probes the server while `hold` keeps other clients at it, and gives the slowest probe.
void probeWhile(benchmark::State& state, const LoadedServer& server,
                const std::function<void(Steady::time_point)>& hold) {
    std::vector<double> latencies;
    for ([[maybe_unused]] auto iteration : state) {
        const auto until = Steady::now() + HOLD;
        std::jthread holder([&] { hold(until); });
        std::this_thread::sleep_for(FIRST_PROBE);
        for (int probe = 0; probe < PROBES; ++probe) {
            bool answered = false;
            latencies.push_back(
                timed([&] { answered = !server.config(fmt::format("probe{}", probe)).empty(); }));
            if (!answered) {
                latencies.back() = Milliseconds(PATIENCE).count();
            }
            std::this_thread::sleep_for(BETWEEN_PROBES);
        }
    }
    state.counters["slowest_ms"] = *std::ranges::max_element(latencies);
    state.counters["p50_ms"] = percentile(latencies, 0.5);
}

/// 50 clients, each sending signed requests one after another, of every kind that changes something.
/// The aim is a p99 well under 100 ms.
void serverMixedLoad(benchmark::State& state) {
    const LoadedServer server(state);
    if (!server) {
        return;
    }
    std::vector<std::vector<double>> latencies(MIXED_CLIENTS);
    double seconds = 0;
    std::atomic<int> failed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Steady::now();
        {
            std::vector<std::jthread> clients;
            for (int index = 0; index < MIXED_CLIENTS; ++index) {
                clients.emplace_back([&, index] {
                    const std::string device = fmt::format("mixed{}", index);
                    const auto id = std::to_string(numberAfter(server.config(device), "id"));
                    std::string challenge = "0";
                    std::string questions = QUESTION_IDS;
                    int diamonds = 0;
                    for (int request = 0; request < REQUESTS_EACH; ++request) {
                        std::string reply;
                        latencies[index].push_back(timed([&] {
                            switch (request % 5) {
                            case 0: reply = server.config(device); break;
                            case 1: reply = server.post("getSfide", "userid=" + id); break;
                            case 2:
                                reply = server.post(
                                    "updateDiamonds",
                                    server.signedBy(fmt::format("deviceid={}&previousvalue={}&newvalue={}",
                                                                device, diamonds, diamonds + 1),
                                                    fmt::format("{}{}{}", device, diamonds, diamonds + 1)));
                                ++diamonds;
                                break;
                            case 3:
                                reply = server.post(
                                    "createSfida",
                                    server.signedBy(
                                        fmt::format("userid={}&dbversion={}", id, SHIPPED_QUESTIONS), id));
                                challenge = std::to_string(numberAfter(reply, "id"));
                                questions = questionsIn(reply);
                                break;
                            default:
                                reply = server.post(
                                    "endScalata",
                                    server.signedBy(
                                        fmt::format("userid={}&sfidaid={}&score=5000&secondsleft=20&"
                                                    "maxquestion=21&scalatacompleted=true&questionids={}",
                                                    id, challenge, questions),
                                        fmt::format("{}{}500020{}", id, challenge, questions)));
                            }
                        }));
                        if (reply.empty() || reply.find("errcode") != std::string::npos) {
                            ++failed;
                        }
                    }
                });
            }
        }
        seconds = std::chrono::duration<double>(Steady::now() - start).count();
    }
    const std::vector<double> all = joined(latencies);
    state.counters["requests_per_s"] = static_cast<double>(all.size()) / seconds;
    reportLatencies(state, all);
    state.counters["refused"] = failed.load();
}
BENCHMARK(serverMixedLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// One configuration request while 24 first logins make their accounts. The aim is 0.5 s.
void serverConfigBehindLogins(benchmark::State& state) {
    const LoadedServer server(state);
    if (!server) {
        return;
    }
    std::vector<double> latencies;
    int round = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (int again = 0; again < LOGIN_ROUNDS; ++again, ++round) {
            std::latch ready(LOGINS + 1);
            std::vector<std::jthread> logins;
            for (int index = 0; index < LOGINS; ++index) {
                logins.emplace_back([&, index] {
                    const std::string body = server.loginBody(fmt::format("user{}x{}", round, index));
                    ready.arrive_and_wait();
                    server.post("login", body);
                });
            }
            ready.arrive_and_wait();
            std::this_thread::sleep_for(LOGINS_HEAD_START);
            latencies.push_back(timed([&] { server.config("bystander"); }));
        }
    }
    state.counters["slowest_ms"] = *std::ranges::max_element(latencies);
    state.counters["p50_ms"] = percentile(latencies, 0.5);
}
BENCHMARK(serverConfigBehindLogins)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Another client while 20 send their headers and part of a body, then a byte a second. The aim is 1 s.
void serverOtherClientBehindSlowOnes(benchmark::State& state) {
    const LoadedServer server(state);
    if (!server) {
        return;
    }
    probeWhile(state, server, [&](Steady::time_point until) {
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int index = 0; index < SLOW_CLIENTS; ++index) {
            slow.push_back(std::make_unique<RawConnection>(server.port()));
            slow.back()->send("POST /VROServer-war/getconfig HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                              "100\r\n\r\ndeviceid=");
        }
        while (Steady::now() < until) {
            std::this_thread::sleep_for(1s);
            for (const auto& connection : slow) {
                connection->send("x");
            }
        }
    });
}
BENCHMARK(serverOtherClientBehindSlowOnes)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Another client while 200 connections send nothing. The aim is 1 s.
void serverOtherClientBehindSilentOnes(benchmark::State& state) {
    const LoadedServer server(state);
    if (!server) {
        return;
    }
    probeWhile(state, server, [&](Steady::time_point until) {
        std::vector<std::unique_ptr<RawConnection>> silent;
        for (int index = 0; index < SILENT_CONNECTIONS; ++index) {
            silent.push_back(std::make_unique<RawConnection>(server.port()));
        }
        std::this_thread::sleep_until(until);
    });
}
BENCHMARK(serverOtherClientBehindSilentOnes)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// What became of a number of requests, and how long those that were answered took.
struct Tally {
    std::atomic<int> answered = 0;
    /// Answered, but with a refusal: a status other than 200, or an errcode.
    std::atomic<int> refused = 0;
    std::atomic<int> unanswered = 0;

    void count(const std::optional<httplib::Response>& reply) {
        ++(reply ? answered : unanswered);
        if (reply && (reply->status != 200 || reply->body.find("errcode") != std::string::npos)) {
            ++refused;
        }
    }

    void report(benchmark::State& state, const std::string& prefix) const {
        const int all = answered + unanswered;
        state.counters[prefix + "answered_share"] = all == 0 ? 0 : static_cast<double>(answered) / all;
        state.counters[prefix + "refused"] = refused.load();
        state.counters[prefix + "unanswered"] = unanswered.load();
    }
};

/// A friend's configuration requests from 127.0.0.1, and what they took: an unanswered one counts as
/// `REPLY_PATIENCE`.
struct Probes {
    /// Connects, sends the request `pause` later, and times it from then to its reply. With `eachLine`, it
    /// sends the request a line at a time, each that long after the one before, and times it from its last.
    void ask(const LoadedServer& server, const std::string& device, std::chrono::milliseconds pause,
             std::chrono::milliseconds eachLine = 0ms) {
        const RawConnection client(server.port());
        std::this_thread::sleep_for(pause);
        const std::string request = rawPost("getconfig", server.configBody(device), "Host: 127.0.0.1\r\n");
        bool sent = true;
        if (eachLine > 0ms) {
            const std::size_t last = request.rfind("\r\n") + 2;
            for (std::size_t at = 0; sent && at < last;) {
                const std::size_t end = request.find("\r\n", at) + 2;
                sent = client.send(std::string_view(request).substr(at, end - at));
                at = end;
                std::this_thread::sleep_for(eachLine);
            }
        }
        const std::string_view rest = eachLine > 0ms
                                          ? std::string_view(request).substr(request.rfind("\r\n") + 2)
                                          : std::string_view(request);
        std::string reply;
        double took = timed([&] {
            if (sent && client.send(rest)) {
                reply = client.receive(REPLY_PATIENCE);
            }
        });
        if (reply.starts_with("HTTP/1.1 200")) {
            ++answered;
        } else {
            took = Milliseconds(REPLY_PATIENCE).count();
        }
        const std::scoped_lock kept(turn);
        latencies.push_back(took);
    }

    /// Cut: closed, refused or left unanswered.
    void report(benchmark::State& state) const {
        state.counters["answered_share"] =
            static_cast<double>(answered) / static_cast<double>(latencies.size());
        state.counters["cut"] = static_cast<double>(latencies.size()) - answered;
        reportLatencies(state, latencies);
    }

    std::vector<double> latencies;
    std::mutex turn;
    std::atomic<int> answered = 0;
};

/// Keeps `count` connections from the flood's address open and sending nothing, and opens another as soon as
/// the server closes one, until `stop`. Gives how many it opened.
int flood(int port, int count, const std::atomic<bool>& stop) {
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int index = 0; index < count && !stop; ++index) {
        held.push_back(std::make_unique<RawConnection>(port, FLOOD_SOURCE));
    }
    int opened = count;
    while (!stop) {
        for (auto& connection : held) {
            if (!connection->isOpen() || connection->closedWithin(0ms)) {
                connection = std::make_unique<RawConnection>(port, FLOOD_SOURCE);
                ++opened;
            }
        }
        std::this_thread::sleep_for(1ms);
    }
    return opened;
}

/// A client on 127.0.0.1 that connects, sends its request the argument's milliseconds later, and waits for
/// the reply, while 1,000 connections from another address send nothing and come back as soon as they are
/// closed. The aim is that every request sent within the 5-second bound is answered. An unanswered one counts
/// as waiting `REPLY_PATIENCE`.
void serverOtherAddressBesideFlood(benchmark::State& state) {
    const LoadedServer server(state);
    if (!server) {
        return;
    }
    const auto delay = std::chrono::milliseconds(state.range(0));
    Probes probes;
    std::atomic<int> opened = 0;
    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> stop = false;
        const auto start = Steady::now();
        std::vector<std::jthread> flooders;
        for (int index = 0; index < FLOOD_THREADS; ++index) {
            flooders.emplace_back([&] { opened += flood(server.port(), FLOODING / FLOOD_THREADS, stop); });
        }
        std::this_thread::sleep_for(FLOOD_HEAD_START);
        {
            std::vector<std::jthread> probers;
            for (int index = 0; index < FLOOD_PROBERS; ++index) {
                probers.emplace_back([&, index] {
                    // Spread over the delay, so that the probes do not all connect at once.
                    std::this_thread::sleep_for(delay * index / FLOOD_PROBERS);
                    for (int probe = 0; probe < FLOOD_PROBES_EACH; ++probe) {
                        probes.ask(server, fmt::format("probe{}x{}", index, probe), delay);
                    }
                });
            }
        }
        stop = true;
        flooders.clear();
        seconds = std::chrono::duration<double>(Steady::now() - start).count();
    }
    probes.report(state);
    state.counters["flood_connects_per_s"] = opened / seconds;
}
BENCHMARK(serverOtherAddressBesideFlood)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// A bystander's configuration requests, one after another, while as many first logins as the argument arrive
/// at once. The aim is 0.5 s behind any number of them, and every login answered.
void serverConfigBehindLoginBurst(benchmark::State& state) {
    const LoadedServer server(state);
    if (!server) {
        return;
    }
    const auto count = static_cast<int>(state.range(0));
    std::vector<double> latencies;
    Tally bystanders;
    Tally logins;
    double loginSeconds = 0;
    int round = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (int again = 0; again < BURST_ROUNDS; ++again, ++round) {
            std::latch ready(count + 1);
            std::atomic<int> left = count;
            std::vector<std::jthread> burst;
            for (int index = 0; index < count; ++index) {
                burst.emplace_back([&, index] {
                    const std::string body = server.loginBody(fmt::format("burst{}x{}", round, index));
                    ready.arrive_and_wait();
                    logins.count(server.exchange("login", body));
                    --left;
                });
            }
            const auto start = Steady::now();
            ready.arrive_and_wait();
            std::this_thread::sleep_for(LOGINS_HEAD_START);
            while (left > 0) {
                std::optional<httplib::Response> reply;
                const double took =
                    timed([&] { reply = server.exchange("getconfig", server.configBody("bystander")); });
                bystanders.count(reply);
                latencies.push_back(reply ? took : Milliseconds(PATIENCE).count());
                std::this_thread::sleep_for(BETWEEN_BYSTANDERS);
            }
            burst.clear();
            loginSeconds += std::chrono::duration<double>(Steady::now() - start).count();
        }
    }
    bystanders.report(state, "");
    reportLatencies(state, latencies);
    logins.report(state, "logins_");
    state.counters["logins_per_s"] = logins.answered / loginSeconds;
}
BENCHMARK(serverConfigBehindLoginBurst)
    ->Arg(100)
    ->Arg(500)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// As many clients as the argument, each sending signed configuration requests one after another, 20,000 in
/// all. The aim is that every one is answered, and none with a refusal that the server need not make. With
/// 200, fewer than the connections that the server keeps, it shows what the others cost in requests a second.
void serverClientsAtOnce(benchmark::State& state) {
    const LoadedServer server(state);
    if (!server) {
        return;
    }
    const auto clients = static_cast<int>(state.range(0));
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    Tally tally;
    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        std::latch ready(clients + 1);
        Steady::time_point start;
        {
            std::vector<std::jthread> crowd;
            for (int index = 0; index < clients; ++index) {
                crowd.emplace_back([&, index] {
                    const std::string body = server.configBody(fmt::format("crowd{}", index));
                    ready.arrive_and_wait();
                    for (int request = index; request < CROWD_REQUESTS; request += clients) {
                        if (Steady::now() - start > CROWD_DEADLINE) {
                            ++tally.unanswered;
                            continue;
                        }
                        std::optional<httplib::Response> reply;
                        const double took = timed([&] { reply = server.exchange("getconfig", body); });
                        tally.count(reply);
                        if (reply) {
                            latencies[index].push_back(took);
                        }
                    }
                });
            }
            start = Steady::now();
            ready.arrive_and_wait();
        }
        seconds = std::chrono::duration<double>(Steady::now() - start).count();
    }
    tally.report(state, "");
    state.counters["requests_per_s"] = tally.answered / seconds;
    reportLatencies(state, joined(latencies));
}
BENCHMARK(serverClientsAtOnce)
    ->Arg(200)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// Many connections from one address or from many, each doing one thing that may hold a place, and opened
/// again when the server closes it.
struct Hold {
    int connections;
    /// Sent at once on each.
    std::string opening;
    /// Then sent on each, this often, up to `most` bytes on a connection.
    std::string trickle;
    std::chrono::milliseconds every;
    std::size_t most;
    /// Of each of their connections; 0 for the system's own.
    int receiveBuffer;
    /// Read of the reply on each, this often.
    std::size_t taken = 0;
    /// How many addresses they come from; 0 for the benchmark's argument.
    int addresses = 0;
    /// Whether one that sent its opening and nothing more is opened again once the server closes it.
    bool reopened = false;
    /// Whether the trickle is sent without waiting for room: as much of it as the system takes each time.
    bool poured = false;
};

/// Not 127.0.0.1, where the friend is.
std::string holderAddress(int index, int addresses) {
    return addresses == 1 ? FLOOD_SOURCE : fmt::format("127.1.{}.{}", index / 200, 1 + index % 200);
}

void hold(int port, const Hold& held, int addresses, const std::atomic<bool>& stop) {
    struct Held {
        std::unique_ptr<RawConnection> connection;
        std::size_t sent = 0;
    };
    const auto open = [&](int index) {
        Held one{std::make_unique<RawConnection>(port, holderAddress(index % addresses, addresses).c_str(),
                                                 held.receiveBuffer)};
        one.connection->send(held.opening);
        return one;
    };
    std::vector<Held> all;
    for (int index = 0; index < held.connections && !stop; ++index) {
        all.push_back(open(index));
    }
    auto next = Steady::now();
    while (!stop) {
        next += held.every;
        for (int index = 0; index < std::ssize(all); ++index) {
            auto& one = all[index];
            if (held.taken > 0) {
                if (!one.connection->take(held.taken)) {
                    one = open(index);
                }
                continue;
            }
            if (held.poured) {
                if (one.connection->offer(held.trickle) < 0) {
                    one = open(index);
                }
                continue;
            }
            // A reader that never reads is never looked at: only the server may end it.
            if (held.trickle.empty() && !held.opening.empty() && !held.reopened) {
                continue;
            }
            if (one.sent >= held.most || held.trickle.empty() || !one.connection->send(held.trickle)) {
                if (one.connection->closedWithin(0ms)) {
                    one = open(index);
                }
                continue;
            }
            one.sent += held.trickle.size();
        }
        std::this_thread::sleep_until(next);
    }
}

/// The most that this process has held, over what it held at the start, while the benchmark ran.
class MemoryPeak {
public:
    MemoryPeak()
        : base_(resident()), watcher_([this](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  peak_ = std::max(peak_.load(), resident());
                  std::this_thread::sleep_for(10ms);
              }
          }) {}

    double mebibytesAbove() const {
        return static_cast<double>(std::max(peak_.load(), base_) - base_) / (1 << 20);
    }

    double mebibytes() const { return static_cast<double>(std::max(peak_.load(), base_)) / (1 << 20); }

private:
    static std::size_t resident() {
        std::size_t pages = 0;
        std::size_t residentPages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%zu %zu", &pages, &residentPages) != 2) {
                residentPages = 0;
            }
            std::fclose(statm);
        }
        return residentPages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    }

    std::size_t base_;
    std::atomic<std::size_t> peak_ = 0;
    std::jthread watcher_;
};

/// The processor time that `who`, the process or the calling thread, has taken, in seconds.
double processorSeconds(int who) {
    rusage used{};
    ::getrusage(who, &used);
    return static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
           static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
}

double threadSeconds() {
    return processorSeconds(RUSAGE_THREAD);
}

/// The share of a core that the server took from its start: the process's time, less that of the threads
/// that played its clients, each of which tells its own as it ends.
class ServerTime {
public:
    ServerTime() : start_(Steady::now()), processAtStart_(processSeconds()), mineAtStart_(threadSeconds()) {}

    void addClient(double seconds) {
        const std::scoped_lock kept(turn_);
        clients_ += seconds;
    }

    /// From the thread that made it.
    double coreShare() const {
        const double mine = threadSeconds() - mineAtStart_;
        const std::scoped_lock kept(turn_);
        const double server = processSeconds() - processAtStart_ - mine - clients_;
        return server / std::chrono::duration<double>(Steady::now() - start_).count();
    }

private:
    static double processSeconds() { return processorSeconds(RUSAGE_SELF); }

    Steady::time_point start_;
    double processAtStart_;
    double mineAtStart_;
    mutable std::mutex turn_;
    double clients_ = 0;
};

/// The friends on 127.0.0.1 who ask, each after the one before it on its thread.
struct Friends {
    int atOnce = FLOOD_PROBERS;
    int each = FLOOD_PROBES_EACH;
    /// When not 0, each sends its request a line at a time, this long after the one before.
    std::chrono::milliseconds eachLine{0};
};

/// Configuration requests from friends on 127.0.0.1, sent as soon as each connects, while each of `holds`
/// keeps its connections at the server. The aim is a p99 under 0.5 s, and no friend cut. An unanswered one
/// counts as waiting `REPLY_PATIENCE`.
void friendBeside(benchmark::State& state, const std::vector<Hold>& holds, std::size_t questionBytes = 0,
                  const Friends& friends = {}) {
    const LoadedServer server(state, questionBytes);
    if (!server) {
        return;
    }
    Probes probes;
    const MemoryPeak memory;
    ServerTime serverTime;
    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> stop = false;
        std::vector<std::jthread> holders;
        for (const Hold& held : holds) {
            const int addresses = held.addresses > 0 ? held.addresses : static_cast<int>(state.range(0));
            holders.emplace_back([&, addresses] {
                hold(server.port(), held, addresses, stop);
                serverTime.addClient(threadSeconds());
            });
        }
        std::this_thread::sleep_for(FLOOD_HEAD_START);
        {
            std::vector<std::jthread> probers;
            for (int index = 0; index < friends.atOnce; ++index) {
                probers.emplace_back([&, index] {
                    for (int probe = 0; probe < friends.each; ++probe) {
                        probes.ask(server, fmt::format("friend{}x{}", index, probe), 0ms, friends.eachLine);
                        std::this_thread::sleep_for(BETWEEN_FRIENDS);
                    }
                    serverTime.addClient(threadSeconds());
                });
            }
        }
        stop = true;
    }
    state.counters["server_core_share"] = serverTime.coreShare();
    probes.report(state);
    state.counters["memory_peak_MiB"] = memory.mebibytesAbove();
    state.counters["resident_peak_MiB"] = memory.mebibytes();
}

/// As above, with the one `held` from the argument's number of addresses.
void friendBeside(benchmark::State& state, const Hold& held, std::size_t questionBytes = 0,
                  const Friends& friends = {}) {
    friendBeside(state, std::vector{held}, questionBytes, friends);
}

/// Chunked requests whose trailer never ends: 1 KB fields, 64 KB every 10 ms, up to 100 MB on each of 3
/// connections, or 5 MB on each of 59.
void serverFriendBesideEndlessTrailers(benchmark::State& state) {
    std::string fields;
    for (int field = 0; field < 64; ++field) {
        fields += fmt::format("X-{}: {}\r\n", field, std::string(1016, 'v'));
    }
    const bool spread = state.range(0) > 1;
    friendBeside(state,
                 {.connections = spread ? 59 : 3,
                  .opening = "POST /VROServer-war/getconfig HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                             "4\r\nab=c\r\n0\r\n",
                  .trickle = fields,
                  .every = 10ms,
                  .most = spread ? std::size_t{5} << 20 : std::size_t{100} << 20,
                  .receiveBuffer = 0});
}
BENCHMARK(serverFriendBesideEndlessTrailers)
    ->Arg(1)
    ->Arg(59)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// 400 connections that send a whole head with `Content-Length: 8000`, then a byte every 150 ms.
void serverFriendBesideDrippedBodies(benchmark::State& state) {
    friendBeside(state, {.connections = 400,
                         .opening = "POST /VROServer-war/getconfig HTTP/1.1\r\nContent-Length: 8000\r\n\r\n",
                         .trickle = "x",
                         .every = 150ms,
                         .most = 8000,
                         .receiveBuffer = 0});
}
BENCHMARK(serverFriendBesideDrippedBodies)
    ->Arg(1)
    ->Arg(59)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// 300 connections that ask for a 4 MB question database with a receive buffer of 2 KB, and never read.
void serverFriendBesideReadersThatNeverRead(benchmark::State& state) {
    friendBeside(state,
                 {.connections = 300,
                  .opening = "GET /questions.db HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                  .trickle = "",
                  .every = 50ms,
                  .most = 0,
                  .receiveBuffer = 2048},
                 4 << 20);
}
BENCHMARK(serverFriendBesideReadersThatNeverRead)
    ->Arg(1)
    ->Arg(59)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// Connections that send nothing, each opened again once the server closes it, from this many addresses, or
/// with 0 from the benchmark's argument's number.
Hold silentOnes(int connections, int addresses = 0) {
    return {.connections = connections,
            .opening = "",
            .trickle = "",
            .every = 10ms,
            .most = 0,
            .receiveBuffer = 0,
            .addresses = addresses};
}

/// Readers that take the 4 MB question database at 80 KB a second, 4 KB every 50 ms through a small receive
/// buffer, so that the system takes it from the server as steadily as they read.
Hold slowReaders(int connections) {
    return {.connections = connections,
            .opening = "GET /questions.db HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
            .trickle = "",
            .every = 50ms,
            .most = 0,
            .receiveBuffer = 4096,
            .taken = 4 << 10,
            .addresses = 1};
}

/// Three such readers from one address, beside one silent connection from each of the argument's addresses.
void serverFriendBesideDecoy(benchmark::State& state) {
    friendBeside(state, {slowReaders(3), silentOnes(static_cast<int>(state.range(0)))}, 4 << 20);
}
BENCHMARK(serverFriendBesideDecoy)->Arg(300)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// 300 of them from one address.
void serverFriendBesideSlowReaders(benchmark::State& state) {
    friendBeside(state, slowReaders(300), 4 << 20);
}
BENCHMARK(serverFriendBesideSlowReaders)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// 300 connections that send a head with `Content-Length: 16777216` and then the body, 64 KB at a time.
void serverFriendBesideStreamedBodies(benchmark::State& state) {
    constexpr std::size_t BODY_BYTES = 16 << 20;
    friendBeside(
        state, {.connections = 300,
                .opening = fmt::format("POST /VROServer-war/getconfig HTTP/1.1\r\nContent-Length: {}\r\n\r\n",
                                       BODY_BYTES),
                .trickle = std::string(64 << 10, 'x'),
                .every = 1ms,
                .most = BODY_BYTES,
                .receiveBuffer = 0});
}
BENCHMARK(serverFriendBesideStreamedBodies)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// One silent connection from each of the argument's addresses, or that many from one address when it is
/// 3,000, each opened again once the server closes it.
void serverFriendBesideSilentOnes(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    friendBeside(state, silentOnes(count, count == 3000 ? 1 : count));
}
BENCHMARK(serverFriendBesideSilentOnes)
    ->Arg(300)
    ->Arg(2000)
    ->Arg(3000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// The head of a request that stops short of its end after about 60 KB, in lines of 7.5 KB.
std::string longHeadUnended() {
    std::string head = "POST /VROServer-war/getconfig HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int line = 0; line < 8; ++line) {
        head += fmt::format("X-{}: {}\r\n", line, std::string(7500, 'h'));
    }
    return head;
}

/// Friends who send their request a line at a time, 150 ms apart, four at once, beside one connection from
/// each of 300 addresses that has sent 60 KB of a head and then nothing, opened again once the server closes
/// it.
void serverFriendInPiecesBesideLongHeads(benchmark::State& state) {
    friendBeside(state,
                 {.connections = 300,
                  .opening = longHeadUnended(),
                  .trickle = "",
                  .every = 10ms,
                  .most = 0,
                  .receiveBuffer = 0,
                  .addresses = 300,
                  .reopened = true},
                 0, {.atOnce = 4, .each = 5, .eachLine = 150ms});
}
BENCHMARK(serverFriendInPiecesBesideLongHeads)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Two friends behind one address who send their request a line at a time, 150 ms apart, beside one silent
/// connection from each of 300 addresses.
void serverTwoFriendsInPiecesBesideSilentOnes(benchmark::State& state) {
    friendBeside(state, silentOnes(300, 300), 0, {.atOnce = 2, .each = 6, .eachLine = 150ms});
}
BENCHMARK(serverTwoFriendsInPiecesBesideSilentOnes)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Friends beside 300 addresses whose clients ask for a small reply and then send 64 KB, as often as the
/// system takes it, until the server closes them, when they ask again. Also the share of a core that the
/// server took.
void serverFriendBesidePouringAfterTheReply(benchmark::State& state) {
    friendBeside(state, {.connections = 300,
                         .opening = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                         .trickle = std::string(64 << 10, 'x'),
                         .every = 1ms,
                         .most = 0,
                         .receiveBuffer = 0,
                         .addresses = 300,
                         .poured = true});
}
BENCHMARK(serverFriendBesidePouringAfterTheReply)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Taken as on a link of 40 kB a second, 10 KB every 250 ms.
constexpr std::size_t SLOW_LINK_BYTES = 10 << 10;
constexpr auto SLOW_LINK_EVERY = 250ms;
/// How long a download goes at the link's pace; the rest comes as fast as it may.
constexpr auto SLOW_LINK_FOR = 4s;

/// What came of a download of the question database.
struct Download {
    std::size_t bodyBytes = 0;
    bool whole = false;
    /// From its request to its end, whole or not.
    double seconds = 0;
};

/// The question database as a game on a slow link takes it from `source`.
Download downloadSlowly(int port, const char* source, std::size_t length) {
    const RawConnection reader(port, source, 16 << 10);
    const auto start = Steady::now();
    reader.send("GET /questions.db HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    std::string received;
    bool ended = false;
    for (auto next = start; !ended && Steady::now() < start + SLOW_LINK_FOR; next += SLOW_LINK_EVERY) {
        std::this_thread::sleep_until(next);
        const auto taken = reader.take(SLOW_LINK_BYTES);
        ended = !taken;
        received += taken.value_or("");
    }
    if (!ended) {
        received += reader.receive(REPLY_PATIENCE);
    }
    Download download{.seconds = std::chrono::duration<double>(Steady::now() - start).count()};
    const std::size_t body = received.find("\r\n\r\n");
    download.bodyBytes = body == std::string::npos ? 0 : received.size() - body - 4;
    download.whole = received.starts_with("HTTP/1.1 200") &&
                     received.find(fmt::format("Content-Length: {}\r\n", length)) < body &&
                     download.bodyBytes == length;
    return download;
}

void reportDownload(benchmark::State& state, const Download& download) {
    state.counters["download_whole"] = download.whole ? 1 : 0;
    state.counters["download_KB"] = static_cast<double>(download.bodyBytes) / 1024;
    state.counters["download_s"] = download.seconds;
}

/// A reader of the 4 MB question database on a slow link, from the address from which, 300 ms after it
/// began, as many silent connections as the argument come, each opened again once the server closes it. The
/// aim is that it has the database whole.
void serverReaderOnAFloodersAddress(benchmark::State& state) {
    constexpr std::size_t QUESTION_BYTES = 4 << 20;
    const LoadedServer server(state, QUESTION_BYTES);
    if (!server) {
        return;
    }
    Download download;
    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> stop = false;
        std::jthread reader([&] {
            download = downloadSlowly(server.port(), FLOOD_SOURCE, QUESTION_BYTES);
            stop = true;
        });
        std::this_thread::sleep_for(300ms);
        hold(server.port(), silentOnes(static_cast<int>(state.range(0)), 1), 1, stop);
    }
    reportDownload(state, download);
}
BENCHMARK(serverReaderOnAFloodersAddress)
    ->Arg(300)
    ->Arg(3000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// A game on 127.0.0.1 that takes the 4 MB question database on a slow link while it asks for its
/// configuration on another connection, every 400 ms, beside one silent connection from each of 300
/// addresses, each opened again once the server closes it. The aim is the database whole, and each answer
/// within 0.5 s.
void serverGameDownloadingBesideSilentOnes(benchmark::State& state) {
    constexpr std::size_t QUESTION_BYTES = 4 << 20;
    const LoadedServer server(state, QUESTION_BYTES);
    if (!server) {
        return;
    }
    Download download;
    Probes probes;
    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> stop = false;
        std::jthread holder([&] { hold(server.port(), silentOnes(300, 300), 300, stop); });
        std::this_thread::sleep_for(FLOOD_HEAD_START);
        std::jthread reader([&] { download = downloadSlowly(server.port(), "127.0.0.1", QUESTION_BYTES); });
        for (int ask = 0; ask < 8; ++ask) {
            std::this_thread::sleep_for(400ms);
            probes.ask(server, fmt::format("game{}", ask), 0ms);
        }
        reader.join();
        stop = true;
    }
    probes.report(state);
    reportDownload(state, download);
}
BENCHMARK(serverGameDownloadingBesideSilentOnes)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace vorbela
