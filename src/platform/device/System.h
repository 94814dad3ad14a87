#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vorbela {

struct DeviceInfo {
    /// The same at every start.
    std::string id;
    std::string name;
    std::string model;
    /// "Android" or "iPhone OS"; the simulator names its desktop.
    std::string platformName;
    std::string platformVersion;
    /// "device" or "simulator".
    std::string environment;
    /// The user-interface language, such as "it".
    std::string language;
    /// Only Android reports it.
    std::optional<float> displayHeightInches;
};

/// Raised on the event bus by the host.
struct SystemEvent {
    enum class Kind { Start, Suspend, Resume, Exit, Open, SingleSignOn };

    Kind kind = Kind::Start;
    /// An address that was handed to the application.
    std::optional<std::string> url;
    /// With `SingleSignOn`: a plain value, not in URL form.
    std::optional<std::string> permanentToken;
};

/// The operating system around the application.
class System {
public:
    virtual ~System() = default;

    virtual const DeviceInfo& info() const = 0;
    /// Opens an http(s) address in the browser.
    virtual void openUrl(const std::string& url) = 0;
    virtual void hideStatusBar() = 0;
    /// The application ends after the present event, with a `SystemEvent` of kind `Exit`.
    virtual void requestExit() = 0;
    /// The bytes of memory that the process holds.
    virtual std::size_t memoryInUse() const = 0;
};

} // namespace vorbela
