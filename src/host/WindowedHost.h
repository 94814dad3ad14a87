#pragma once

#include "host/Host.h"

union SDL_Event;

namespace vorbela::host {

class Subsystem;
class Window;

/// The host in a window, with sound, on the real clock.
class WindowedHost final : public Host {
public:
    /// Fails when there is no display, or the data folder cannot be had. The window is yet to be opened.
    static Result<std::unique_ptr<WindowedHost>> open(const HostOptions& options);
    ~WindowedHost() override;

    /// That is most of a launch, so `meanwhile` runs on another thread, with the host to itself.
    [[nodiscard]] std::optional<Failure> openWindow(const std::function<void()>& meanwhile);
    /// Announces the start, runs until the window is closed or the application asks to end, and announces the
    /// exit.
    void run();

private:
    using Instant = std::chrono::steady_clock::time_point;

    WindowedHost(const HostOptions& options, DataFolder folder, Subsystem video);

    void sleep(Instant lastFrame);
    void handle(const SDL_Event& event);
    void handlePointer(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void fitScreen();
    void draw();

    HostOptions options_;
    /// Until the window takes it over.
    std::unique_ptr<Subsystem> video_;
    Window* window_ = nullptr;
    std::optional<int> framesLeft_;
    DrawList shown_;
    DrawList next_;
    /// The window needs drawing even if the list stays the same.
    bool stale_ = true;
};

} // namespace vorbela::host
