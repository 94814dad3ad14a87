#include "platform/scenes/SceneManager.h"
#include "play/support/Phone.h"
#include "play/support/Soak.h"
#include "support/Replies.h"

#include <fmt/ranges.h>

namespace vorbela {
namespace {

using host::DeviceKind;

constexpr std::array ENDPOINTS{"getconfig",     "login",      "loginpt",  "createSfida",
                               "acceptFBSfida", "endScalata", "getSfide", "updateDiamonds"};

constexpr std::string_view LEAVE_GAME = "Sei sicuro di voler abbandonare il gioco?";

/// Actions in one bounded run; VORBELA_SOAK_SCALE multiplies them.
constexpr int STEPS = 400;

/// Replies that a failing server might give in place of the right one.
std::string brokenReply(Luck& luck) {
    const std::string sound = replies::config().dump();
    switch (luck.between(0, 5)) {
    case 0: return sound.substr(0, static_cast<std::size_t>(luck.between(0, static_cast<int>(sound.size()))));
    case 1: return replies::refusal().dump();
    case 2: return R"({"player":"seven","sfida":[],"result":7,"id":"x","questionIds":{}})";
    case 3: return std::string(64, '[');
    case 4: return luck.noise(static_cast<std::size_t>(luck.between(1, 200)));
    default: return "[]";
    }
}

/// A player who touches whatever shows, on a device whose server and clock misbehave.
struct RandomPlayer : testing::TestWithParam<DeviceKind> {
    RandomPlayer() {
        phone.options.host.device = GetParam();
        phone.start();
    }

    void act() {
        const int roll = luck.between(0, 99);
        if (const Alert dialog = phone.dialog(); !dialog.buttons.empty() && roll < 50) {
            // A player seldom leaves the game, and then starts it again.
            const bool refuse = dialog.text == LEAVE_GAME && luck.chance(0.9);
            phone.host().press(refuse ? "Annulla" : luck.pick(dialog.buttons));
        } else if (roll < 55) {
            tapSomething();
        } else if (roll < 62) {
            phone.host().tap(anywhere());
        } else if (roll < 66) {
            phone.host().swipe(anywhere(), anywhere());
        } else if (roll < 72) {
            phone.back();
        } else if (roll < 75) {
            phone.leaveFor(std::chrono::seconds(luck.between(0, 6 * 3600)));
        } else if (roll < 77) {
            phone.drive().standIns().notifications().deliverPush("Tocca a te!");
        } else if (roll < 79) {
            // Forwards by up to a day, or backwards by up to three hours.
            phone.host().moveClock(std::chrono::seconds(luck.between(-3 * 3600, 24 * 3600)));
        } else if (roll < 84) {
            misbehave();
        } else if (roll < 85) {
            // Into whatever field has the keyboard, or an address handed over by another application.
            const std::string words = luck.chance(0.5) ? luck.noise(luck.between(1, 40)) : "anna";
            if (luck.chance(0.5)) {
                phone.host().type(words);
            } else {
                phone.host().announce({SystemEvent::Kind::Open, "vorbela://open?permanent_token=" + words});
            }
        } else if (roll < 88) {
            // Long enough for a climb to run out, or energy to come back.
            play(std::chrono::seconds(luck.between(30, 300)));
            return;
        }
        play(std::chrono::milliseconds(luck.between(16, 3000)));
    }

    void play(Duration span) {
        phone.wait(span);
        played += span;
    }

    /// A point of the 480 × 320 screen.
    Vec2 anywhere() {
        return {static_cast<float>(luck.between(0, 480)), static_cast<float>(luck.between(0, 320))};
    }

    void tapSomething() {
        const auto sights = phone.drive().sights();
        if (!sights.empty()) {
            phone.host().tap(luck.pick(sights).center);
        }
    }

    void misbehave() {
        const std::string endpoint =
            ENDPOINTS[static_cast<std::size_t>(luck.between(0, ENDPOINTS.size() - 1))];
        switch (luck.between(0, 4)) {
        case 0:
            offline_ = !offline_;
            server.setOffline(offline_);
            break;
        case 1: server.loseAnswerOnce(endpoint); break;
        case 2: server.answerOnce(endpoint, brokenReply(luck)); break;
        case 3:
            // Rarely past the host's patience, since each such stall costs real time.
            server.stallOnce(endpoint,
                             luck.chance(0.05) ? 5500ms : std::chrono::milliseconds(luck.between(50, 800)));
            break;
        default:
            offline_ = false;
            server.setOffline(false);
            break;
        }
    }

    void check() const {
        ASSERT_GE(phone.data().getCoins(), 0);
        ASSERT_GE(phone.data().getEnergy(), 0);
    }

    /// What a player would touch to go back, also on a phone without a back key.
    std::optional<Vec2> wayBack() const {
        const bool page = phone.host().device().webView.address().has_value();
        const auto sights = phone.drive().sights();
        for (const char* control : {page ? "X" : "btn_close", "btn_close", "btn_back", "btn_home"}) {
            // The same picture may serve elsewhere, as arrows do on the wheel: the control sits highest.
            std::optional<Vec2> found;
            for (const Stage::Sight& sight : sights) {
                if (sight.caption.words == control && (!found || sight.center.y < found->y)) {
                    found = sight.center;
                }
            }
            if (found) {
                return found;
            }
        }
        return std::nullopt;
    }

    /// The way back that a player would find: answer the dialog, close the overlay, go back, go home.
    bool reachMenu() {
        for (int attempt = 0; attempt < 120; ++attempt) {
            if (phone.host().isOver()) {
                phone.restart();
            }
            // A start makes another game.
            const SceneManager& scenes = phone.game().scenes;
            const Alert dialog = phone.dialog();
            const bool atRest = scenes.currentName() == scenes::MENU.name && scenes.overlayName().empty();
            if (atRest && dialog.buttons.empty() && !phone.host().device().webView.address()) {
                return true;
            }
            if (!dialog.buttons.empty()) {
                phone.host().press(dialog.text == LEAVE_GAME ? "Annulla" : luck.pick(dialog.buttons));
            } else if (const auto way = wayBack(); way && !luck.chance(0.1)) {
                phone.host().tap(*way);
            } else if (const int choice = luck.between(0, 2); choice == 0) {
                tapSomething();
            } else if (choice == 1) {
                // As a player spins the wheel that stands in the way.
                phone.host().swipe({150, 200}, {330, 200});
            } else {
                phone.back();
            }
            phone.wait(1s);
        }
        ADD_FAILURE() << "no way back to the menu from " << phone.drive().look().dump();
        return false;
    }

    std::uint64_t seed = soakSeed(static_cast<std::uint64_t>(GetParam()) + 1);
    Luck luck{seed};
    TestServer server;
    Phone phone{server, seed};
    bool offline_ = false;
    /// Game time, apart from the jumps of the clock.
    Duration played{};
};

TEST_P(RandomPlayer, NeverCrashesNorOwesAndAlwaysFindsTheMenu) {
    std::set<std::string> seen;
    const int steps = STEPS * soakScale();
    for (int step = 1; step <= steps; ++step) {
        act();
        if (phone.host().isOver()) {
            phone.restart();
        }
        ASSERT_NO_FATAL_FAILURE(check()) << "step " << step << " of seed " << seed;
        seen.insert(std::string(phone.game().scenes.currentName()));
        seen.insert(std::string(phone.game().scenes.overlayName()));
        if (step % 100 == 0) {
            // The server answers well again: mischief planned for an endpoint that the game has not called
            // since would otherwise pile up, and a long run could never get through to it.
            offline_ = false;
            server.mend();
            ASSERT_TRUE(reachMenu()) << "step " << step << " of seed " << seed;
        }
    }
    seen.erase("");
    const auto hours = std::chrono::duration<double, std::ratio<3600>>(played).count();
    RecordProperty("screens", fmt::format("{}", fmt::join(seen, " ")));
    RecordProperty("hours", std::to_string(hours));
    std::cout << fmt::format("seed {}: {} steps, {:.1f} hours of play, on {}\n", seed, steps, hours,
                             fmt::join(seen, " "));
    for (const auto& screen : {scenes::MENU.name, scenes::HUB.name}) {
        EXPECT_TRUE(seen.contains(std::string(screen))) << screen;
    }
}

INSTANTIATE_TEST_SUITE_P(EachDevice, RandomPlayer,
                         testing::Values(DeviceKind::Android, DeviceKind::AndroidTablet, DeviceKind::IPhone,
                                         DeviceKind::IPad, DeviceKind::Simulator),
                         [](const auto& info) {
                             std::string name = host::DEVICE_KIND_NAMES[static_cast<std::size_t>(info.param)];
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace vorbela
