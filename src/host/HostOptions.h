#pragma once

#include "host/system/DeviceKind.h"
#include "platform/core/Geometry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <filesystem>

namespace vorbela::host {

struct HostOptions {
    /// Holds `documents/` and `temporary/`. It is made if need be, and only one host can have it at a time.
    std::filesystem::path dataFolder;
    DeviceKind device = DeviceKind::Android;
    /// Absent: made at the first start, and kept in the data folder.
    std::optional<std::string> deviceId;
    /// In pixels. Without a window, the size of the screenshots.
    Vec2 windowSize{960, 640};
    std::string title;
    /// A picture among the resources.
    std::string icon;
    bool fullscreen = false;
    std::optional<int> quitAfterFrames;
    /// Absent: another at each start.
    std::optional<std::uint64_t> seed;
    /// Where the wall clock of a headless host starts. Absent: at the present time.
    std::optional<Timestamp> startTime;
    /// Empty: the standard error stream.
    Log::Sink logSink;
};

} // namespace vorbela::host
