#pragma once

#include "platform/device/Device.h"
#include "platform/runtime/Owner.h"
#include "platform/services/Notifications.h"

namespace vorbela {

struct Session;
struct Settings;

/// Registers the device with the push services, and shows the pushes that arrive while the game runs.
/// A service with no address is sent nothing.
class NotificationManager {
public:
    struct Links {
        Runtime& runtime;
        Device device;
        Notifications& notifications;
        const Settings& settings;
        const Session& session;
        /// Fetches the challenge list again.
        std::function<void()> refreshChallenges;
    };

    explicit NotificationManager(Links links) : links_(std::move(links)), scope_(links_.runtime) {}

    void init();

    void registerPalvessaDevice(const std::string& token);
    void registerParseDevice(const std::string& token);
    void registerPushWooshDevice(const std::string& token);

    /// Schedules a local notification.
    void schedule(std::chrono::minutes delay, const std::string& text);
    void scheduleExactDate(Timestamp date, const std::string& text);

private:
    void notificationListener(const NotificationEvent& event);
    /// Sends `request`, whose `url` is a path, to the service at `baseUrl`.
    void send(std::string_view service, const std::string& baseUrl, HttpRequest request);

    Links links_;
    Scope scope_;
};

} // namespace vorbela
