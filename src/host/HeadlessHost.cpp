/*
 * Runs the application on command, in simulated time. Waiting is a loop of frames, each of which
 * settles the network and the worker, delivers their replies, and then moves the clock and the
 * runtime by the same step. Sounds and browser addresses are collected in lists that the caller
 * takes and thereby empties.
 */
#include "host/HeadlessHost.h"

#include "host/audio/DesktopAudio.h"
#include "host/dialogs/SheetDialogs.h"
#include "host/graphics/DesktopGraphics.h"
#include "host/network/CurlNetwork.h"
#include "host/system/Clocks.h"
#include "host/system/DataFolder.h"
#include "host/system/DesktopSystem.h"
#include "host/system/WorkerThread.h"

#include <utility>

namespace vorbela::host {
namespace {

constexpr Duration NETWORK_PATIENCE = 5s;

} // namespace

Result<std::unique_ptr<HeadlessHost>> HeadlessHost::open(const HostOptions& options) {
    auto folder = DataFolder::open(options);
    if (!folder) {
        return folder.failure();
    }
    const auto clock =
        std::make_shared<ManualClock>(std::chrono::seconds(options.startTime.value_or(SystemClock().now())));
    // The constructor is private, out of reach of `make_unique`.
    return std::unique_ptr<HeadlessHost>(new HeadlessHost(options, std::move(*folder), clock));
}

HeadlessHost::HeadlessHost(const HostOptions& options, DataFolder folder,
                           const std::shared_ptr<ManualClock>& clock)
    : Host(options, std::move(folder), clock), clock_(*clock) {
    // The audio device is not opened here, so plays are only noted down.
    audio().onPlay = [this](const std::string& file) { sounds_.push_back(file); };
    system().browser = [this](const std::string& url) { openedUrls_.push_back(url); };
    runtime().setScreen(Screen::fittedTo(options.windowSize));
}

void HeadlessHost::wait(Duration span) {
    while (span > 0us) {
        network().settle(NETWORK_PATIENCE);
        worker().settle(NETWORK_PATIENCE);
        deliverReplies();
        // The last step may be shorter: two and a half frames run as two full steps and a half. A
        // span of zero delivers nothing.
        const Duration step = std::min(span, FRAME_TIME);
        clock_.move(step);
        advance(step);
        span -= step;
    }
}

void HeadlessHost::moveClock(Duration span) {
    // No frame runs, so the runtime does not advance and no replies are delivered.
    clock_.move(span);
}

void HeadlessHost::swipe(Vec2 from, Vec2 to) {
    touch(Touch::Phase::Began, from);
    if (to != from) {
        touch(Touch::Phase::Moved, to);
    }
    touch(Touch::Phase::Ended, to);
}

std::optional<Alert> HeadlessHost::topDialog() const {
    return dialogs().top();
}

bool HeadlessHost::press(std::string_view label) {
    const bool pressed = dialogs().press(label);
    // Lets go of a dialog that the press has ended before the caller looks at the next one.
    tidy();
    return pressed;
}

std::vector<std::string> HeadlessHost::takeSounds() {
    return std::exchange(sounds_, {});
}

std::vector<std::string> HeadlessHost::takeOpenedUrls() {
    return std::exchange(openedUrls_, {});
}

std::optional<Failure> HeadlessHost::screenshot(const std::filesystem::path& file) {
    // Objects that have ended must not appear in the picture.
    tidy();
    DrawList list;
    stage().render(list);
    return graphics().saveScreen(list, runtime().screen(), file);
}

} // namespace vorbela::host
