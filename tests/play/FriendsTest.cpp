/*
 * Checks the simulated Facebook login, challenges between friends and the storing of their
 * pictures. SetUp brings the phone to the hub, and the helpers go on from there: one logs in
 * through the account popup and the others open the challenge hub and its friend picker. The same
 * server stays in place when a test restarts the phone, so a reward given before the restart can
 * be told from one given again.
 */
#include "platform/scenes/SceneManager.h"
#include "play/support/Contestant.h"

namespace vorbela {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct Friends : testing::Test {
    void SetUp() override {
        phone.start();
        phone.reachHub();
    }

    void logInWithFacebook() const {
        phone.tapOn("btn_user");
        phone.waitFor(scenes::ACCOUNT);
        phone.tapOn("btn_facebook_login");
        phone.press("Continua");
        phone.waitFor(scenes::ALERT);
        phone.tapOn("OK");
        phone.wait(5s);
    }

    void openChallenges() const {
        phone.tapOn("btn_challenge_hub");
        phone.waitFor(scenes::CHALLENGE_HUB);
    }

    void openPicker() const {
        openChallenges();
        phone.tapOn("btn_fbchallenge");
        phone.wait(1s);
        // The sheet appears only when a login is needed, as after a restart; otherwise the picker
        // opens by itself. The second before it gives the sheet time to show, or its title would
        // be read too early.
        if (phone.dialog().title == "Facebook simulato") {
            phone.press("Continua");
        }
        phone.waitFor(scenes::SELECT_FRIEND);
    }

    TestServer server;
    Phone phone{server};
};

TEST_F(Friends, TheFacebookLoginIsRewardedOnce) {
    logInWithFacebook();
    EXPECT_TRUE(phone.user().fbId);
    EXPECT_EQ(phone.data().getCoins(), 100);

    // The picker logs in again after a restart.
    phone.restart();
    phone.reachHub();
    openPicker();
    EXPECT_EQ(phone.data().getCoins(), 100);
}

TEST_F(Friends, AFriendIsChallengedOnceAndToldBeforeTheOutcomeShows) {
    logInWithFacebook();
    openPicker();
    phone.tapOn("INVITA");
    phone.wait(1s);
    phone.press("Invia");
    phone.wait(1s);

    // SFIDA names a key but not its row, so x comes from whichever key is found and y from Marco's
    // name.
    const Vec2 marcosKey{phone.find("SFIDA").value().x, phone.find("Marco (demo)").value().y};
    phone.host().tap(marcosKey);
    // No time passes between the taps, and still only one request may reach the server.
    phone.host().tap(marcosKey);
    phone.waitFor(scenes::SCALATA_GAME);
    EXPECT_THAT(server.requests("createSfida"), ElementsAre(HasSubstr("oppofbid=900000000000002")));

    const Contestant player(phone);
    player.answerRight(21);
    // The message to Marco has to come first, with no overlay on the screen. Declining it does not
    // undo the challenge: the outcome follows.
    phone.waitUntil([this] { return phone.dialog().text.starts_with("Per Marco"); });
    EXPECT_EQ(phone.game().scenes.overlayName(), "");
    phone.press("Annulla");
    phone.waitFor("Sfida lanciata");
    player.acknowledge(scenes::CHALLENGE_HUB);
}

TEST_F(Friends, AnInvitationIsAcceptedPlayedAndPaidWithoutARequestInReturn) {
    logInWithFacebook();
    openChallenges();
    phone.tapOn("challenge_play");
    phone.waitFor(scenes::SCALATA_GAME);
    EXPECT_EQ(phone.dialog().text, "Stai per giocare contro Giulia (demo)");
    phone.press("OK");

    const Contestant player(phone);
    player.answerRight(21);
    phone.waitFor("Vittoria!");
    // An empty title means that no request to Giulia lies over the outcome, as she was the one who
    // invited.
    EXPECT_EQ(phone.dialog().title, "");
    player.acknowledge(scenes::CHALLENGE_HUB);
    EXPECT_THAT(phone.images(), AllOf(Contains("challenge_won"), Not(Contains("challenge_play"))));
    EXPECT_THAT(phone.usage(), Contains("startScalata_invited"));
    // 100 after the login and 200 for the win.
    EXPECT_EQ(phone.data().getCoins(), 300);
}

TEST_F(Friends, PicturesStayInTheTemporaryFolderAndBadOnesLeaveThePlaceholder) {
    const std::string portrait = server.settings().url + "/pictures/900000000000001.png";
    const std::filesystem::path home = phone.options.host.dataFolder;
    // A picture is stored as "pic", the id and ".jpg". For the first friend that gives
    // temporary/pic/../../documents/stray.jpg, which leads into documents only if a folder named
    // pic exists. Without this line the check for the stray file could pass for the wrong reason.
    std::filesystem::create_directory(home / "temporary/pic");
    phone.game().scenes.goTo(
        scenes::SELECT_FRIEND,
        {{{.id = "/../../documents/stray", .pictureUrl = portrait},
          {.id = "2", .pictureUrl = "file://" + (home / "documents/data.db").string()},
          {.id = "3", .pictureUrl = server.settings().url + "/pictures/missing.png"},
          {.id = "4", .pictureUrl = server.publish({.status = 200, .body = "<html>"})}}});
    phone.waitFor(scenes::SELECT_FRIEND);

    EXPECT_THAT(phone.images(), Contains("images/profile_pic.png").Times(4));
    EXPECT_THAT(phone.images(), Contains(StartsWith("pic")).Times(1));
    EXPECT_TRUE(std::filesystem::exists(home / "temporary/pic4.jpg"));
    EXPECT_FALSE(std::filesystem::exists(home / "documents/stray.jpg"));
    EXPECT_FALSE(std::filesystem::exists(home / "temporary/pic2.jpg"));
}

} // namespace
} // namespace vorbela
