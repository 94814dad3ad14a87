#include "host/standins/StandInSharing.h"

#include "host/standins/Confirmation.h"
#include "platform/core/Ascii.h"

#include <fmt/format.h>

namespace vorbela::host {

bool StandInSharing::canShare(const std::string& /*service*/) const {
    return device_.system.info().environment != "simulator";
}

void StandInSharing::share(const SocialPost& post, Callback<bool> onClosed) {
    confirm(device_.dialogs, scope_,
            // A post knows its service by a key in lower case; the sheet calls it by its name.
            {.title = "Condividi su " + ascii::firstToUpper(post.service),
             .text = fmt::format("{}{}\n\nCondivisione simulata: non viene pubblicato nulla.", post.message,
                                 post.url ? "\n" + *post.url : ""),
             .accept = "Invia"},
            std::move(onClosed));
}

} // namespace vorbela::host
