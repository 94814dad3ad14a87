#pragma once

#include "managers/Settings.h"
#include "server/LocalServer.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace vorbela {

/// The real game server, for several games to meet on, behind a front that sees every request and can be
/// made to fail. Endpoints go by their names, such as "getconfig".
class TestServer {
public:
    TestServer();
    ~TestServer();

    /// What a game needs to use this server.
    const Settings::Server& settings() const { return settings_; }
    /// The server's own time, which stands still unless it is moved.
    FakeClock& clock() { return clock_; }

    /// While offline, every request ends in a network error.
    void setOffline(bool offline);
    /// The next request to that endpoint gets this answer, and does not reach the server.
    void answerOnce(const std::string& endpoint, std::string body);
    /// The next request to that endpoint reaches the server, and its answer is lost.
    void loseAnswerOnce(const std::string& endpoint);
    /// The next request to that endpoint is answered only after this much real time.
    void stallOnce(const std::string& endpoint, std::chrono::milliseconds stall);

    /// Back online, with no answer still to be lost, replaced or stalled.
    void mend();

    /// Puts up a file, in the place of the last one, and returns its address. With `isError`, the line drops
    /// before the file is whole; with `bytesPerSecond`, it comes no faster than that.
    std::string publish(HttpResponse file, int bytesPerSecond = 0);

    /// The bodies sent to that endpoint so far.
    std::vector<std::string> requests(const std::string& endpoint);

private:
    /// Absent when no answer is to arrive.
    std::optional<std::string> answer(const std::string& path, const std::string& body);

    TempFolder folder_;
    FakeClock clock_;
    Result<server::LocalServer> server_;
    Settings::Server settings_;

    std::mutex mutex_;
    bool offline_ = false;
    HttpResponse published_;
    int publishedPace_ = 0;
    std::map<std::string, std::deque<std::optional<std::string>>> planned_;
    std::map<std::string, std::vector<std::string>> requests_;
    std::map<std::string, std::deque<std::chrono::milliseconds>> stalls_;

    std::unique_ptr<httplib::Server> front_;
    std::jthread thread_;
};

} // namespace vorbela
