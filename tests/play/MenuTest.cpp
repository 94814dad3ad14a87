/*
 * Drives the game from its first screen to the hub on a phone joined to a test server, and checks
 * texts, pictures, usage reports and server requests on the way. The tests start the phone
 * themselves, so that the network or the options can be set first. Scenes and keys appear with
 * time: a tap follows a wait for its target, and a check that nothing happened follows a fixed
 * wait.
 */
#include "platform/scenes/SceneManager.h"
#include "play/support/Phone.h"

namespace vorbela {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

constexpr Vec2 PLAY_CENTER{240, 235};

struct Menu : testing::Test {
    // The phone is built from the server, so the server has to be declared first; it then also
    // outlives the phone.
    TestServer server;
    Phone anna{server};
};

TEST_F(Menu, AFirstStartLeadsThroughTheLoginOfferToTheHubAndItsObjective) {
    anna.start();
    anna.waitFor("btn_play");
    anna.tapOn("btn_play");
    anna.waitFor(scenes::ACCOUNT);
    anna.tapOn("btn_close");
    anna.waitFor(scenes::HUB);
    EXPECT_THAT(anna.texts(), IsSupersetOf({anna.user().name.c_str(), "50", "0%"}));
    anna.waitFor(scenes::DAILY_OBJECTIVE);
    // One press is for the objective lying over the hub, the next for the hub itself, which gives
    // way to the menu.
    anna.back();
    anna.wait(1s);
    anna.back();
    anna.waitFor(scenes::MENU);
    anna.waitFor("btn_play");
    anna.back();
    EXPECT_EQ(anna.dialog().title, "Uscita");

    const std::vector<std::string> order{"install",      "menuSceneOpen",           "playPressed",
                                         "settings",     "showDailyObjectivePopup", "menuPressed",
                                         "menuSceneOpen"};
    auto reported = anna.usage();
    // Drops the names that the list does not hold, so other reports do not matter, but keeps
    // repeats: menuSceneOpen has to come at the start and again after menuPressed.
    std::erase_if(reported, [&](const auto& name) { return std::ranges::count(order, name) == 0; });
    EXPECT_EQ(reported, order);
    EXPECT_THAT(server.requests("getconfig"), SizeIs(1));
    EXPECT_THAT(anna.warnings, IsEmpty());
}

TEST_F(Menu, WithoutANetworkOffersOneRetryKeyUntilTheServerAnswers) {
    server.setOffline(true);
    anna.start();
    anna.waitFor(scenes::ALERT);
    anna.tapOn("RIPROVA");
    anna.wait(1s);
    // One request from the start and one from the tap on RIPROVA.
    EXPECT_THAT(server.requests("getconfig"), SizeIs(2));
    // ElementsAre covers the whole screen, so a second RIPROVA on the menu behind the alert would
    // fail here.
    EXPECT_THAT(anna.texts(), ElementsAre("Attenzione", HasSubstr("connessione di rete"), "RIPROVA"));

    anna.back();
    anna.wait(1s);
    EXPECT_EQ(anna.hiddenPixels(*anna.nodeOf("btn_green_big"), *anna.nodeOf("images/logo.png")), 0);
    // Taps at {240, 250}, within the place of the play key, which must not react while the retry
    // key stands there.
    anna.host().tap(PLAY_CENTER + Vec2{0, 15});
    anna.wait(1s);
    EXPECT_THAT(anna.texts(), ElementsAre("RIPROVA"));
    EXPECT_FALSE(anna.find("btn_play"));

    server.setOffline(false);
    anna.tapOn("RIPROVA");
    anna.waitFor("btn_play");
    EXPECT_THAT(anna.texts(), IsEmpty());
    EXPECT_THAT(anna.images(), Not(Contains(HasSubstr("spinner"))));
}

TEST_F(Menu, AnErrorWhilePlayFadesInHidesItAndTheRetryKeyEndsWithTheMenu) {
    anna.start();
    server.setOffline(true);
    // Leaving and coming back at once makes the game ask for the configuration again, now without
    // a network, while the play key is still appearing.
    anna.leaveFor(0s);
    anna.waitFor(scenes::ALERT);
    EXPECT_FALSE(anna.find("btn_play"));
    EXPECT_TRUE(anna.find("RIPROVA"));

    // As the welcome after a login does.
    anna.game().scenes.goTo(scenes::HUB);
    anna.waitFor(scenes::HUB);
    EXPECT_FALSE(anna.find("RIPROVA"));
}

TEST_F(Menu, ALoginGoesOnToTheHubAndIsNotOfferedAgain) {
    anna.options.ads = host::AdMode::Absent;
    anna.start();
    anna.waitFor("btn_play");
    anna.tapOn("btn_play");
    anna.waitFor(scenes::ACCOUNT);
    EXPECT_THAT(anna.texts(), IsSupersetOf({"Fai Login", "+100c", "+50c"}));
    anna.tapOn("btn_facebook_login");
    anna.waitFor(scenes::HUB);
    anna.press("Continua");
    anna.waitFor(scenes::ALERT);
    anna.tapOn("OK");
    anna.wait(1s);
    // The 50 coins of a new player and the +50c offered for this login.
    EXPECT_THAT(anna.texts(), IsSupersetOf({anna.user().name.c_str(), "100"}));

    anna.restart();
    anna.waitFor("btn_play");
    anna.tapOn("btn_play");
    anna.waitFor(scenes::HUB);
    anna.tapOn("btn_user");
    anna.waitFor(scenes::ACCOUNT);
    EXPECT_THAT(anna.texts(), AllOf(Contains("Facebook Account"), Not(Contains("+50c"))));
    anna.tapOn("btn_palvessa_login");
    anna.waitFor("Palvessa Login");
}

TEST_F(Menu, ASecondTapOnAClosingPopupDoesNothing) {
    anna.start();
    anna.waitFor("btn_play");
    anna.tapOn("btn_play");
    anna.waitFor(scenes::ACCOUNT);
    anna.tapOn("btn_close");
    anna.tapOn("btn_facebook_login");
    // Six presses 50 ms apart cover 300 ms, so they fall in the closing of the popup; none may
    // leave the hub or ask about quitting.
    for (int press = 0; press < 6; ++press) {
        anna.back();
        anna.wait(50ms);
    }
    anna.wait(1s);
    EXPECT_TRUE(anna.game().scenes.isCurrent(scenes::HUB));
    EXPECT_EQ(anna.dialog().title, "");
}

} // namespace
} // namespace vorbela
