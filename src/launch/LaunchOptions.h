#pragma once

#include "host/HostOptions.h"
#include "host/standins/StandInAds.h"
#include "managers/Settings.h"

namespace vorbela {

/// All that the command line and the settings file decide.
struct LaunchOptions {
    host::HostOptions host{.title = "Vorbela", .icon = "images/icon.png"};
    host::AdMode ads = host::AdMode::Quiet;
    Settings settings;
};

} // namespace vorbela
