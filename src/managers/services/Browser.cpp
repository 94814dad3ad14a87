/*
 * Opens a page in the system's browser, or tells the player in a dialog that its address is not
 * configured.
 */
#include "managers/services/Browser.h"

namespace vorbela {

void openInBrowser(const Device& device, const std::string& url) {
    if (url.empty()) {
        device.dialogs.tell(
            {"Pagina non disponibile", "L'indirizzo di questa pagina non è stato configurato.", {"OK"}});
    } else {
        device.system.openUrl(url);
    }
}

} // namespace vorbela
