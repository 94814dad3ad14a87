/*
 * Raises notification events and checks the requests, toasts and scheduled notifications they lead
 * to. A registration event carrying a token makes the manager contact the broadcaster's service
 * and then Parse, while Pushwoosh is reached by a direct call. Incoming notifications come over
 * the same event bus, and a remote one also runs the refresh callback given at construction. The
 * push settings are read when a request is made, so a test can change them after init().
 */
#include "managers/services/NotificationManager.h"

#include "managers/Events.h"
#include "managers/services/ServicesFixture.h"

namespace vorbela {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using enum NotificationEvent::Type;

struct NotificationManagerTest : ServicesFixture {
    NotificationManagerTest() {
        // The manager member already exists at this point, but it is filled with addresses before
        // init() and before any event is raised.
        settings.push = {.broadcasterUrl = "http://tv",
                         .checkConstant = "constant",
                         .parseUrl = "https://parse",
                         .parseAppId = "app",
                         .parseRestKey = "secret",
                         .pushwooshUrl = "https://woosh",
                         .pushwooshAppCode = "code"};
        manager.init();
    }

    void raise(const NotificationEvent& event) { runtime.events().raise(event); }

    int refreshes = 0;
    NotificationManager manager{{runtime, device, notifications, settings, session, [this] { ++refreshes; }}};
};

TEST_F(NotificationManagerTest, ATokenGoesToBothServicesAndIntoNoLog) {
    raise({.type = RemoteRegistration, .token = "a b&c"});

    // Each answer echoes the token, so logging a reply as it came would put the token into the log
    // that is checked at the end. The requests are answered in the order they were sent.
    EXPECT_EQ(
        network.answer("a b&c").url,
        "http://tv/Ztq/ztq/main/authorization/add?uid=device-1&token=a%20b%26c&appid=example.vorbela.android"
        "&name=Test%20phone&model=Phone%201&os=Android&os_ver=4.4&code=b9d735c3e3e94abda710f5dad3721cba");
    const HttpRequest parse = network.answer("a b&c");
    EXPECT_EQ(parse.url, "https://parse/1/installations");
    EXPECT_EQ(parse.method, HttpMethod::Post);
    EXPECT_THAT(parse.headers, Contains(Pair("X-Parse-REST-API-Key", "secret")));
    EXPECT_EQ(parse.body, R"({"deviceType":"ios","deviceToken":"a b&c","channels":["FEN-kbmla"]})");
    EXPECT_TRUE(network.pending.empty());
    EXPECT_THAT(logLines, Not(Contains(HasSubstr("b&c"))));
}

TEST_F(NotificationManagerTest, NothingIsSentWithoutATokenOrAnAddress) {
    // The addresses are still set here, so the missing token alone holds the requests back.
    // Afterwards the token is present but the addresses are gone, for the event and for the direct
    // call alike.
    raise({.type = RemoteRegistration});
    settings.push = {};
    raise({.type = RemoteRegistration, .token = "token"});
    manager.registerPushWooshDevice("token");
    EXPECT_TRUE(network.pending.empty());
}

TEST_F(NotificationManagerTest, PushwooshIsToldTheKindOfDevice) {
    manager.registerPushWooshDevice("token");
    // Failing the request returns what was sent just as answering it does. The device type is 3
    // for the Android session the fixture sets up.
    EXPECT_EQ(network.fail().body, R"({"request":{"application":"code","push_token":"token","language":"it",)"
                                   R"("hwid":"device-1","timezone":3600,"device_type":3}})");
}

TEST_F(NotificationManagerTest, OnlyAPushShowsAToastAndRefreshesTheChallenges) {
    std::vector<std::pair<std::string, Duration>> toasts;
    scope.listen<ToastRequest>(
        [&](const ToastRequest& toast) { toasts.emplace_back(toast.text, toast.duration); });
    // A local notification arrives on the same bus but must leave no toast and no refresh; the
    // remote one gives one of each, and its toast lasts five seconds.
    raise({.type = Local, .alert = "Torna!"});
    raise({.type = Remote, .alert = "Nuova sfida"});
    EXPECT_THAT(toasts, testing::ElementsAre(Pair("Nuova sfida", 5s)));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(NotificationManagerTest, ALocalNotificationRaisesTheBadgeAndCarriesItsText) {
    notifications.badge = 2;
    manager.schedule(30min, "Torna!");
    const auto& [when, notification] = notifications.scheduled.at(0);
    // The time is absolute and in seconds: 30 minutes after now is now + 1800. The badge continues
    // from the current one, 2 + 1 = 3, rather than starting again at one.
    EXPECT_EQ(when, clock.now() + 1800);
    EXPECT_EQ(notification.badge, 3);
    EXPECT_EQ(notification.custom["msg"].text(), "Torna!");
}

} // namespace
} // namespace vorbela
