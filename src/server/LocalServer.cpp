#include "server/LocalServer.h"

#include "platform/core/Ascii.h"
#include "platform/data/Files.h"
#include "server/Endpoints.h"
#include "server/HttpRules.h"
#include "server/HttpServer.h"
#include "server/Secrets.h"
#include "server/Storage.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

namespace vorbela::server {
namespace {

constexpr auto DATABASE_FILE = "server.db";
constexpr auto KEY_FILE = "signing.key";
constexpr auto QUESTIONS_PATH = "/questions.db";

constexpr int HTTP_NOT_FOUND = 404;

constexpr std::string_view ENDPOINTS = "/VROServer-war/";
constexpr std::string_view PICTURES = "/pictures/";
constexpr std::string_view PICTURE_END = ".png";
constexpr std::size_t MAX_NAME_BYTES = 32;

bool isWordCharacter(char c) {
    return ascii::isDigit(c) || ascii::isLetter(c) || c == '_';
}

/// What stands in `path` between `start` and `end`, when it is a name of `MAX_NAME_BYTES` or fewer, each one
/// `ofName`.
std::optional<std::string> nameIn(std::string_view path, std::string_view start, std::string_view end,
                                  bool (*ofName)(char)) {
    if (path.size() <= start.size() + end.size() ||
        path.size() > start.size() + MAX_NAME_BYTES + end.size() || !path.starts_with(start) ||
        !path.ends_with(end)) {
        return std::nullopt;
    }
    const std::string_view name = path.substr(start.size(), path.size() - start.size() - end.size());
    return std::ranges::all_of(name, ofName) ? std::optional(std::string(name)) : std::nullopt;
}

/// A file's content, kept to be shared by the replies that send it; none when it could not be read.
std::shared_ptr<const std::string> kept(std::optional<std::string> content) {
    return content ? std::make_shared<const std::string>(std::move(*content)) : nullptr;
}

HttpReply fileReply(std::shared_ptr<const std::string> content, const char* type) {
    return content ? HttpReply{.sharedBody = std::move(content), .type = type}
                   : HttpReply{.status = HTTP_NOT_FOUND};
}

} // namespace

struct LocalServer::Running {
    Running(const Options& options, const Clock& clock, Database database, const std::string& key)
        : clock(clock),
          resources(options.resources),
          questions(QuestionSet::newest(options)),
          questionsFile(kept(readFile(questions.file))),
          signingKey(key),
          endpoints(std::move(database), questions, key, options.seed) {}
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    /// What was taken in is answered first; the endpoints' last replies still reach their connections.
    ~Running() {
        if (http) {
            http->stop();
        }
        endpoints.finish();
        http.reset();
    }

    void route(const HttpRequest& request, const HttpReplier& reply);
    void answer(const HttpRequest& request, const std::string& endpoint, const HttpReplier& reply);

    const Clock& clock;
    std::filesystem::path resources;
    QuestionSet questions;
    /// Read once: it does not change while the server runs.
    std::shared_ptr<const std::string> questionsFile;
    std::string signingKey;
    std::optional<std::filesystem::path> signingKeyFile;
    std::optional<std::string> notice;
    std::string baseUrl;
    Endpoints endpoints;
    /// Last, so that it stops before what it calls goes.
    std::optional<HttpServer> http;
};

void LocalServer::Running::route(const HttpRequest& request, const HttpReplier& reply) {
    if (const auto endpoint = nameIn(request.path, ENDPOINTS, "", isWordCharacter);
        endpoint && request.method == "POST") {
        // A refusal travels in the reply, whatever was wrong with the body.
        return answer(request, *endpoint, reply);
    }
    if (request.method != "GET" && request.method != "HEAD") {
        return reply({.status = HTTP_NOT_FOUND});
    }
    if (const auto picture = nameIn(request.path, PICTURES, PICTURE_END, ascii::isDigit)) {
        const auto file = DemoPlayers::pictureOf(*picture);
        return reply(fileReply(file ? kept(readFile(resources / *file)) : nullptr, "image/png"));
    }
    if (request.path == QUESTIONS_PATH) {
        return reply(fileReply(questionsFile, "application/octet-stream"));
    }
    reply({.status = HTTP_NOT_FOUND});
}

void LocalServer::Running::answer(const HttpRequest& request, const std::string& endpoint,
                                  const HttpReplier& reply) {
    // A server that listens on every address knows its own only from the client. Anything else that a client
    // names its host would go into the reply as it came.
    const std::string origin = http_rules::isAuthority(request.host) ? "http://" + request.host : baseUrl;
    const bool readable = request.bodyRead && !request.contentType.starts_with("multipart/form-data");
    endpoints.answer(
        {.endpoint = endpoint,
         .body = readable ? request.body : "",
         .now = clock.now(),
         .questionsUrl = origin + QUESTIONS_PATH},
        [reply](const Json& answer) { reply({.body = answer.dump(), .type = "application/json"}); });
}

Result<LocalServer> LocalServer::start(const Options& options, const Clock& clock) {
    if (std::error_code error; !makePrivateFolders(options.dataFolder, error)) {
        return Failure{fmt::format("cannot make {}: {}", options.dataFolder.string(), error.message())};
    }
    const std::filesystem::path keyFile = options.dataFolder / KEY_FILE;
    // Both by the one rule of the data folder's files, before either is opened or made.
    for (const std::filesystem::path& file : {options.dataFolder / DATABASE_FILE, keyFile}) {
        if (auto refused = options.signingKey && file == keyFile ? std::nullopt : dataFileRefusal(file)) {
            return *std::move(refused);
        }
    }
    const Result<KeptKey> key =
        options.signingKey ? KeptKey{.key = *options.signingKey} : keptSigningKey(keyFile);
    if (!key) {
        return key.failure();
    }
    auto database = openStorage(options.dataFolder / DATABASE_FILE);
    if (!database) {
        return database.failure();
    }
    std::unique_ptr<Running> running;
    try {
        running = std::make_unique<Running>(options, clock, std::move(*database), key->key);
    } catch (const std::system_error& error) {
        return Failure{fmt::format("cannot start the server's threads: {}", error.what())};
    }
    if (!options.signingKey) {
        running->signingKeyFile = keyFile;
    }
    if (key->renewed) {
        running->notice = fmt::format("{} held no signing key, so it now holds a new one", keyFile.string());
    }
    const bool ipv6 = options.address.find(':') != std::string::npos;
    const std::string host = ipv6 ? '[' + options.address + ']' : options.address;
    auto http = HttpServer::listen(options.address, options.port, Form::MAX_BYTES + 1);
    if (!http) {
        return http.failure();
    }
    // Before the first request, which may read it.
    running->baseUrl = fmt::format("http://{}:{}", host, http->port());
    running->http = std::move(*http);
    const auto failed =
        running->http->serve([running = running.get()](const HttpRequest& request, const HttpReplier& reply) {
            running->route(request, reply);
        });
    if (failed) {
        return *failed;
    }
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

const std::optional<std::string>& LocalServer::notice() const {
    return running_->notice;
}

} // namespace vorbela::server
