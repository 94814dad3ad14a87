#include "managers/Events.h"
#include "managers/player/TimeManager.h"
#include "managers/presentation/SoundManager.h"
#include "platform/data/Files.h"
#include "play/support/Phone.h"

namespace vorbela {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct StartUp : testing::Test, Phone {};

TEST_F(StartUp, InstallsOnceAndRemembersThePlayer) {
    start();
    EXPECT_THAT(usage(), testing::AllOf(Contains("install"), Not(Contains("launch"))));
    EXPECT_TRUE(game().session.isFirstLaunch);
    EXPECT_EQ(data().getCoins(), 50);
    EXPECT_TRUE(game().sound.soundFxOn);
    const UserRecord player = user();
    data().settings().saveSettingsData({Setting::SfxOn, 0});

    restart();
    EXPECT_THAT(usage(), testing::AllOf(Contains("launch"), Not(Contains("install"))));
    EXPECT_FALSE(game().session.isFirstLaunch);
    EXPECT_EQ(data().getCoins(), 50);
    EXPECT_FALSE(game().sound.soundFxOn);
    EXPECT_EQ(user(), player);
}

TEST_F(StartUp, RegainsEnergyOverRestartsAndResumesAndWaitsLongerAfterAClockSetBack) {
    start();
    data().decreaseEnergy(500, 0);
    restart(45min);
    EXPECT_EQ(data().getEnergy(), 100);
    leaveFor(61min);
    EXPECT_EQ(data().getEnergy(), 300);

    restart(-1h);
    leaveFor(0s);
    EXPECT_EQ(data().getEnergy(), 300);
    EXPECT_EQ(game().time.nextUpdateInSec(), 5400);
    leaveFor(30min);
    EXPECT_EQ(data().getEnergy(), 300);
    leaveFor(1h);
    EXPECT_EQ(data().getEnergy(), 400);
}

TEST_F(StartUp, RefusesADamagedStoreAndLeavesItAlone) {
    start();
    quit();
    const auto file = options.host.dataFolder / "documents/data.db";
    const std::string damaged = "not a database " + *readFile(file);
    ASSERT_TRUE(writeFile(file, damaged));

    EXPECT_THAT(Drive::start(options).failure().message, HasSubstr(file));
    EXPECT_EQ(readFile(file), damaged);
}

TEST_F(StartUp, RefusesAFolderThatAnotherGameHolds) {
    start();
    EXPECT_THAT(Drive::start(options).failure().message, HasSubstr(options.host.dataFolder));
    EXPECT_EQ(data().increaseCoins(1), 51);
}

TEST_F(StartUp, TheBackKeyOffersToQuitUnlessTheScreenHasAHandler) {
    start();
    int calls = 0;
    Scope screen(game().runtime);
    game().session.backFunction = screen.bind([&] { ++calls; });
    back();
    screen.clear();
    back();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dialog().title, "");

    game().session.backFunction = {};
    back();
    EXPECT_EQ(dialog().title, "Uscita");
    press("Annulla");
    EXPECT_FALSE(host().isOver());
    back();
    press("Ok");
    EXPECT_TRUE(host().isOver());
}

TEST_F(StartUp, AnIPadHasNoBackKey) {
    options.host.device = host::DeviceKind::IPad;
    start();
    back();
    EXPECT_TRUE(game().session.isIPAD && !game().session.isAndroid);
    EXPECT_EQ(dialog().title, "");
}

TEST_F(StartUp, AResumeBringsTheSplashAdvertUnlessAStoreIsOpen) {
    options.ads = host::AdMode::Demo;
    start();
    const auto splashShowsWithin = [this](Duration span) {
        const auto before = texts();
        wait(span - 200ms);
        const bool early = texts() != before;
        wait(400ms);
        const bool shown = !early && texts() != before;
        wait(10s);
        return shown;
    };
    wait(1s);
    EXPECT_TRUE(splashShowsWithin(3s));
    leaveFor(1min);
    EXPECT_TRUE(splashShowsWithin(2s));
    game().session.disableAdsOnResume = true;
    leaveFor(1min);
    EXPECT_FALSE(splashShowsWithin(2s));
}

TEST_F(StartUp, AResumeDuringAMatchBringsNoAdvertButAFreshConfiguration) {
    options.ads = host::AdMode::Demo;
    start();
    reachHub();
    tapOn("btn_sologame");
    ASSERT_TRUE(waitFor(scenes::SOLO_GAME));
    int configurations = 0;
    Scope scope(game().runtime);
    scope.listen<AppStatusEvent>([&](const AppStatusEvent&) { ++configurations; });

    leaveFor(1min);
    wait(3s);
    EXPECT_EQ(configurations, 1);
    EXPECT_FALSE(find("Annuncio di apertura simulato"));
    EXPECT_TRUE(game().scenes.isCurrent(scenes::SOLO_GAME));
}

} // namespace
} // namespace vorbela
