/*
 * Plays the game on a simulated phone against a test server and checks what the back key does
 * while an alert is open. The key has to answer the alert by its cancelling button, or do nothing
 * if there is no such choice, and must not reach the screen behind.
 */
#include "platform/scenes/SceneManager.h"
#include "play/support/Phone.h"

namespace vorbela {
namespace {

struct BackKey : testing::Test {
    void reachTheClimb() const {
        anna.tapOn("btn_challenge");
        anna.waitUntil([this] { return anna.dialog().title == "Sfida"; });
    }

    // Comes before the phone, which is built with it and destroyed first.
    TestServer server;
    Phone anna{server};
};

TEST_F(BackKey, OnAnAlertChoosesTheButtonThatCancelsAndGoesNoFurther) {
    struct Case {
        const char* title;
        /// By touches, from where the case before left off.
        std::function<void()> reach;
        // Where the player must still be once the alert has been cancelled.
        std::string_view screen;
    };
    const Case cases[] = {
        {"Uscita", [this] { anna.waitFor("btn_play"); }, scenes::MENU.name},
        {"Facebook",
         [this] {
             anna.reachHub();
             anna.tapOn("btn_challenge_hub");
             anna.waitFor(scenes::CHALLENGE_HUB);
             anna.tapOn("btn_fbchallenge");
         },
         scenes::CHALLENGE_HUB.name},
        {"Uscita",
         [this] {
             reachTheClimb();
             anna.press("OK");
             anna.wait(1s);
         },
         scenes::SCALATA_GAME.name},
    };
    anna.start();
    for (const auto& [title, reach, screen] : cases) {
        SCOPED_TRACE(screen);
        reach();
        // The Facebook alert is opened by a tap, but the "Uscita" ones are opened by the back key
        // itself. For those the key is pressed twice, to open the alert and then to cancel it.
        if (anna.dialog().title.empty()) {
            anna.back();
        }
        ASSERT_EQ(anna.dialog().title, title);

        anna.back();
        anna.wait(1s);
        EXPECT_EQ(anna.dialog().title, "");
        // Had the key gone on to the screen as well, it would have left it, ended the game or
        // opened another alert.
        EXPECT_EQ(anna.game().scenes.currentName(), screen);
        EXPECT_FALSE(anna.host().isOver());
    }
    // The cancelled authorisation asked for no login.
    EXPECT_EQ(anna.data().getCoins(), 50);
}

TEST_F(BackKey, OnAnAlertWithOneButtonDoesNothing) {
    anna.start();
    anna.reachHub();
    anna.tapOn("btn_challenge_hub");
    anna.waitFor(scenes::CHALLENGE_HUB);
    reachTheClimb();
    anna.back();
    anna.wait(1s);
    // "Sfida" offers no way to cancel, so the alert has to outlast the key.
    EXPECT_EQ(anna.dialog().title, "Sfida");

    // Only once it is answered does the screen have the key.
    anna.press("OK");
    anna.back();
    EXPECT_EQ(anna.dialog().title, "Uscita");
}

} // namespace
} // namespace vorbela
