#pragma once

#include "host/web/PageLayout.h"
#include "platform/data/Sandbox.h"
#include "platform/device/Graphics.h"

namespace vorbela::host {

/// Parses and sets a page, whose style sheets and pictures are resources.
PageLayout readPage(const std::string& html, Vec2 window, Graphics& graphics, const Sandbox& sandbox);

} // namespace vorbela::host
