#pragma once

#include "managers/Session.h"
#include "managers/services/Usage.h"
#include "platform/device/Dialogs.h"
#include "platform/runtime/Owner.h"
#include "platform/services/Sharing.h"

namespace vorbela {

/// Posts to a social network, or tells the player why it cannot.
class SocialSharing {
public:
    SocialSharing(Runtime& runtime, Sharing& sharing, Dialogs& dialogs, const Session& session, Usage& usage)
        : sharing_(sharing), dialogs_(dialogs), session_(session), usage_(usage), scope_(runtime) {}

    /// With the game's logo.
    void shareOnTwitter(std::string message, std::optional<std::string> url = {});
    void shareOnFacebook(std::string message, std::string imageFile, std::string url) {
        shareOnSocial({"facebook", std::move(message), FileRef{std::move(imageFile)}, std::move(url)});
    }
    void shareOnSocial(const SocialPost& post);

private:
    Sharing& sharing_;
    Dialogs& dialogs_;
    const Session& session_;
    Usage& usage_;
    Scope scope_;
};

} // namespace vorbela
