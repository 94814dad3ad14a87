#pragma once

#include "platform/device/Device.h"
#include "platform/runtime/Owner.h"
#include "platform/services/Sharing.h"

namespace vorbela::host {

/// Shows the post in a dialog, and publishes nothing.
class StandInSharing final : public Sharing {
public:
    StandInSharing(Runtime& runtime, const Device& device) : scope_(runtime), device_(device) {}

    /// A simulator has no social accounts.
    bool canShare(const std::string& service) const override;
    void share(const SocialPost& post, Callback<bool> onClosed) override;

private:
    Scope scope_;
    Device device_;
};

} // namespace vorbela::host
