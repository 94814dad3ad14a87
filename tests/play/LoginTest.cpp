/*
 * Checks that each way to log in shows its reward and the player's name at once, on the screen
 * where the player already is. The one test goes through a table of logins, and each case gets a
 * new phone that has no adverts and stands at the hub. The case's own steps run first, and then
 * the scene, the coins and the name are compared with the table. The server is shared by all the
 * cases.
 */
#include "managers/ApplicationManager.h"
#include "platform/scenes/SceneManager.h"
#include "play/support/Phone.h"

namespace vorbela {
namespace {

using testing::AllOf;
using testing::Contains;

/// Long enough for a player to read a sheet, and for an overlay that closed before it to be gone.
constexpr auto READING_TIME = 1s;

/// Opens the game and the hub on a device of its own.
struct Newcomer : Phone {
    explicit Newcomer(const TestServer& server, std::uint64_t seed = 1) : Phone(server, seed) {
        options.ads = host::AdMode::Absent;
        start();
        reachHub();
    }

    void logInWithFacebook() const {
        // The sheet needs time to come up before it can be pressed, and the login needs time to
        // finish before the caller looks at the screen.
        wait(READING_TIME);
        press("Continua");
        wait(READING_TIME);
    }
};

struct Logins : testing::Test {
    TestServer server;
};

TEST_F(Logins, ShowTheirRewardAndThePlayerOnTheScreenInViewAtOnce) {
    struct Login {
        const char* way;
        std::function<void(Newcomer&)> logIn;
        std::string_view screen;
        int coins;
        /// Whether the login brings the player's own name, or leaves the guest's.
        bool renames;
    };
    // The coins are the balance after the login, not the reward alone. From the challenge hub the
    // Facebook login pays as it does from the account popup, but the guest's name stays.
    const Login logins[] = {
        {"Facebook, from the challenge hub",
         [](Newcomer& anna) {
             anna.tapOn("btn_challenge_hub");
             anna.waitFor(scenes::CHALLENGE_HUB);
             anna.tapOn("btn_fbchallenge");
             anna.press("Ok");
             anna.logInWithFacebook();
         },
         scenes::CHALLENGE_HUB.name, 100, false},
        {"Facebook, from the account popup",
         [](Newcomer& anna) {
             anna.tapOn("btn_user");
             anna.waitFor(scenes::ACCOUNT);
             anna.tapOn("btn_facebook_login");
             anna.logInWithFacebook();
             // The alert lies over the hub at this point. The scene name that is compared later is
             // the one beneath it, so the alert need not be closed.
             EXPECT_EQ(anna.game().scenes.overlayName(), scenes::ALERT.name);
         },
         scenes::HUB.name, 100, true},
        {"Palvessa, from the account popup",
         [](Newcomer& anna) {
             anna.tapOn("btn_user");
             anna.waitFor(scenes::ACCOUNT);
             anna.tapOn("btn_palvessa_login");
             anna.wait(READING_TIME);
             anna.tapOn("input:username");
             anna.host().type("Niccolò");
             anna.tapOn("input:password");
             anna.host().type("segreta");
             anna.tapOn("ACCEDI");
             anna.wait(READING_TIME);
             EXPECT_EQ(anna.game().scenes.overlayName(), scenes::ALERT.name);
         },
         scenes::HUB.name, 150, true},
        {"a permanent token",
         [this](Newcomer& anna) {
             // A second phone with a seed of its own logs in first, only to obtain a permanent
             // token. Anna's phone then opens a link with that token and is logged in without a
             // sheet or an alert.
             Phone bruno(server, 2);
             bruno.start();
             bruno.game().application.doPalvessaLogin({{"username", "bruno"}, {"password", "segreta"}});
             bruno.wait(READING_TIME);
             anna.host().announce(
                 {SystemEvent::Kind::Open, "vorbela://open?permanent_token=" + bruno.user().permanentToken});
             anna.wait(READING_TIME);
             EXPECT_EQ(anna.game().scenes.overlayName(), "");
         },
         scenes::HUB.name, 150, true},
    };
    for (const auto& [way, logIn, screen, coins, renames] : logins) {
        SCOPED_TRACE(way);
        Newcomer anna(server);
        // Noted before the login, which may replace it.
        const std::string guest = anna.user().name;
        logIn(anna);
        EXPECT_EQ(anna.game().scenes.currentName(), screen);
        EXPECT_EQ(anna.data().getCoins(), coins);
        EXPECT_EQ(anna.user().name != guest, renames);
        // Both are looked for among the texts on the screen, so a balance or name that changed
        // only in the data would fail.
        EXPECT_THAT(anna.texts(), AllOf(Contains(std::to_string(coins)), Contains(anna.user().name)));
    }
}

} // namespace
} // namespace vorbela
