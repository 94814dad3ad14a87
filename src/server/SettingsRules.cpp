#include "server/SettingsRules.h"

#include "platform/data/WebAddress.h"
#include "server/Secrets.h"

#include <fmt/core.h>

namespace vorbela::server {

std::optional<std::string> serverSettingsProblem(std::string_view url, std::string_view signingKey) {
    if (!url.empty() && !isWebAddress(url)) {
        return fmt::format("server.url must be {}", WEB_ADDRESS_FORM);
    }
    if (!signingKey.empty() && !isSigningKey(signingKey)) {
        return "server.signing_key must be 16 letters and digits";
    }
    if (!url.empty() && signingKey.empty()) {
        return "server.url needs server.signing_key, the key of that server";
    }
    return std::nullopt;
}

} // namespace vorbela::server
