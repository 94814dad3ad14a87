#pragma once

#include "platform/device/System.h"

#include <functional>

namespace vorbela::host {

/// The desktop, presenting itself as a device.
class DesktopSystem final : public System {
public:
    explicit DesktopSystem(DeviceInfo info) : info_(std::move(info)) {}

    /// Gets each http(s) address that the application opens.
    std::function<void(const std::string&)> browser;

    bool exitRequested() const { return exitRequested_; }

    const DeviceInfo& info() const override { return info_; }
    void openUrl(const std::string& url) override;
    /// A desktop has none.
    void hideStatusBar() override {}
    void requestExit() override { exitRequested_ = true; }
    std::size_t memoryInUse() const override;

private:
    DeviceInfo info_;
    bool exitRequested_ = false;
};

} // namespace vorbela::host
