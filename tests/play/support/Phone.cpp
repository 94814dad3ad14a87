#include "play/support/Phone.h"

#include "platform/scenes/SceneManager.h"

#include <ranges>

namespace vorbela {
namespace {

/// Longer than any change of scene takes.
constexpr auto SETTLING_TIME = 600ms;

} // namespace

Phone::Phone() {
    options.host.dataFolder = folder_.path();
    options.host.seed = 1;
    options.host.startTime = FakeClock().now();
    options.host.logSink = [this](std::string_view line) { warnings.emplace_back(line); };
}

Phone::Phone(const TestServer& server, std::uint64_t seed) : Phone() {
    options.settings.server = server.settings();
    options.host.seed = seed;
    options.host.deviceId = "phone-" + folder_.path().filename().string();
}

void Phone::start() {
    auto started = Drive::start(options, subject);
    if (!started) {
        // Nothing that follows could run.
        throw std::runtime_error(started.failure().message);
    }
    drive_ = std::move(*started);
    wait(FRAME_TIME);
}

void Phone::quit() {
    options.host.startTime = host().device().clock.now();
    drive_.reset();
}

void Phone::restart(std::chrono::seconds away) {
    quit();
    *options.host.startTime += away.count();
    start();
}

bool Phone::waitUntil(const std::function<bool()>& condition, Duration limit) const {
    for (Duration waited{}; !condition(); waited += FRAME_TIME) {
        if (waited >= limit) {
            ADD_FAILURE() << "waited in vain on " << drive_->look().dump();
            return false;
        }
        wait(FRAME_TIME);
    }
    return true;
}

bool Phone::waitForScene(std::string_view name) const {
    SCOPED_TRACE(name);
    const SceneManager& scenes = game().scenes;
    const bool shown =
        waitUntil([&] { return scenes.currentName() == name || scenes.overlayName() == name; });
    wait(SETTLING_TIME);
    return shown;
}

bool Phone::waitFor(std::string_view words, Duration limit) const {
    SCOPED_TRACE(words);
    return waitUntil([&] { return find(words).has_value(); }, limit);
}

void Phone::tapOn(std::string_view words) const {
    const auto center = find(words);
    ASSERT_TRUE(center) << "nothing is called " << words << " on " << drive_->look().dump();
    host().tap(*center);
}

void Phone::press(std::string_view label) const {
    EXPECT_TRUE(host().press(label)) << "no dialog offers " << label << " on " << drive_->look().dump();
}

void Phone::reachHub() const {
    waitFor("btn_play");
    // The opening advert brings up the daily objective if it ends anywhere but on the menu.
    wait(10s);
    tapOn("btn_play");
    wait(SETTLING_TIME);
    if (game().scenes.overlayName() == scenes::ACCOUNT.name) {
        tapOn("btn_close");
    }
    waitFor(scenes::HUB);
}

void Phone::leaveFor(Duration away) const {
    host().announce({SystemEvent::Kind::Suspend});
    host().moveClock(away);
    host().announce({SystemEvent::Kind::Resume});
    wait(FRAME_TIME);
}

std::optional<Vec2> Phone::find(std::string_view words) const {
    const auto sights = drive_->sights();
    for (const Stage::Sight& sight : sights | std::views::reverse) {
        if (sight.caption.words == words) {
            return sight.center;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Phone::captions(Caption::Kind kind) const {
    std::vector<std::string> words;
    for (const Stage::Sight& sight : drive_->sights()) {
        if (sight.caption.kind == kind) {
            words.push_back(sight.caption.words);
        }
    }
    return words;
}

} // namespace vorbela
