#pragma once

#include "host/web/PageView.h"
#include "platform/device/Network.h"
#include "platform/device/WebView.h"
#include "platform/display/Stage.h"

namespace vorbela::host {

/// Pages as `PageView`s in the stage's system layer. They come from the resources or over http(s); their
/// pictures and style sheets only from the resources. No script runs.
class DesktopWebView final : public WebView {
public:
    DesktopWebView(Stage& stage, const Sandbox& sandbox, Network& network)
        : stage_(stage), sandbox_(sandbox), network_(network) {}

    void open(const std::string& address, const Rect& frame, Callback<PageRequest&> onRequest) override;
    void setFrame(const Rect& frame) override;
    void close() override { page_.remove(); }
    std::optional<std::string> address() const override {
        return page_ ? std::optional(address_) : std::nullopt;
    }

private:
    void navigate(const std::string& address);
    void load(const std::string& address);
    void show(std::string html);

    Stage& stage_;
    const Sandbox& sandbox_;
    Network& network_;

    NodeRef<PageView> page_;
    std::string address_;
    Rect frame_;
    Callback<PageRequest&> onRequest_;
};

} // namespace vorbela::host
