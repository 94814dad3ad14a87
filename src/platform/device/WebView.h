#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorbela {

/// An address that a web view is about to load. A form's fields are in its query, percent-encoded.
struct PageRequest {
    std::string address;
    /// Set by the listener to end the page instead: the web view closes.
    bool refused = false;
};

/// Shows one HTML page at a time, on an opaque ground, above the application and below the system's alerts.
/// A relative address names a resource, and cannot lead out of that folder.
class WebView {
public:
    /// What the addresses of the web view's own pages begin with.
    static constexpr std::string_view INTERNAL_SCHEME = "about:";

    virtual ~WebView() = default;

    /// Replaces any open page. `onRequest` hears of every navigation that the new one asks for.
    virtual void open(const std::string& address, const Rect& frame, Callback<PageRequest&> onRequest) = 0;
    /// These two do nothing while no page is open.
    virtual void setFrame(const Rect& frame) = 0;
    virtual void close() = 0;

    /// The address of the open page, without its query, which may hold what the player typed.
    virtual std::optional<std::string> address() const = 0;
};

} // namespace vorbela
