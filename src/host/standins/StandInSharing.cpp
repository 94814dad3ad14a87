#include "host/standins/StandInSharing.h"

#include "host/standins/Confirmation.h"

#include <fmt/format.h>

#include <cctype>

namespace vorbela::host {
namespace {

/// A post knows its service by a key in lower case; the sheet calls it by its name.
std::string nameOf(std::string service) {
    if (!service.empty()) {
        service[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(service[0])));
    }
    return service;
}

} // namespace

bool StandInSharing::canShare(const std::string& /*service*/) const {
    return device_.system.info().environment != "simulator";
}

void StandInSharing::share(const SocialPost& post, Callback<bool> onClosed) {
    confirm(device_.dialogs, scope_,
            {.title = "Condividi su " + nameOf(post.service),
             .text = fmt::format("{}{}\n\nCondivisione simulata: non viene pubblicato nulla.", post.message,
                                 post.url ? "\n" + *post.url : ""),
             .accept = "Invia"},
            std::move(onClosed));
}

} // namespace vorbela::host
