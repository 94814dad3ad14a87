#include "play/support/TestServer.h"

#include "platform/data/Files.h"

#include <fmt/core.h>
#include <httplib.h>

namespace vorbela {

TestServer::TestServer()
    : server_(server::LocalServer::start({.dataFolder = folder_.path(), .resources = installedResources()},
                                         clock_)),
      front_(std::make_unique<httplib::Server>()) {
    front_->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        if (const auto body = answer(request.path, request.body)) {
            response.set_content(*body, "application/json");
        } else {
            // A body that is promised and never sent, as when the line drops.
            response.set_content_provider(1, "application/json", [](auto, auto, auto&) { return false; });
        }
    });
    front_->Get("/published", [this](const httplib::Request&, httplib::Response& response) {
        const std::scoped_lock lock(mutex_);
        response.status = published_.status;
        response.set_content_provider(
            published_.body.size() + (published_.isError ? 1 : 0), "application/octet-stream",
            [file = published_, pace = publishedPace_](std::size_t offset, auto, httplib::DataSink& sink) {
                if (pace == 0) {
                    return sink.write(file.body.data(), file.body.size()) && !file.isError;
                }
                // A byte at a time, until the game gives up.
                std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 / pace));
                return offset < file.body.size() && sink.write(&file.body[offset], 1);
            });
    });
    front_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const auto file = httplib::Client(server_->baseUrl()).Get(request.path);
        response.status = file ? file->status : 502;
        response.body = file ? file->body : "";
    });
    // An idle connection would hold up the end of the test.
    front_->set_keep_alive_max_count(1);
    front_->set_tcp_nodelay(true);

    settings_ = {fmt::format("http://127.0.0.1:{}", front_->bind_to_any_port("127.0.0.1")),
                 server_->signingKey()};
    thread_ = std::jthread([this] { front_->listen_after_bind(); });
    while (!front_->is_running()) {
        std::this_thread::yield();
    }
}

TestServer::~TestServer() {
    front_->stop();
}

void TestServer::setOffline(bool offline) {
    const std::scoped_lock lock(mutex_);
    offline_ = offline;
}

void TestServer::answerOnce(const std::string& endpoint, std::string body) {
    const std::scoped_lock lock(mutex_);
    planned_[endpoint].emplace_back(std::move(body));
}

void TestServer::loseAnswerOnce(const std::string& endpoint) {
    const std::scoped_lock lock(mutex_);
    planned_[endpoint].emplace_back();
}

void TestServer::stallOnce(const std::string& endpoint, std::chrono::milliseconds stall) {
    const std::scoped_lock lock(mutex_);
    stalls_[endpoint].push_back(stall);
}

void TestServer::mend() {
    const std::scoped_lock lock(mutex_);
    offline_ = false;
    planned_.clear();
    stalls_.clear();
}

std::string TestServer::publish(HttpResponse file, int bytesPerSecond) {
    const std::scoped_lock lock(mutex_);
    published_ = std::move(file);
    publishedPace_ = bytesPerSecond;
    return settings_.url + "/published";
}

std::vector<std::string> TestServer::requests(const std::string& endpoint) {
    const std::scoped_lock lock(mutex_);
    return requests_[endpoint];
}

std::optional<std::string> TestServer::answer(const std::string& path, const std::string& body) {
    const std::string endpoint = path.substr(path.rfind('/') + 1);
    std::chrono::milliseconds stall{};
    {
        const std::scoped_lock lock(mutex_);
        if (auto& stalls = stalls_[endpoint]; !stalls.empty()) {
            stall = stalls.front();
            stalls.pop_front();
        }
    }
    // Outside the lock, so that other requests go on meanwhile.
    std::this_thread::sleep_for(stall);
    const std::scoped_lock lock(mutex_);
    requests_[endpoint].push_back(body);
    if (offline_) {
        return std::nullopt;
    }
    const auto forward = [&] {
        const auto reply =
            httplib::Client(server_->baseUrl()).Post(path, body, "application/x-www-form-urlencoded");
        return reply ? std::optional(reply->body) : std::nullopt;
    };
    auto& plans = planned_[endpoint];
    if (plans.empty()) {
        return forward();
    }
    auto planned = std::move(plans.front());
    plans.pop_front();
    if (!planned) {
        forward();
    }
    return planned;
}

} // namespace vorbela
