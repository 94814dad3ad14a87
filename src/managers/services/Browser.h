#pragma once

#include "platform/device/Device.h"

namespace vorbela {

/// Opens an address of the settings in the browser. For one that is not set the player gets an alert, so that
/// no button seems dead.
void openInBrowser(const Device& device, const std::string& url);

} // namespace vorbela
