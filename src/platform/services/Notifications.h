#pragma once

#include "platform/core/Time.h"
#include "platform/data/Json.h"

#include <optional>
#include <string>

namespace vorbela {

/// Raised on the event bus by the host.
struct NotificationEvent {
    enum class Type { RemoteRegistration, Remote, Local };

    Type type = Type::Remote;
    /// With `RemoteRegistration`: the device's push token, if it got one.
    std::optional<std::string> token;
    std::string alert;
    /// With `Local`: what the notification was scheduled with.
    Json custom;
};

struct LocalNotification {
    std::string alert;
    /// The number for the application's icon. Absent: it stays as it is.
    std::optional<int> badge;
    /// A resource file.
    std::string sound;
    Json custom;
};

/// Push and local notifications. Whatever arrives is raised as a `NotificationEvent`.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Asks for pushes with a badge, a sound and an alert. Only Android needs the sender's number.
    virtual void registerForPush(const std::string& senderNumber) = 0;
    /// A moment that has passed means at once.
    virtual void schedule(Timestamp when, LocalNotification notification) = 0;
    /// The number on the application's icon, 0 when there is none.
    virtual int badgeNumber() const = 0;
};

} // namespace vorbela
