#pragma once

#include "platform/device/Device.h"
#include "platform/runtime/Owner.h"
#include "platform/services/Facebook.h"

namespace vorbela::host {

/// One made-up account for each device, whose friends are the local game server's demo players.
/// A login holds until the application ends.
class StandInFacebook final : public Facebook {
public:
    StandInFacebook(Runtime& runtime, const Device& device, std::string serverUrl)
        : scope_(runtime), device_(device), serverUrl_(std::move(serverUrl)) {}

    void login(const std::string& appId, const std::vector<std::string>& permissions,
               Handler onReport) override;
    void request(const std::string& path, const std::string& fields) override;
    void showAppRequestDialog(const AppRequest& request) override;

private:
    FacebookReport loginReport() const;
    void reportLater(FacebookReport report);

    Scope scope_;
    Device device_;
    std::string serverUrl_;
    Handler onReport_;
    bool loggedIn_ = false;
};

} // namespace vorbela::host
