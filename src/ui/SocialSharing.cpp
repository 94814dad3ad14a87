#include "ui/SocialSharing.h"

namespace vorbela {

void SocialSharing::shareOnTwitter(std::string message, std::optional<std::string> url) {
    const SocialPost post{"twitter", std::move(message), FileRef{"images/applogo.png"}, std::move(url)};
    if (sharing_.canShare(post.service)) {
        sharing_.share(post, scope_.bind([this](bool posted) {
            usage_.report("twitterPost", "value", posted ? "yes" : "no");
        }));
        return;
    }
    const std::string advice = "Assicurati di aver configurato il tuo account Twitter sul dispositivo";
    dialogs_.tell({"Twitter",
                   advice + (session_.isAndroid ? " e di aver abilitato i servizi Google Play." : "."),
                   {"OK"}});
}

void SocialSharing::shareOnSocial(const SocialPost& post) {
    if (sharing_.canShare(post.service)) {
        sharing_.share(post, {});
    } else if (session_.isSimulator) {
        dialogs_.tell({"Build for device", "La condivisione funziona solo su un dispositivo.", {"OK"}});
    } else {
        dialogs_.tell(
            {"Impossible postare il messaggio su " + post.service,
             "Per favore imposta il tuo account " + post.service + " o controlla la tua connessione di rete.",
             {"OK"}});
    }
}

} // namespace vorbela
