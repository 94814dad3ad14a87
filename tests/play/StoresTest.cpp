#include "host/standins/StandInStore.h"
#include "managers/objectives/ObjectivesManager.h"
#include "platform/scenes/SceneManager.h"
#include "play/support/Phone.h"

namespace vorbela {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

constexpr const char* SECOND_PACK = "1.100c      e 1,79 >";
constexpr const char* SPINNER = "images/spinner_hover.png";
constexpr const char* VIDEO_KEY = "Guarda lo Spot e\nricevi monete GRATIS";

struct Stores : testing::Test, Phone {
    void SetUp() override {
        start();
        reachHub();
    }
    void TearDown() override { EXPECT_THAT(warnings, IsEmpty()); }

    template <class Params>
    void open(std::string_view control, SceneId<Params> overlay) const {
        tapOn(control);
        waitFor(overlay);
    }
    /// Presses a dialog's button, and gives the overlay that shows once all has come to rest.
    std::string_view answer(std::string_view label) const {
        press(label);
        wait(1s);
        return game().scenes.overlayName();
    }
};

TEST_F(Stores, ReportTheirOpeningAndLeaveByTheBackKey) {
    struct Overlay {
        const char* control;
        std::string_view name;
        const char* event;
        bool keepsAdsAway;
    };
    const Overlay overlays[] = {
        {"MONETE", scenes::COIN_STORE.name, "coinsStore", true},
        {"life_on", scenes::ENERGY_STORE.name, "energyOpen", false},
        {"ALTRI OBIETTIVI", scenes::OBJECTIVES_STORE.name, "objectiveStore", true},
        {"btn_settings", scenes::SETTINGS.name, "settings", false},
    };
    for (const auto& [control, name, event, keepsAdsAway] : overlays) {
        SCOPED_TRACE(control);
        usage();
        tapOn(control);
        wait(1s);
        EXPECT_EQ(game().scenes.overlayName(), name);
        EXPECT_THAT(usage(), Contains(event));
        EXPECT_EQ(game().session.disableAdsOnResume, keepsAdsAway);

        back();
        wait(1s);
        EXPECT_EQ(game().scenes.overlayName(), "");
        EXPECT_FALSE(game().session.disableAdsOnResume);
    }
}

TEST_F(Stores, SellAPackAfterACancelledPurchase) {
    open("MONETE", scenes::COIN_STORE);
    tapOn(SECOND_PACK);
    EXPECT_TRUE(find(SPINNER));
    EXPECT_EQ(answer("Annulla"), scenes::COIN_STORE.name);
    EXPECT_FALSE(find(SPINNER));
    EXPECT_EQ(data().getCoins(), 50);
    EXPECT_TRUE(game().session.disableAdsOnResume);

    tapOn(SECOND_PACK);
    EXPECT_EQ(answer("Acquista"), scenes::ALERT.name);
    EXPECT_THAT(texts(), Contains(EndsWith("Ora hai 1150 monete.")));
    EXPECT_FALSE(game().session.disableAdsOnResume);

    tapOn("OK");
    waitFor("1150");
}

TEST_F(Stores, NameThePackAndItsPriceOnThePurchaseSheetWhereverThePricesComeFrom) {
    // On an iPhone the store quotes the prices, elsewhere the game's list does; the sheet names the row's.
    const struct {
        host::DeviceKind device;
        std::vector<std::pair<const char*, const char*>> rowsAndSheets;
    } stores[] = {{host::DeviceKind::Android,
                   {{"420c      e 0,90 >", "420 monete\nPrezzo: 0,90 €\n\n"},
                    {"3.150c      e 3,59 >", "3.150 monete\nPrezzo: 3,59 €\n\n"}}},
                  {host::DeviceKind::IPhone,
                   {{"420c      e 0,89 >", "420 monete\nPrezzo: 0,89 €\n\n"},
                    {"1.100c      e 1,79 >", "1.100 monete\nPrezzo: 1,79 €\n\n"}}}};
    for (const auto& [device, rowsAndSheets] : stores) {
        SCOPED_TRACE(host::DEVICE_KIND_NAMES.at(static_cast<std::size_t>(device)));
        options.host.device = device;
        restart();
        reachHub();
        open("MONETE", scenes::COIN_STORE);
        for (const auto& [row, sheet] : rowsAndSheets) {
            tapOn(row);
            EXPECT_THAT(dialog().text, AllOf(StartsWith(sheet), HasSubstr("simulazione")));
            EXPECT_EQ(answer("Annulla"), scenes::COIN_STORE.name);
        }
        open("btn_close", scenes::HUB);
    }
}

TEST_F(Stores, DoNotStayBusyWhenPurchasesAreUnavailable) {
    static_cast<host::StandInStore&>(game().services.store).purchasesAllowed = false;
    open("MONETE", scenes::COIN_STORE);
    tapOn(SECOND_PACK);
    press("Ok");
    EXPECT_FALSE(find(SPINNER));

    open("btn_close", scenes::HUB);
    EXPECT_EQ(game().scenes.overlayName(), "");
}

TEST_F(Stores, AnnounceAPurchaseThatEndsAfterTheyHaveGone) {
    for (const bool accepted : {false, true}) {
        open("MONETE", scenes::COIN_STORE);
        tapOn(SECOND_PACK);
        game().scenes.hideOverlay();
        wait(1s);
        EXPECT_FALSE(game().session.disableAdsOnResume);

        EXPECT_EQ(answer(accepted ? "Acquista" : "Annulla"), accepted ? scenes::ALERT.name : "");
        EXPECT_EQ(data().getCoins(), accepted ? 1150 : 50);
    }
}

TEST_F(Stores, PayForTheSponsorsVideoOnceInFourHours) {
    const auto watch = [this] {
        tapOn(VIDEO_KEY);
        wait(5s);
        if (dialog().title == "Monete Gratis") {
            press("OK");
        }
        return data().getCoins();
    };
    const auto comeBackAfter = [this](std::chrono::seconds away) {
        restart(away);
        reachHub();
        open("MONETE", scenes::COIN_STORE);
    };
    open("MONETE", scenes::COIN_STORE);
    EXPECT_EQ(watch(), 100);
    EXPECT_EQ(watch(), 100);

    comeBackAfter(3h + 55min);
    EXPECT_THAT(usage(), Contains("disableVideoSponsorButton"));
    EXPECT_EQ(watch(), 100);

    comeBackAfter(5min);
    EXPECT_THAT(usage(), Contains("enableVideoSponsorButton"));
    EXPECT_EQ(watch(), 150);
}

TEST_F(Stores, StayOpenUnderTheSponsorsVideoWhenTheBackKeyIsPressed) {
    open("MONETE", scenes::COIN_STORE);
    tapOn(VIDEO_KEY);
    back();
    wait(5s);
    EXPECT_EQ(data().getCoins(), 100);
}

TEST(StoresAtTheStart, PayForTheSponsorsVideoWhenTheOpeningAdvertEndsUnderIt) {
    Phone phone;
    phone.start();
    phone.hurryToHub();
    phone.tapOn("MONETE");
    phone.waitFor(scenes::COIN_STORE);
    ASSERT_THAT(phone.usage(), Not(Contains("showDailyObjectivePopup"))) << "the advert ended too soon";
    phone.tapOn(VIDEO_KEY);
    // The opening advert ends 4 s after the start, while the video plays.
    phone.wait(6s);
    const std::vector<std::string> reported = phone.usage();
    EXPECT_THAT(reported, Contains("awardVideoSponsorCoins"));
    EXPECT_THAT(reported, Not(Contains("showDailyObjectivePopup")));
    EXPECT_EQ(phone.game().scenes.overlayName(), scenes::COIN_STORE.name);
    EXPECT_EQ(phone.data().getCoins(), 100);
}

TEST_F(Stores, RefillTheEnergyOnlyWhenItIsLowAndOnlyOnce) {
    data().setCoins(100);
    open("life_on", scenes::ENERGY_STORE);
    tapOn("OK");
    EXPECT_EQ(dialog().title, "Energia al massimo");
    EXPECT_EQ(answer("OK"), scenes::ENERGY_STORE.name);

    data().decreaseEnergy(100, 0);
    tapOn("OK");
    tapOn("OK");
    wait(1s);
    EXPECT_EQ(dialog().title, "");
    EXPECT_EQ(game().scenes.overlayName(), "");
    EXPECT_EQ(data().getEnergy(), 500);
    EXPECT_EQ(data().getCoins(), 50);
}

TEST_F(Stores, OfferCoinsWhenARefillCostsTooMuch) {
    data().setCoins(49);
    data().setEnergy(0);
    open("life_on", scenes::ENERGY_STORE);
    tapOn("OK");
    EXPECT_EQ(answer("Cancel"), scenes::ENERGY_STORE.name);
    tapOn("OK");
    EXPECT_EQ(answer("Ok"), scenes::COIN_STORE.name);
    EXPECT_EQ(data().getEnergy(), 0);
    EXPECT_EQ(data().getCoins(), 49);
}

TEST_F(Stores, SellAPastObjectiveOnceAndOnlyForItsFullCost) {
    const ObjectiveEntry wanted = game().objectives.movingWindow().at(2);
    const int cost = wanted.description.cost;
    const auto accept = [&] {
        tapOn(fmt::format("Accetta per {}", cost));
        EXPECT_EQ(dialog().title, "Obiettivo in corso");
        return answer("Sì");
    };
    data().setCoins(cost - 1);
    open("ALTRI OBIETTIVI", scenes::OBJECTIVES_STORE);
    tapOn(wanted.day);
    accept();
    EXPECT_EQ(dialog().title, "Monete insufficienti");
    EXPECT_EQ(answer("Ok"), scenes::OBJECTIVES_STORE.name);

    data().setCoins(cost);
    EXPECT_EQ(accept(), "");
    EXPECT_EQ(data().getCoins(), 0);
    EXPECT_EQ(game().objectives.currentObjective()->id(), wanted.id());
    EXPECT_TRUE(find(wanted.description.obj1Desc));

    open("ALTRI OBIETTIVI", scenes::OBJECTIVES_STORE);
    tapOn(wanted.day);
    tapOn(fmt::format("Accettato per {}", cost));
    EXPECT_EQ(dialog().title, "");
}

TEST_F(Stores, OfferThePastObjectiveThatCanBeBoughtFirstAndNothingOnceAllArePlayed) {
    data().setCoins(1000);
    const std::vector<ObjectiveEntry> window = game().objectives.movingWindow();
    const auto buy = [&](auto entries) {
        for (const ObjectiveEntry& entry : entries) {
            ASSERT_TRUE(game().objectives.purchaseObjective(entry.id()));
        }
    };
    buy(window | std::views::take(3));
    open("ALTRI OBIETTIVI", scenes::OBJECTIVES_STORE);
    const ObjectiveDescription& fourth = window.at(3).description;
    EXPECT_THAT(texts(), IsSupersetOf({fmt::format("Accetta per {}", fourth.cost), fourth.obj1Desc}));
    open("btn_close", scenes::HUB);

    buy(window | std::views::drop(3));
    const int coins = data().getCoins();
    open("ALTRI OBIETTIVI", scenes::OBJECTIVES_STORE);
    EXPECT_THAT(texts(), Not(Contains(StartsWith("Accett"))));

    tapOn("btn_blue");
    EXPECT_EQ(dialog().title, "Obiettivo in corso");
    EXPECT_EQ(answer("Sì"), scenes::OBJECTIVES_STORE.name);
    EXPECT_EQ(data().getCoins(), coins);
    EXPECT_EQ(game().objectives.currentObjective()->id(), window.back().id());
}

TEST_F(Stores, ShowTheSponsorsStripOnlyWhileTheDailyObjectiveIsOpen) {
    constexpr const char* STRIP = "Offerto da uno sponsor simulato";
    options.ads = host::AdMode::Demo;
    restart();
    reachHub();

    game().scenes.showOverlay(scenes::DAILY_OBJECTIVE);
    waitFor(STRIP);
    back();
    wait(1s);
    EXPECT_THAT(texts(), Not(Contains(STRIP)));

    game().scenes.showOverlay(scenes::DAILY_OBJECTIVE);
    wait(200ms);
    game().scenes.showOverlay(scenes::SETTINGS);
    wait(1s);
    EXPECT_THAT(texts(), Not(Contains(STRIP)));
}

} // namespace
} // namespace vorbela
