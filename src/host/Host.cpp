/*
 * Joins the runtime, the stage and the device services, and passes system events, touches, keys
 * and text to the application. Input and time end in a tidy-up, so what one event finishes is gone
 * before the next. The suspended and exited flags decide which system events still get through.
 */
#include "host/Host.h"

#include "host/audio/DesktopAudio.h"
#include "host/dialogs/SheetDialogs.h"
#include "host/graphics/DesktopGraphics.h"
#include "host/network/CurlNetwork.h"
#include "host/system/DataFolder.h"
#include "host/system/DesktopSystem.h"
#include "host/system/WorkerThread.h"
#include "host/web/DesktopWebView.h"
#include "platform/display/Shapes.h"

#include <algorithm>
#include <iostream>

namespace vorbela::host {
namespace {

constexpr Duration EXIT_GRACE = 500ms;

void writeToStandardError(std::string_view line) {
    // Text and newline go out in a single insertion.
    std::cerr << std::string(line) + '\n';
}

/// A dialog or an advert that keeps the touches from the application keeps the keyboard from it too.
bool blocksInput(const Node& node) {
    return dynamic_cast<const TouchBlocker*>(&node) != nullptr ||
           std::ranges::any_of(node.children(), [](const auto& child) { return blocksInput(*child); });
}

} // namespace

// Members are built in the order of their declaration, and later ones use earlier ones: the
// sandbox needs the folder, the graphics need the sandbox and the log, and `device_` refers to the
// services before it. Keep that order when adding a member.
Host::Host(const HostOptions& options, DataFolder folder, std::shared_ptr<const Clock> clock)
    : folder_(std::make_unique<DataFolder>(std::move(folder))),
      clock_(std::move(clock)),
      log_(options.logSink ? options.logSink : writeToStandardError),
      sandbox_(folder_->sandbox()),
      graphics_(std::make_unique<DesktopGraphics>(sandbox_, log_)),
      runtime_(*graphics_, log_, options.seed ? *options.seed : freshSeed()),
      system_(std::make_unique<DesktopSystem>(describe(options.device, folder_->deviceId()))),
      audio_(std::make_unique<DesktopAudio>(sandbox_)),
      network_(std::make_unique<CurlNetwork>(sandbox_)),
      dialogs_(std::make_unique<SheetDialogs>(stage_)),
      webView_(std::make_unique<DesktopWebView>(stage_, sandbox_, *network_)),
      worker_(std::make_unique<WorkerThread>()),
      device_{*system_, *clock_, sandbox_, *audio_, *network_, *dialogs_, *webView_, *worker_} {
    if (const auto& notice = folder_->notice()) {
        log_.warn(*notice);
    }
}

// Defined here because the header only declares the types that the `unique_ptr`s must delete.
Host::~Host() = default;

void Host::announce(const SystemEvent& event) {
    using enum SystemEvent::Kind;
    // While suspended, another Suspend is dropped; while running, a Resume is.
    if (exited_ || event.kind == (suspended_ ? Suspend : Resume)) {
        return;
    }
    if (event.kind == Suspend || event.kind == Resume) {
        suspended_ = event.kind == Suspend;
        stage_.cancelTouch();
        audio_->setPaused(suspended_);
    }
    // Set before the event is raised, so a handler already sees `isOver()` as true, and anything
    // it announces in turn is ignored.
    exited_ = event.kind == Exit;
    runtime_.events().raise(event);
    tidy();
    if (exited_) {
        // What the worker has yet to do is for a run that has ended.
        worker_->stop();
        network_->linger(EXIT_GRACE);
    }
}

bool Host::isOver() const {
    return exited_ || system_->exitRequested();
}

void Host::pressKey(KeyEvent::Key key) {
    // As on a phone, the back key belongs to the alert that shows, and never reaches the screen beneath.
    if (key == KeyEvent::Key::Back && dialogs_->back()) {
        tidy();
        return;
    }
    if (!blocksInput(stage_.system())) {
        // Both phases go out before the tidy-up, so objects that end on Down are not collected
        // until Up has been raised too.
        runtime_.events().raise(KeyEvent{key, KeyEvent::Phase::Down});
        runtime_.events().raise(KeyEvent{key, KeyEvent::Phase::Up});
        tidy();
    }
}

void Host::type(std::string text) {
    if (!blocksInput(stage_.system())) {
        runtime_.events().raise(TextInputEvent{std::move(text)});
        tidy();
    }
}

void Host::touch(Touch::Phase phase, Vec2 point) {
    // Clears what ended since the last event, so that it cannot receive this touch.
    tidy();
    stage_.touch(phase, point);
    tidy();
}

void Host::advance(Duration elapsed) {
    runtime_.advance(elapsed);
    tidy();
}

void Host::deliverReplies() {
    network_->deliver();
    worker_->deliver();
    tidy();
}

void Host::tidy() {
    dialogs_->tidy();
    runtime_.collect();
}

} // namespace vorbela::host
