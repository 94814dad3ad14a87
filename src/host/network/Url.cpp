/*
 * Judges an address by its first characters and its control characters alone, without parsing it.
 */
#include "host/network/Url.h"

#include <strings.h>

#include <algorithm>

namespace vorbela::host {

bool isWebUrl(const std::string& url) {
    const auto beginsWith = [&url](std::string_view scheme) {
        return url.size() > scheme.size() && ::strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return (beginsWith("http://") || beginsWith("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

} // namespace vorbela::host
