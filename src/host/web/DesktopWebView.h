#pragma once

#include "platform/device/WebView.h"
#include "platform/display/Stage.h"

namespace vorbela::host {

/// Pages as display objects in the stage's system layer.
class DesktopWebView final : public WebView {
public:
    explicit DesktopWebView(Stage& stage) : stage_(stage) {}

    void open(const std::string& address, const Rect&, Callback<PageRequest&>) override {
        address_ = address.substr(0, address.find('?'));
    }
    void setFrame(const Rect&) override {}
    void close() override { address_.reset(); }
    std::optional<std::string> address() const override { return address_; }

private:
    Stage& stage_;
    std::optional<std::string> address_;
};

} // namespace vorbela::host
