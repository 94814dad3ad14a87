#include "host/standins/StandInSharing.h"

#include "host/standins/Confirmation.h"

#include <fmt/format.h>

namespace vorbela::host {

bool StandInSharing::canShare(const std::string& /*service*/) const {
    return device_.system.info().environment != "simulator";
}

void StandInSharing::share(const SocialPost& post, Callback<bool> onClosed) {
    confirm(device_.dialogs, scope_,
            {.title = fmt::format("Condividi su {}", post.service),
             .text = fmt::format("{}{}\n\nCondivisione simulata: non viene pubblicato nulla.", post.message,
                                 post.url ? "\n" + *post.url : ""),
             .accept = "Invia"},
            std::move(onClosed));
}

} // namespace vorbela::host
