#pragma once

#include "platform/device/Device.h"
#include "platform/runtime/Owner.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorbela {

/// The audience-measurement client. Each report is one GET, which is lost if it fails.
class ShinystatManager {
public:
    /// With an empty `collectorUrl`, nothing is sent.
    ShinystatManager(Runtime& runtime, const Device& device, std::string collectorUrl);

    void install();
    /// Later reports carry a new session identifier.
    void startSession();
    void endSession();
    /// An empty name sends nothing.
    void event(std::string_view name, const std::optional<std::string>& value = {});
    void page(const std::optional<std::string>& view = {}, const std::optional<std::string>& page = {});

private:
    const std::string& session();
    /// The two queries stand before and after the time and the random value that every hit has.
    void send(const std::string& head, const std::string& tail = {});

    Scope scope_;
    Device device_;
    std::string collectorUrl_;
    /// Its own, so that measuring does not change the game's luck.
    Random random_;
    std::optional<std::string> session_;
};

} // namespace vorbela
