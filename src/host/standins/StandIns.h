#pragma once

#include "host/standins/StandInAds.h"
#include "host/standins/StandInAnalytics.h"
#include "host/standins/StandInFacebook.h"
#include "host/standins/StandInGameNetwork.h"
#include "host/standins/StandInNotifications.h"
#include "host/standins/StandInSharing.h"
#include "host/standins/StandInStore.h"
#include "platform/services/Services.h"

namespace vorbela::host {

/// A desktop's simulation of a phone's services. Nothing leaves the machine and no money moves.
class StandIns {
public:
    struct Options {
        AdMode ads = AdMode::Quiet;
        /// The base address of the game server, which has the pictures of the Facebook friends.
        std::string serverUrl;
    };

    StandIns(Stage& stage, const Device& device, const Options& options)
        : store_(stage.runtime(), device),
          facebook_(stage.runtime(), device, options.serverUrl),
          gameNetwork_(stage.runtime(), device),
          sharing_(stage.runtime(), device),
          notifications_(stage.runtime(), device.clock) {
        if (options.ads != AdMode::Absent) {
            ads_.emplace(stage, device.dialogs, options.ads);
        }
    }

    Services services() {
        return {store_,         facebook_,  gameNetwork_,           sharing_,
                notifications_, analytics_, ads_ ? &*ads_ : nullptr};
    }

    StandInStore& store() { return store_; }
    StandInAnalytics& analytics() { return analytics_; }
    StandInNotifications& notifications() { return notifications_; }

private:
    StandInStore store_;
    StandInFacebook facebook_;
    StandInGameNetwork gameNetwork_;
    StandInSharing sharing_;
    StandInNotifications notifications_;
    StandInAnalytics analytics_;
    std::optional<StandInAds> ads_;
};

} // namespace vorbela::host
