#pragma once

#include "platform/data/Sandbox.h"
#include "platform/device/Audio.h"
#include "platform/device/Clock.h"
#include "platform/device/Dialogs.h"
#include "platform/device/Network.h"
#include "platform/device/System.h"
#include "platform/device/WebView.h"
#include "platform/device/Worker.h"

namespace vorbela {

/// The services of the machine, as a host hands them to the application.
struct Device {
    System& system;
    const Clock& clock;
    const Sandbox& sandbox;
    Audio& audio;
    Network& network;
    Dialogs& dialogs;
    WebView& webView;
    Worker& worker;
};

} // namespace vorbela
