/*
 * Starts the managers in a fixed order and then reacts to system events, to requests on the event
 * bus and to the game server's replies. init() ends by asking for the configuration, whose reply
 * fills the shared session, arms the timers for the show and goes on to the objectives and
 * questions. Logins take a second path: a form or a token is posted, and acceptLogin() puts the
 * returned user into the same session. Listeners, timers and reply handlers are all registered
 * through scope_.
 */
#include "managers/ApplicationManager.h"

#include "managers/Events.h"
#include "managers/Playing.h"
#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "managers/objectives/ObjectivesManager.h"
#include "managers/player/TimeManager.h"
#include "managers/presentation/SoundManager.h"
#include "managers/quiz/QuestionsManager.h"
#include "managers/server/GameServer.h"
#include "managers/services/AdsManager.h"
#include "managers/services/GameNetworkManager.h"
#include "managers/services/InAppPurchaseManager.h"
#include "managers/services/NotificationManager.h"
#include "managers/services/ShinystatManager.h"
#include "managers/services/Usage.h"
#include "platform/core/Ascii.h"
#include "platform/data/Encoding.h"

#include <fmt/core.h>

namespace vorbela {
namespace {

constexpr auto SPLASH_DELAY_AFTER_RESUME = 2s;

Alert errorAlert(std::string text) {
    return {"Errore", std::move(text), {"OK"}};
}

} // namespace

std::optional<Failure> ApplicationManager::init() {
    links_.device.system.hideStatusBar();
    // Comes early because later steps branch on these flags: isSimulator further down and
    // isAndroid in listen().
    readDeviceFlags();
    links_.sound.init();
    // Every file of the data folder by the one rule, before any of them is opened or changed. The data store
    // has its own checked as it opens it.
    for (auto unfit : {links_.questions.unfitFile(), links_.objectives.unfitFile()}) {
        if (unfit) {
            return unfit;
        }
    }
    if (auto failure = links_.data.init()) {
        return failure;
    }
    // Can be read only once the data store is open. Both reportLaunch() and the time manager
    // depend on it.
    links_.session.isFirstLaunch = links_.data.isFirstLaunch();
    reportLaunch();
    // On a device the adverts start it, so that its sign-in cannot clash with the splash page.
    if (links_.session.isSimulator) {
        links_.gameNetwork.init();
    }
    links_.time.init(links_.session.isFirstLaunch);
    // Read from the store once. From then on this member decides, and disableAds() clears it.
    adsEnabled_ = links_.data.areAdsEnabled();
    if (adsEnabled_) {
        links_.ads.init();
    }
    links_.purchases.init();
    links_.notifications.init();
    listen();
    links_.objectives.init();
    // Asked for last, when the objectives that the reply updates have been initialised.
    getConfig();
    return std::nullopt;
}

// The environment and platform names must match exactly, but the model is compared in lower case:
// "iPad7,3" becomes "ipad7,3", which contains "ipad".
void ApplicationManager::readDeviceFlags() {
    const DeviceInfo& info = links_.device.system.info();
    links_.session.isSimulator = info.environment == "simulator";
    links_.session.isAndroid = info.platformName == "Android";
    links_.session.isIPAD = ascii::lowerCase(info.model).find("ipad") != std::string::npos;
}

void ApplicationManager::reportLaunch() {
    if (links_.session.isFirstLaunch) {
        links_.usage.reportToAnalyticsOnly("install");
        links_.shinystat.install();
    } else {
        links_.usage.reportToAnalyticsOnly("launch");
    }
}

void ApplicationManager::listen() {
    if (links_.session.isAndroid) {
        scope_.listen<KeyEvent>([this](const KeyEvent& event) {
            // Only the release counts, so the Down phase of the same press does not go back a
            // second time.
            if (event.key == KeyEvent::Key::Back && event.phase == KeyEvent::Phase::Up) {
                onBackPressed();
            }
        });
    }
    scope_.listen<SystemEvent>([this](const SystemEvent& event) { onSystemEvent(event); });
    scope_.listen<ConfigRequest>([this](const ConfigRequest&) { getConfig(); });
    scope_.listen<AdsDisabledEvent>([this](const AdsDisabledEvent&) { disableAds(); });
    scope_.listen<FreeCoinsBlockedEvent>(
        [this](const FreeCoinsBlockedEvent&) { links_.usage.report("cheatVideoSponsorBlocked"); });
}

// Tries three things in order and stops at the first that applies: closing a web page that covers
// the screen, the current screen's own handler, and finally the question whether to leave the
// game.
void ApplicationManager::onBackPressed() {
    if (links_.session.closeCoveringPage) {
        links_.session.closeCoveringPage();
        return;
    }
    // An abandoned handler means that a screen is on its way out and the next has not taken over yet.
    if (links_.session.backFunction || links_.session.backFunction.abandoned()) {
        links_.session.backFunction();
        return;
    }
    links_.device.dialogs.show({"Uscita", "Sei sicuro di voler abbandonare il gioco?", {"Ok", "Annulla"}},
                               scope_.bind([this](int button) {
                                   // The index follows the order of the labels above: 0 is "Ok",
                                   // and any other answer leaves the game running.
                                   if (button == 0) {
                                       links_.device.system.requestExit();
                                   }
                               }));
}

void ApplicationManager::disableAds() {
    // The exchange comes first, so the flag is cleared even if the adverts are not enabled, and a
    // second call does nothing.
    if (std::exchange(adsEnabled_, false) && links_.ads.enabled) {
        links_.ads.removeAllBanner();
    }
}

void ApplicationManager::onSystemEvent(const SystemEvent& event) {
    // Done for every kind of event, ahead of the switch, because a token can come in the address
    // of any of them.
    loginWithTokenOf(event);
    switch (event.kind) {
    case SystemEvent::Kind::Start: links_.shinystat.startSession(); break;
    case SystemEvent::Kind::Suspend:
    case SystemEvent::Kind::Exit: links_.shinystat.endSession(); break;
    case SystemEvent::Kind::Resume: onResume(); break;
    case SystemEvent::Kind::Open:
    case SystemEvent::Kind::SingleSignOn: break;
    }
}

void ApplicationManager::loginWithTokenOf(const SystemEvent& event) {
    // An event without an address is parsed as an empty text.
    const utils::Query query = utils::parseQuery(event.url.value_or(""));
    if (const auto token = query.find("permanent_token"); token != query.end()) {
        doPalvessaPTLogin(token->second);
        links_.shinystat.event("connectPermanentToken");
    }
    if (event.kind == SystemEvent::Kind::SingleSignOn && event.permanentToken) {
        // This token comes as plain text, unlike the one taken from the address, and
        // doPalvessaPTLogin() adds its argument to the form as already encoded. Without the
        // escaping, a character such as "&" or "+" would be misread.
        doPalvessaPTLogin(urlEscape(*event.permanentToken));
    }
}

void ApplicationManager::onResume() {
    links_.usage.reportToAnalyticsOnly("launch");
    links_.shinystat.startSession();
    links_.time.refresh();
    // The flag holds back the configuration request below as well as the splash page. The launch
    // report, the new session and the clock refresh have already happened.
    if (links_.session.disableAdsOnResume) {
        return;
    }
    if (adsEnabled_ && !isPlaying(links_.scenes)) {
        scope_.after(SPLASH_DELAY_AFTER_RESUME, [this] { links_.ads.showSplashPage(); });
    }
    getConfig();
}

void ApplicationManager::getConfig() {
    links_.server.post(Endpoint::GetConfig, Form().add("deviceid", links_.server.deviceId()),
                       scope_.bind([this](const ServerReply& reply) { onConfigReceived(reply); }));
}

void ApplicationManager::onConfigReceived(const ServerReply& reply) {
    EventBus& events = links_.runtime.events();
    // A network error leaves the session's earlier configuration in place, whereas a reply that
    // cannot be read replaces it with none.
    if (reply.networkError) {
        events.raise(AppStatusEvent{AppStatusEvent::Type::NetworkError});
        return;
    }
    const auto config = readConfig(reply.body);
    links_.session.configData = config;
    if (!config) {
        // Answering the alert sends the request again, so this repeats until a configuration can
        // be read or the network fails.
        links_.device.dialogs.show(errorAlert(UNAVAILABLE_MESSAGE),
                                   scope_.bind([this](int) { getConfig(); }));
        return;
    }
    links_.session.user = config->player;
    links_.session.showOnAir = config->showOnAir;
    armOnAirTimer(onAirStartTimer_, config->nextShowStartTime, true);
    armOnAirTimer(onAirEndTimer_, config->nextShowEndTime, false);

    const ObjectiveStatus& day = config->objectiveData;
    links_.objectives.onObjectiveStatusUpdateReceived(day.currentDay, day.remainingSeconds,
                                                      config->diamondsForObjective, day.objectiveDates);
    // Raised after the session and the objectives are up to date, so that listeners can read the
    // new values from them.
    events.raise(AppStatusEvent{AppStatusEvent::Type::Ready});
    links_.questions.init(config->remoteDbVersion, config->remoteDbURL);
}

// Without a delay, a timer armed by an earlier configuration keeps running; with one, the earlier
// timer is cancelled so that it cannot fire as well. With a start in 90 seconds and an end in
// 3690, showOnAir turns true after 90 seconds and false an hour later.
void ApplicationManager::armOnAirTimer(Timer& timer, std::optional<Duration> delay, bool onAir) {
    if (!delay) {
        return;
    }
    timer.cancel();
    timer = scope_.after(*delay, [this, onAir] {
        links_.session.showOnAir = onAir;
        links_.runtime.events().raise(OnAirEvent{onAir});
    });
}

void ApplicationManager::doPalvessaLogin(const utils::Query& fields) {
    // The values arrive in URL form and are added without encoding them again: "a%20b" stays as it
    // is, where a second encoding would turn it into "a%2520b".
    Form form;
    for (const auto& [name, value] : fields) {
        // These two are ours to give, whatever the page says.
        if (name != "deviceid" && name != "checksum") {
            form.addEncoded(name, value);
        }
    }
    form.add("deviceid", links_.server.deviceId());
    links_.server.post(Endpoint::Login, form, scope_.bind([this](const ServerReply& reply) {
        if (acceptLogin(reply)) {
            welcome();
        }
    }));
}

void ApplicationManager::doPalvessaPTLogin(std::string_view token) {
    // The result of acceptLogin() is dropped, so a successful token login shows no welcome, unlike
    // one from the login page.
    links_.server.post(Endpoint::LoginPT,
                       Form().addEncoded("permanenttoken", token).add("deviceid", links_.server.deviceId()),
                       scope_.bind([this](const ServerReply& reply) { acceptLogin(reply); }));
}

// A reply without a readable user counts as a failed login and leaves the session's user as it
// was.
bool ApplicationManager::acceptLogin(const ServerReply& reply) {
    const auto user = readUser(reply.body);
    if (!user) {
        links_.device.dialogs.tell(errorAlert(reply.errMessage));
        return false;
    }
    // Set before the event, so that whoever redraws the player finds the new record.
    links_.session.user = user;
    links_.runtime.events().raise(PlayerChangedEvent{});
    links_.data.grantPalvessaAuth();
    return true;
}

// Needs a user in the session, which a true result from acceptLogin() guarantees.
void ApplicationManager::welcome() {
    const std::string text =
        fmt::format("Hai effettuato con successo la login con il tuo account Palvessa.\n\nBenvenuto {}!",
                    links_.session.user->name);
    links_.scenes.showOverlay(
        scenes::ALERT, {.title = "Login Effettuata", .text = text, .height = 110, .scene = scenes::HUB});
}

} // namespace vorbela
