/*
 * Turns scheduled notifications into timers, and tokens and pushes into immediate events.
 */
#include "host/standins/StandInNotifications.h"

#include <algorithm>

namespace vorbela::host {
namespace {

/// Longer than any run, and short enough for a timer.
constexpr std::chrono::seconds LONGEST_WAIT = std::chrono::years(10);

} // namespace

void StandInNotifications::schedule(Timestamp when, LocalNotification notification) {
    const Timestamp now = clock_.now();
    // A time in the past gives a wait of 0, so the notification comes at once; a far one is cut to
    // LONGEST_WAIT.
    const std::chrono::seconds wait(std::clamp(when, now, now + LONGEST_WAIT.count()) - now);
    scope_.after(wait, [this, notification = std::move(notification)] {
        // Set before the event, so that listeners read the new number. Without a badge the last
        // one stays.
        badge_ = notification.badge.value_or(badge_);
        raise({.type = NotificationEvent::Type::Local,
               .alert = notification.alert,
               .custom = notification.custom});
    });
}

void StandInNotifications::deliverToken(std::string token) {
    raise({.type = NotificationEvent::Type::RemoteRegistration, .token = std::move(token)});
}

void StandInNotifications::deliverPush(std::string text) {
    raise({.type = NotificationEvent::Type::Remote, .alert = std::move(text)});
}

} // namespace vorbela::host
