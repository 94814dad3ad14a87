/*
 * Starts, stops and restarts the game for a test, and lets the test see and touch it as a player
 * would. Waiting moves the game on frame by frame until a condition holds or a limit is reached.
 * What shows is read from the captions of the stage, and taps go to the center of a caption found
 * there. For finer checks, screenshots are compared pixel by pixel to tell what covers what.
 */
#include "play/support/Phone.h"

#include "host/graphics/PictureFile.h"
#include "platform/scenes/SceneManager.h"

#include <ranges>

namespace vorbela {
namespace {

/// Longer than any change of scene takes.
constexpr auto SETTLING_TIME = 600ms;

/// A pixel that changes by more than this in any of red, green and blue shows what changed it.
constexpr float INK_CHANGE = 0.25F;

/// Where drawing a node changes the picture.
std::vector<bool> changes(const Screenshot& with, const Screenshot& without) {
    std::vector<bool> changed(std::min(with.pixels.size(), without.pixels.size()));
    for (std::size_t i = 0; i < changed.size(); ++i) {
        changed[i] = Screenshot::difference(with.pixels[i], without.pixels[i]) > INK_CHANGE;
    }
    return changed;
}

/// The last drawn of those that show.
Node* frontmost(Node& node, std::string_view words) {
    // A hidden node hides its children as well, so the whole branch is left out.
    if (!node.shows()) {
        return nullptr;
    }
    Node* found = nullptr;
    if (const auto caption = node.caption(); caption && caption->words == words) {
        found = &node;
    }
    for (const auto& child : node.children()) {
        // Children come after their parent, and later ones after earlier ones, so each match
        // replaces the one before.
        if (Node* inner = frontmost(*child, words)) {
            found = inner;
        }
    }
    return found;
}

} // namespace

Phone::Phone() {
    options.host.dataFolder = folder_.path();
    // The seed and the start time are fixed and not taken from the machine, so that each run
    // starts alike.
    options.host.seed = 1;
    options.host.startTime = FakeClock().now();
    // The sink keeps a pointer to this phone, which must therefore stay in place while the game
    // runs.
    options.host.logSink = [this](std::string_view line) { warnings.emplace_back(line); };
}

Phone::Phone(const TestServer& server, std::uint64_t seed) : Phone() {
    options.settings.server = server.settings();
    options.host.seed = seed;
    // Phones with folders of their own reach the server as different devices.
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
    // The clock is read before the game goes, as it goes with it. A restart with 60 seconds away
    // then begins 60 seconds after this moment.
    options.host.startTime = host().device().clock.now();
    drive_.reset();
}

void Phone::restart(std::chrono::seconds away) {
    quit();
    *options.host.startTime += away.count();
    start();
}

bool Phone::waitUntil(const std::function<bool()>& condition, Duration limit) const {
    // The condition is tried before any time passes, so one that already holds costs no frame. It
    // is also tried once more at the limit itself.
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
    // An overlay leaves the scene under it current, so either name will do.
    const bool shown =
        waitUntil([&] { return scenes.currentName() == name || scenes.overlayName() == name; });
    // The name can be right while the change of scene is still moving, and a tap might then miss.
    wait(SETTLING_TIME);
    return shown;
}

bool Phone::waitFor(std::string_view words, Duration limit) const {
    SCOPED_TRACE(words);
    return waitUntil([&] { return find(words).has_value(); }, limit);
}

void Phone::tapOn(std::string_view words) const {
    const auto center = find(words);
    // Leaves the function when nothing is found, so the empty position below is not read.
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
    // The account overlay does not have to come up here, while hurryToHub() counts on it.
    if (game().scenes.overlayName() == scenes::ACCOUNT.name) {
        tapOn("btn_close");
    }
    waitFor(scenes::HUB);
}

void Phone::hurryToHub() const {
    waitFor("btn_play");
    tapOn("btn_play");
    waitFor(scenes::ACCOUNT);
    tapOn("btn_close");
    waitFor(scenes::HUB);
}

void Phone::leaveFor(Duration away) const {
    host().announce({SystemEvent::Kind::Suspend});
    // The clock moves between the two announcements, so the game finds the time gone when it
    // resumes. The frame after that lets it act on it.
    host().moveClock(away);
    host().announce({SystemEvent::Kind::Resume});
    wait(FRAME_TIME);
}

std::optional<Vec2> Phone::find(std::string_view words) const {
    const auto sights = drive_->sights();
    // Searched from the end, so that of several captions with the same words the one drawn last is
    // found.
    for (const Stage::Sight& sight : sights | std::views::reverse) {
        if (sight.caption.words == words) {
            return sight.center;
        }
    }
    return std::nullopt;
}

Node* Phone::nodeOf(std::string_view words) const {
    const Stage& stage = game().stage;
    Node* found = nullptr;
    // A match on a later layer replaces one on an earlier layer, in the same way as within a
    // layer.
    for (Node* layer : {&stage.scenes(), &stage.top(), &stage.system()}) {
        if (Node* inner = frontmost(*layer, words)) {
            found = inner;
        }
    }
    return found;
}

Screenshot Phone::shoot() const {
    const Sandbox& sandbox = game().device.sandbox;
    const FileRef file{"screenshot.png", Folder::Temporary};
    const auto failure = host().screenshot(sandbox.writablePathOf(file).value());
    // Compares the message with an empty one, so that a failure prints its reason. If no picture
    // can be read, the shot has width 0 and no pixels.
    EXPECT_EQ(failure.value_or(Failure{}).message, "");
    const auto picture = host::PictureFile::open(sandbox, file);
    const host::Bitmap bitmap = picture ? picture->decode("") : host::Bitmap();
    Screenshot shot{.width = bitmap ? bitmap.width() : 0, .toPixels = host().runtime().screen().toPixels()};
    if (bitmap) {
        for (const auto [r, g, b, a] : bitmap.pixels()) {
            // Packs the three channels into one number: 255, 128 and 0 become 0xFF8000. Alpha goes
            // separately, as a fraction.
            shot.pixels.push_back(Color::hex(r << 16 | g << 8 | b, a / 255.F));
        }
    }
    return shot;
}

int Phone::hiddenPixels(Node& front, Node& back) const {
    // Both nodes are made visible for the pictures, and their own settings are kept to be put back
    // afterwards.
    const bool frontShows = std::exchange(front.visible, true);
    const bool backShows = std::exchange(back.visible, true);
    const Screenshot both = shoot();
    front.visible = false;
    const Screenshot behind = shoot();
    back.visible = false;
    const Screenshot neither = shoot();
    front.visible = frontShows;
    back.visible = backShows;

    // Three pictures are enough: the first and second differ where the front node draws, the
    // second and third where the back one does. A pixel in both sets is one where the front node
    // covers the back one.
    const std::vector<bool> frontInk = changes(both, behind);
    const std::vector<bool> backInk = changes(behind, neither);
    int hidden = 0;
    for (std::size_t i = 0; i < std::min(frontInk.size(), backInk.size()); ++i) {
        hidden += frontInk[i] && backInk[i] ? 1 : 0;
    }
    return hidden;
}

float Screenshot::difference(Color a, Color b) {
    // The largest change in a single channel counts, and alpha does not. Red going from 0.2 to 0.5
    // gives 0.3 even if green and blue stay the same.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::vector<std::vector<Color>> Screenshot::within(const Rect& area) const {
    const Rect box = toPixels.apply(area);
    // A shot without a picture has width 0, which must not be divided by; the height is then 0 and
    // no rows come back.
    const int height = width > 0 ? static_cast<int>(pixels.size()) / width : 0;
    // A pixel belongs to the area if its center does, so areas that touch do not share pixels. An
    // edge at 10.4 begins with pixel 10, whose center is 10.5, and one at 10.6 with pixel 11.
    const auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5F)); };
    std::vector<std::vector<Color>> rows;
    for (int y = std::max(first(box.y), 0); y < std::min(first(box.bottom()), height); ++y) {
        auto& row = rows.emplace_back();
        // Clipped to the picture on both sides, so an area that reaches past the edge gives
        // shorter rows.
        for (int x = std::max(first(box.x), 0); x < std::min(first(box.right()), width); ++x) {
            row.push_back(pixels[static_cast<std::size_t>(y * width + x)]);
        }
    }
    return rows;
}

std::vector<std::string> Phone::captions(Caption::Kind kind) const {
    std::vector<std::string> words;
    // Keeps the order of the sights, and keeps repeated words, so a caption drawn three times is
    // listed three times.
    for (const Stage::Sight& sight : drive_->sights()) {
        if (sight.caption.kind == kind) {
            words.push_back(sight.caption.words);
        }
    }
    return words;
}

} // namespace vorbela
