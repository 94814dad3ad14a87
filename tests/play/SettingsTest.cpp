/*
 * Opens the settings from the menu or the hub and checks that each choice takes effect, through a
 * restart where it has to last. The fixture is itself the phone, so the tests call its methods
 * directly. They call start() first and then open(), which also throws away the sounds made on the
 * way, so that later counts begin at zero.
 */
#include "platform/scenes/SceneManager.h"
#include "play/support/Phone.h"
#include "screens/menu/SettingsScene.h"

namespace vorbela {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct SettingsOverlay : testing::Test, Phone {
    void open() const {
        wait(2s);
        tapOn("btn_settings");
        waitFor(scenes::SETTINGS);
        host().takeSounds();
    }
};

TEST_F(SettingsOverlay, KeepsTheSoundsOffAcrossARestart) {
    start();
    open();
    tapOn("checkbox_on");
    // The tap that turns the sounds off is still heard.
    EXPECT_THAT(host().takeSounds(), SizeIs(1));

    restart();
    open();
    tapOn("checkbox_off");
    // Still off after the restart, so the tap that turns them on is silent and the OK after it is
    // the first to sound.
    EXPECT_THAT(host().takeSounds(), IsEmpty());
    tapOn("OK");
    EXPECT_THAT(host().takeSounds(), SizeIs(1));

    restart();
    open();
    EXPECT_TRUE(find("checkbox_on"));
}

TEST_F(SettingsOverlay, GivesWayToTheAccountPopup) {
    start();
    open();
    tapOn("GESTIONE ACCOUNT");
    waitFor(scenes::ACCOUNT);
    EXPECT_THAT(texts(), Contains("Account Utente"));
}

TEST_F(SettingsOverlay, ResetsTheProgressOnlyWhenConfirmedAndReturnsToTheMenu) {
    start();
    SettingsScene* settings = nullptr;
    // Replaces the way this scene is made, to keep a pointer to it. The pointer holds only while
    // the scene exists, and it is set when open() shows it.
    game().scenes.define(scenes::SETTINGS, [&] {
        auto scene = std::make_unique<SettingsScene>(game());
        settings = scene.get();
        return scene;
    });
    reachHub();
    open();
    ProgressStore& progress = data().progress();
    progress.addAchievementReached("first");

    // "No" has to come first: it leaves the settings open for the second pass, while "Sì" wipes
    // the progress and goes to the menu.
    for (const bool confirmed : {false, true}) {
        settings->onResetGame();
        press(confirmed ? "Sì" : "No");
        wait(1s);
        EXPECT_EQ(progress.hasAchievementBeenReached("first"), !confirmed);
        EXPECT_EQ(game().scenes.isCurrent(scenes::MENU), confirmed);
    }
}

TEST_F(SettingsOverlay, OpensTheAppsSiteOrSaysThatThereIsNone) {
    start();
    open();
    tapOn("LE NOSTRE APP");
    EXPECT_EQ(dialog().title, "Le nostre app");
    EXPECT_THAT(dialog().text, HasSubstr("non è disponibile"));
    EXPECT_THAT(host().takeOpenedUrls(), IsEmpty());

    // Takes effect with the next run, hence the restart.
    options.settings.pages.appsUrl = "https://apps.example/";
    restart();
    open();
    tapOn("LE NOSTRE APP");
    EXPECT_EQ(dialog().title, "");
    EXPECT_THAT(host().takeOpenedUrls(), ElementsAre("https://apps.example/"));
}

} // namespace
} // namespace vorbela
