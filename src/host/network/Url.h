#pragma once

#include <string>

namespace vorbela::host {

/// An address that begins with "http://" or "https://" and has no control characters.
bool isWebUrl(const std::string& url);

} // namespace vorbela::host
