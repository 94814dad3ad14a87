#pragma once

#include "platform/device/Clock.h"
#include "platform/runtime/Owner.h"
#include "platform/services/Notifications.h"

namespace vorbela::host {

/// Local notifications arrive for as long as the application runs. Pushes come only from whoever drives it.
class StandInNotifications final : public Notifications {
public:
    StandInNotifications(Runtime& runtime, const Clock& clock) : scope_(runtime), clock_(clock) {}

    void registerForPush(const std::string& /*senderNumber*/) override {}
    void schedule(Timestamp when, LocalNotification notification) override;
    int badgeNumber() const override { return badge_; }

    /// These two raise their event at once, so call them between events.
    void deliverToken(std::string token);
    void deliverPush(std::string text);

private:
    void raise(const NotificationEvent& event) { scope_.runtime().events().raise(event); }

    Scope scope_;
    const Clock& clock_;
    int badge_ = 0;
};

} // namespace vorbela::host
