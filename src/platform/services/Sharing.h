#pragma once

#include "platform/core/Callback.h"
#include "platform/data/Sandbox.h"

#include <optional>
#include <string>

namespace vorbela {

struct SocialPost {
    /// In lower case, such as "twitter" or "facebook".
    std::string service;
    std::string message;
    std::optional<FileRef> image;
    std::optional<std::string> url;
};

/// The platform's popup that posts to a social network.
class Sharing {
public:
    virtual ~Sharing() = default;

    virtual bool canShare(const std::string& service) const = 0;
    /// `onClosed` later gets false when the player cancelled.
    virtual void share(const SocialPost& post, Callback<bool> onClosed) = 0;
};

} // namespace vorbela
