/*
 * Sends real HTTP requests to a small server on this machine, which runs in a thread of its own
 * and has routes that echo, redirect, break off or dawdle. Replies come in while the host is made
 * to wait, so a test can clear the scope between a request and its answer. Two tests go below the
 * host and drive a network or a transfer thread directly.
 */
#include "host/network/CurlNetwork.h"
#include "host/HostFixture.h"
#include "host/network/TransferThread.h"

#include <httplib.h>

namespace vorbela::host {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using enum DownloadEvent::Phase;

const FileRef TARGET{"picture", Folder::Temporary};

/// A reply of `bytes` bytes, with `pause` before each after the first.
httplib::Server::Handler dripping(std::size_t bytes, std::chrono::milliseconds pause) {
    return [bytes, pause](const Request&, Response& response) {
        response.set_chunked_content_provider(
            "text/plain", [bytes, pause](std::size_t sent, httplib::DataSink& sink) {
                if (sent > 0) {
                    std::this_thread::sleep_for(pause);
                }
                // `sent` counts the bytes so far, so the first leaves without a pause. The comma
                // closes the stream and still returns true, because false would break the reply
                // off.
                return sent < bytes ? sink.write("x", 1) : (sink.done(), true);
            });
    };
}

struct CurlNetworkTest : HostFixture {
    CurlNetworkTest() {
        server.Post("/echo", [this](const Request& request, Response& response) {
            ++echoes;
            response.body = request.get_header_value("X-Name") + request.body;
        });
        server.Get(R"(/bytes/(\d+))", [](const Request& request, Response& response) {
            response.body.assign(std::stoul(request.matches[1]), 'x');
        });
        server.Get("/go", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        server.Get("/cut", [](const Request&, Response& response) {
            // Promises 100 bytes but returns false after 3, so the client sees a reply cut short.
            response.set_content_provider(100, "text/plain",
                                          [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write("abc", 3);
                                              return false;
                                          });
        });
        // Five bytes, a little apart.
        server.Get("/trickle", dripping(5, 300ms));
        // One byte, and then nothing for a while.
        server.Get("/stall", dripping(2, 3s));
        // The server closes each connection after one request, so the tests do not depend on its
        // reuse.
        server.set_keep_alive_max_count(1);
        // Binding comes before listening, so the free port is known before the thread starts.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        // Holds the test back until the server runs, so that neither a request nor `stop` can come
        // too early.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    // Stopping ends the listening call, and `serving`, declared last, is then joined before the
    // server and the counters are destroyed.
    ~CurlNetworkTest() override { server.stop(); }

    HttpResponse exchange(HttpRequest request) {
        std::optional<HttpResponse> reply;
        device.network.send(std::move(request),
                            scope.bind([&reply](const HttpResponse& got) { reply = got; }));
        // The callback must not run inside `send`, where the caller may not be ready for it.
        EXPECT_FALSE(reply) << "answered before send returned";
        host->wait(FRAME_TIME);
        return reply.value();
    }

    void startDownload(const std::string& path) {
        phases.clear();
        // The 10 is the most bytes a download may bring: ten succeed below and eleven fail.
        device.network.download({base + path, TARGET, 10}, scope.bind([this](const DownloadEvent& event) {
            phases.push_back(event.phase);
        }));
    }

    httplib::Server server;
    std::string base;
    // Atomic because the server's threads raise it while the test reads it.
    std::atomic<int> echoes = 0;
    std::vector<DownloadEvent::Phase> phases;
    std::jthread serving;
};

TEST_F(CurlNetworkTest, SendsHeadersAndBodyFollowsRedirectsAndReportsTheStatus) {
    // The length is given because a string made from the literal alone would end at the zero byte.
    const std::string body("a\0b", 3);
    EXPECT_EQ(exchange({HttpMethod::Post, base + "/echo", {{"X-Name", "Ada"}}, body}).body, "Ada" + body);
    EXPECT_EQ(exchange({.url = base + "/go?to=/bytes/2"}).body, "xx");
    const HttpResponse missing = exchange({.url = base + "/nowhere"});
    EXPECT_FALSE(missing.isError);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(CurlNetworkTest, ReportsAnErrorForWhatIsNoWholeWebReply) {
    // An empty address, a local file asked for directly and by redirect, a port without a
    // listener, a reply cut at 3 of 100 bytes, and one that is too large. None may hand over part
    // of a body.
    for (const std::string& url :
         std::vector<std::string>{"", "file:///etc/passwd", base + "/go?to=file:///etc/passwd",
                                  "http://127.0.0.1:1/", base + "/cut", base + "/bytes/9000000"}) {
        const HttpResponse reply = exchange({.url = url});
        EXPECT_TRUE(reply.isError) << url;
        EXPECT_EQ(reply.body.size(), 0U) << url;
    }
    // A line break inside a value would start a header of its own, so such a request must end in
    // an error.
    EXPECT_TRUE(exchange({HttpMethod::Post, base + "/echo", {{"X-Name", "a\r\nX-Other: b"}}}).isError);
}

TEST_F(CurlNetworkTest, ReachesThisMachineWithoutTheProxy) {
    ::setenv("all_proxy", "http://127.0.0.1:1", 1);
    // The proxy named in the environment leads nowhere, so a reply shows that it was passed by.
    EXPECT_TRUE(exchange({.url = base + "/bytes/1"}).succeeded());
    ::unsetenv("all_proxy");
}

TEST_F(CurlNetworkTest, ARequestLeavesEvenAtTheExitAndWithoutItsOwner) {
    device.network.send({HttpMethod::Post, base + "/echo"}, scope.bind([](const HttpResponse&) { FAIL(); }));
    // Clearing the scope silences the answer but does not call the request back: the server still
    // counts it.
    scope.clear();
    host->wait(FRAME_TIME);
    device.network.send({HttpMethod::Post, base + "/echo"}, {});
    // No wait comes before the exit, so announcing it must itself let the second request reach the
    // server.
    host->announce({SystemEvent::Kind::Exit});
    EXPECT_EQ(echoes, 2);
}

TEST_F(CurlNetworkTest, WhileTheLibraryIsDeferredRequestsWaitAndAreDroppedWithTheNetwork) {
    std::optional<HttpResponse> reply;
    {
        CurlNetwork network(device.sandbox);
        network.deferLibrary();
        network.send({HttpMethod::Post, base + "/echo"},
                     scope.bind([&reply](const HttpResponse& got) { reply = got; }));
        // Even with time to work and a delivery afterwards, nothing may leave while the library is
        // deferred.
        network.linger(300ms);
        network.deliver();
        EXPECT_FALSE(reply);
        EXPECT_EQ(echoes, 0);
        network.openLibrary();
        network.settle(5s);
        // `settle` gives the transfer time to finish, and `deliver` then runs the callback in this
        // thread.
        network.deliver();
    }
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->succeeded());

    {
        CurlNetwork never(device.sandbox);
        never.deferLibrary();
        never.send({HttpMethod::Post, base + "/echo"}, {});
    }
    // The second network was destroyed with its request still held back, so the count stays at the
    // 1 of the first block.
    EXPECT_EQ(echoes, 1);
}

TEST_F(CurlNetworkTest, OnlyAWholeDownloadThatIsStillWantedReplacesItsTarget) {
    startDownload("/bytes/10");
    host->wait(FRAME_TIME);
    EXPECT_THAT(phases, ElementsAre(Began, Progress, Ended));

    for (const char* path : {"/bytes/11", "/cut", "/nowhere"}) {
        startDownload(path);
        host->wait(FRAME_TIME);
        EXPECT_EQ(phases.back(), Failed) << path;
    }
    startDownload("/bytes/3");
    scope.clear();
    host->wait(FRAME_TIME);
    // The three-byte download lost its owner before it was done, and the failed ones left the file
    // alone, so the ten bytes of the first remain.
    EXPECT_EQ(device.sandbox.read(TARGET), std::string(10, 'x'));
}

TEST_F(CurlNetworkTest, ATransferThatKeepsComingMayOutlastTheLimitOfAReplyButNotStandStill) {
    const auto fetch = [this](TransferLimits limits, const std::string& path = "/trickle") {
        const auto transfer = std::make_shared<Transfer>(HttpRequest{.url = base + path}, limits);
        TransferThread thread([] {});
        thread.add(transfer);
        thread.await(*transfer, std::chrono::steady_clock::now() + 10s);
        EXPECT_TRUE(transfer->isOver());
        return transfer->response();
    };
    // The fifth byte of the trickle comes after four pauses of 300 ms, at 1.2 s, beyond the whole
    // second allowed. With a limit on standing still instead, the 300 ms gaps are well within 2 s.
    EXPECT_TRUE(fetch({.maxBytes = 10, .whole = 1s}).isError);
    const HttpResponse slow = fetch({.maxBytes = 10, .stalled = 2s});
    EXPECT_TRUE(slow.succeeded());
    EXPECT_EQ(slow.body, "xxxxx");
    // The gap of 3 s after the first byte exceeds the 1 s allowed without progress.
    EXPECT_TRUE(fetch({.maxBytes = 10, .stalled = 1s}, "/stall").isError);
}

} // namespace
} // namespace vorbela::host
