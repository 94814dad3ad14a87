#pragma once

#include "host/Host.h"

namespace vorbela::host {

class ManualClock;

/// The host with no window and no sound, on a clock that moves only when told. It decodes and draws nothing
/// until a picture is asked for, and any number can live in one thread.
///
/// Its user announces the `SystemEvent`s, the start and the exit too.
class HeadlessHost final : public Host {
public:
    /// Fails when the data folder cannot be had.
    static Result<std::unique_ptr<HeadlessHost>> open(const HostOptions& options);

    /// Runs frames for this long, moving the wall clock too. Before each, the requests in flight and the work
    /// given to the worker finish and are delivered; none is awaited for more than five real seconds.
    void wait(Duration span);
    /// Moves the wall clock only.
    void moveClock(Duration span);

    void tap(Vec2 point) { swipe(point, point); }
    void swipe(Vec2 from, Vec2 to);

    std::optional<Alert> topDialog() const;
    /// False when the topmost dialog has no such button.
    bool press(std::string_view label);

    /// The files played since the last call.
    std::vector<std::string> takeSounds();
    /// The addresses that a browser would have opened since the last call.
    std::vector<std::string> takeOpenedUrls();

    /// Writes the screen as a PNG, or says why not.
    std::optional<Failure> screenshot(const std::filesystem::path& file);

private:
    HeadlessHost(const HostOptions& options, DataFolder folder, const std::shared_ptr<ManualClock>& clock);

    ManualClock& clock_;
    std::vector<std::string> sounds_;
    std::vector<std::string> openedUrls_;
};

} // namespace vorbela::host
