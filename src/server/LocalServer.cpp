#include "server/LocalServer.h"

#include "platform/data/Files.h"
#include "server/Endpoints.h"
#include "server/Secrets.h"
#include "server/Storage.h"

#include <fmt/core.h>
#include <httplib.h>

#include <latch>
#include <mutex>
#include <thread>

namespace vorbela::server {
namespace {

constexpr auto DATABASE_FILE = "server.db";
constexpr auto KEY_FILE = "signing.key";
constexpr auto QUESTIONS_PATH = "/questions.db";

constexpr std::size_t WORKERS = 4;
/// How long a silent client can hold a worker.
constexpr auto PATIENCE = 2s;
/// An oversized body is read this far, or its sender would see a broken connection and not the refusal.
constexpr std::size_t MAX_DRAINED_BYTES = 16 << 20;

constexpr int HTTP_OK = 200;
constexpr int HTTP_NOT_FOUND = 404;

/// Keeps just enough of an oversized body to have it refused. Empty when the body cannot be read.
std::string readBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    std::string body;
    std::size_t total = 0;
    const auto receive = [&](const char* bytes, std::size_t count) {
        if (total <= Form::MAX_BYTES) {
            body.append(bytes, count);
        }
        total += count;
        return total <= MAX_DRAINED_BYTES;
    };
    return !request.is_multipart_form_data() && reader(receive) ? body : "";
}

void sendFile(httplib::Response& response, const std::optional<std::string>& content, const char* type) {
    if (content) {
        response.set_content(*content, type);
    } else {
        response.status = HTTP_NOT_FOUND;
    }
}

} // namespace

struct LocalServer::Running {
    Running(const Options& options, const Clock& clock, Database database, const std::string& key)
        : clock(clock),
          resources(options.resources),
          questions(QuestionSet::newest(options)),
          signingKey(key),
          endpoints(std::move(database), questions, key, options.seed) {}

    ~Running() { http.stop(); }

    void route();
    bool bind(const std::string& address, int port);
    void listen();
    std::string answer(const httplib::Request& request, const std::string& body);

    const Clock& clock;
    std::filesystem::path resources;
    QuestionSet questions;
    std::string signingKey;
    std::optional<std::filesystem::path> signingKeyFile;
    std::string baseUrl;

    std::mutex turn;
    Endpoints endpoints;

    httplib::Server http;
    socket_t socket = INVALID_SOCKET;
    std::latch listening{1};
    std::jthread listener;
};

void LocalServer::Running::route() {
    using httplib::Request;
    using httplib::Response;
    http.Post(R"(/VROServer-war/(\w{1,32}))",
              [this](const Request& request, Response& response, const httplib::ContentReader& reader) {
                  response.set_content(answer(request, readBody(request, reader)), "application/json");
                  // A refusal travels in the reply, whatever was wrong with the body.
                  response.status = HTTP_OK;
              });
    http.Get(R"(/pictures/(\d{1,32})\.png)", [this](const Request& request, Response& response) {
        const auto picture = DemoPlayers::pictureOf(request.matches.str(1));
        sendFile(response, picture ? readFile(resources / *picture) : std::nullopt, "image/png");
    });
    http.Get(QUESTIONS_PATH, [this](const Request&, Response& response) {
        sendFile(response, readFile(questions.file), "application/octet-stream");
    });
}

bool LocalServer::Running::bind(const std::string& address, int port) {
    // One request to a connection: an idle one would hold a worker, and hold up the stop.
    http.set_keep_alive_max_count(1).set_keep_alive_timeout(PATIENCE.count()).set_read_timeout(PATIENCE);
    http.set_payload_max_length(MAX_DRAINED_BYTES).set_tcp_nodelay(true);
    // The library's own options would let two servers share a port without a word.
    http.set_socket_options([this](socket_t created) {
        const int on = 1;
        ::setsockopt(created, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        socket = created;
    });
    if (port == 0 ? (port = http.bind_to_any_port(address)) < 0 : !http.bind_to_port(address, port)) {
        return false;
    }
    // The library queues five connections, and a client beyond them would wait a second to try again.
    ::listen(socket, SOMAXCONN);
    const bool ipv6 = address.find(':') != std::string::npos;
    baseUrl = fmt::format("http://{}:{}", ipv6 ? '[' + address + ']' : address, port);
    return true;
}

void LocalServer::Running::listen() {
    // A stop is lost unless the loop has begun, which is when it asks for its workers.
    http.new_task_queue = [this] {
        listening.count_down();
        return new httplib::ThreadPool(WORKERS);
    };
    listener = std::jthread([this] { http.listen_after_bind(); });
    listening.wait();
}

std::string LocalServer::Running::answer(const httplib::Request& request, const std::string& body) {
    // A server that listens on every address knows its own only from the client.
    const std::string origin =
        request.has_header("Host") ? "http://" + request.get_header_value("Host") : baseUrl;
    const std::scoped_lock lock(turn);
    const Json reply = endpoints.answer({.endpoint = request.matches.str(1),
                                         .body = body,
                                         .now = clock.now(),
                                         .questionsUrl = origin + QUESTIONS_PATH});
    return reply.dump();
}

Result<LocalServer> LocalServer::start(const Options& options, const Clock& clock) {
    if (std::error_code error; !std::filesystem::create_directories(options.dataFolder, error) && error) {
        return Failure{fmt::format("cannot make {}: {}", options.dataFolder.string(), error.message())};
    }
    const std::filesystem::path keyFile = options.dataFolder / KEY_FILE;
    const Result<std::string> key = options.signingKey ? *options.signingKey : keptSigningKey(keyFile);
    if (!key) {
        return key.failure();
    }
    auto database = openStorage(options.dataFolder / DATABASE_FILE);
    if (!database) {
        return database.failure();
    }
    auto running = std::make_unique<Running>(options, clock, std::move(*database), *key);
    if (!options.signingKey) {
        running->signingKeyFile = keyFile;
    }
    running->route();
    if (!running->bind(options.address, options.port)) {
        return Failure{fmt::format("cannot listen on {}, port {}", options.address, options.port)};
    }
    running->listen();
    return LocalServer(std::move(running));
}

LocalServer::LocalServer(std::unique_ptr<Running> running) : running_(std::move(running)) {}
LocalServer::LocalServer(LocalServer&&) noexcept = default;
LocalServer& LocalServer::operator=(LocalServer&&) noexcept = default;
LocalServer::~LocalServer() = default;

const std::string& LocalServer::baseUrl() const {
    return running_->baseUrl;
}

const std::string& LocalServer::signingKey() const {
    return running_->signingKey;
}

const std::optional<std::filesystem::path>& LocalServer::signingKeyFile() const {
    return running_->signingKeyFile;
}

} // namespace vorbela::server
