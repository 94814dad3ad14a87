#pragma once

#include "platform/core/Result.h"
#include "platform/device/Device.h"
#include "platform/runtime/Owner.h"
#include "utilities/utils.h"

namespace vorbela {

class AdsManager;
class GameNetworkManager;
class GameServer;
class InAppPurchaseManager;
class NotificationManager;
class ObjectivesManager;
class PersistentDataManager;
class QuestionsManager;
class SceneManager;
class ShinystatManager;
class SoundManager;
class TimeManager;
class Usage;
struct ServerReply;
struct Session;

/// Stands on top of the other managers: starts them in their order, passes the system's events and the game
/// server's configuration on to them, and logs the player in with Palvessa.
class ApplicationManager {
public:
    struct Links {
        Runtime& runtime;
        Device device;
        Session& session;
        SceneManager& scenes;
        GameServer& server;
        PersistentDataManager& data;
        TimeManager& time;
        SoundManager& sound;
        ShinystatManager& shinystat;
        Usage& usage;
        GameNetworkManager& gameNetwork;
        AdsManager& ads;
        InAppPurchaseManager& purchases;
        NotificationManager& notifications;
        ObjectivesManager& objectives;
        QuestionsManager& questions;
    };

    explicit ApplicationManager(const Links& links) : links_(links), scope_(links.runtime) {}

    /// Fails, before anything is reported or requested, when the data store cannot be used.
    [[nodiscard]] std::optional<Failure> init();

    /// Ends in an `AppStatusEvent`, or in an alert that asks again.
    void getConfig();

    /// Takes the login page's fields, in URL form. A message welcomes the player and leads to the hub.
    void doPalvessaLogin(const utils::Query& fields);
    /// Takes a permanent token in URL form, and shows nothing unless it fails.
    void doPalvessaPTLogin(std::string_view token);

    void onBackPressed();
    /// Removes the adverts, and schedules no more at a resume.
    void disableAds();

private:
    void readDeviceFlags();
    void reportLaunch();
    void listen();

    void onSystemEvent(const SystemEvent& event);
    void loginWithTokenOf(const SystemEvent& event);
    void onResume();

    void onConfigReceived(const ServerReply& reply);
    void armOnAirTimer(Timer& timer, std::optional<Duration> delay, bool onAir);
    /// False when the login has failed, which the player is told.
    bool acceptLogin(const ServerReply& reply);
    void welcome();

    Links links_;
    Scope scope_;
    bool adsEnabled_ = false;
    Timer onAirStartTimer_;
    Timer onAirEndTimer_;
};

} // namespace vorbela
