/*
 * Obtains a push token and passes it on to push services, shows arriving pushes as toasts, and
 * schedules local notifications. init starts the chain: it asks for registration, the token comes
 * back as an event, and notificationListener hands it to the Palvessa and Parse registrations. The
 * register methods build their own request and leave the sending to send, which puts the service's
 * address in front of the path and logs the status of the reply.
 */
#include "managers/services/NotificationManager.h"

#include "managers/Events.h"
#include "managers/Session.h"
#include "managers/Settings.h"
#include "platform/data/Encoding.h"

#include <fmt/format.h>

namespace vorbela {
namespace {

constexpr auto TOAST_TIME = 5000ms;

constexpr std::string_view PARSE_CHANNEL = "FEN-kbmla";
constexpr int PUSHWOOSH_UTC_OFFSET_SECONDS = 3600;
constexpr int PUSHWOOSH_IOS = 1;
constexpr int PUSHWOOSH_ANDROID = 3;

} // namespace

void NotificationManager::init() {
    // Listening starts before registration is requested, so that the event carrying the token
    // finds its listener.
    scope_.listen<NotificationEvent>([this](const NotificationEvent& event) { notificationListener(event); });
    links_.notifications.registerForPush(links_.settings.push.senderId);
}

void NotificationManager::registerPalvessaDevice(const std::string& token) {
    const auto& push = links_.settings.push;
    const DeviceInfo& info = links_.device.system.info();
    // Android gets an identifier of its own: "demo" in the settings becomes "demo.android" there
    // and stays "demo" elsewhere.
    const std::string appId = links_.settings.store.appId + (links_.session.isAndroid ? ".android" : "");
    // The code is a hash over the raw values, joined in the order id, token, appId, constant,
    // while the query carries the escaped ones. Hashing escaped text or changing the order would
    // give a different code.
    std::string path = fmt::format(
        "/Ztq/ztq/main/authorization/add?uid={}&token={}&appid={}&name={}&model={}&os={}&os_ver={}&code={}",
        urlEscape(info.id), urlEscape(token), urlEscape(appId), urlEscape(info.name), urlEscape(info.model),
        urlEscape(info.platformName), urlEscape(info.platformVersion),
        md5Hex(info.id + token + appId + push.checkConstant));
    send("Palvessa", push.broadcasterUrl, {.url = std::move(path)});
}

void NotificationManager::registerParseDevice(const std::string& token) {
    const auto& push = links_.settings.push;
    const Json installation =
        Json::Object{{"deviceType", "ios"}, {"deviceToken", token}, {"channels", Json::Array{PARSE_CHANNEL}}};
    send("Parse", push.parseUrl,
         {.method = HttpMethod::Post,
          .url = "/1/installations",
          .headers = {{"X-Parse-Application-Id", push.parseAppId},
                      {"X-Parse-REST-API-Key", push.parseRestKey},
                      {"Content-Type", "application/json"}},
          .body = installation.dump()});
}

void NotificationManager::registerPushWooshDevice(const std::string& token) {
    const auto& push = links_.settings.push;
    const DeviceInfo& info = links_.device.system.info();
    // These fields end up one level down, under the "request" key of an outer object, when the
    // body is built below.
    const Json request =
        Json::Object{{"application", push.pushwooshAppCode},
                     {"push_token", token},
                     {"language", info.language},
                     {"hwid", info.id},
                     {"timezone", PUSHWOOSH_UTC_OFFSET_SECONDS},
                     {"device_type", links_.session.isAndroid ? PUSHWOOSH_ANDROID : PUSHWOOSH_IOS}};
    send("Pushwoosh", push.pushwooshUrl,
         {.method = HttpMethod::Post,
          .url = "/json/1.3/registerDevice",
          .headers = {{"Content-Type", "application/json"}, {"Accept-Language", "en-US"}},
          .body = Json(Json::Object{{"request", request}}).dump()});
}

void NotificationManager::schedule(std::chrono::minutes delay, const std::string& text) {
    // The delay is converted before it is added, because the clock's value is counted in seconds
    // here: 5 minutes add 300.
    scheduleExactDate(links_.device.clock.now() + std::chrono::seconds(delay).count(), text);
}

void NotificationManager::scheduleExactDate(Timestamp date, const std::string& text) {
    // The badge is worked out when the notification is scheduled, not when it arrives: with 2
    // showing now, it will carry 3. The text travels twice, as the alert and as "msg" in the
    // custom data.
    links_.notifications.schedule(date, {.alert = text,
                                         .badge = links_.notifications.badgeNumber() + 1,
                                         .sound = links_.settings.push.sound,
                                         .custom = Json::Object{{"msg", text}}});
}

void NotificationManager::notificationListener(const NotificationEvent& event) {
    switch (event.type) {
    case NotificationEvent::Type::RemoteRegistration:
        if (event.token) {
            registerPalvessaDevice(*event.token);
            registerParseDevice(*event.token);
        } else {
            links_.runtime.log().print("The device got no push token");
        }
        break;
    case NotificationEvent::Type::Remote:
        // The toast shows the alert text alone. The challenge list is fetched again for every
        // remote push, whatever it says.
        links_.runtime.events().raise(ToastRequest{event.alert, TOAST_TIME});
        links_.refreshChallenges();
        break;
    case NotificationEvent::Type::Local: links_.runtime.log().print("A local notification arrived"); break;
    }
}

void NotificationManager::send(std::string_view service, const std::string& baseUrl, HttpRequest request) {
    if (baseUrl.empty()) {
        return;
    }
    // The request was taken by value, so its path can be completed in place without touching the
    // caller's copy.
    request.url.insert(0, baseUrl);
    // The callback keeps `service` as a view and runs after this method has returned, so the name
    // must outlive the request. The callers pass string literals, which do; a view of a temporary
    // string would dangle.
    links_.device.network.send(std::move(request), scope_.bind([this, service](const HttpResponse& response) {
        // Only the status: a reply may repeat the token.
        links_.runtime.log().print(fmt::format("{} push registration: status {}", service, response.status));
    }));
}

} // namespace vorbela
