#pragma once

#include "platform/services/AdPlugin.h"
#include "platform/services/Analytics.h"
#include "platform/services/Facebook.h"
#include "platform/services/GameNetwork.h"
#include "platform/services/Notifications.h"
#include "platform/services/Sharing.h"
#include "platform/services/Store.h"

namespace vorbela {

/// The outside services of a phone, as a host hands them to the application.
struct Services {
    Store& store;
    Facebook& facebook;
    GameNetwork& gameNetwork;
    Sharing& sharing;
    Notifications& notifications;
    Analytics& analytics;
    /// Null where there is none.
    AdPlugin* adPlugin;
};

} // namespace vorbela
