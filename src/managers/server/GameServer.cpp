/*
 * Turns an endpoint and a form into one POST, and the HTTP response into a ServerReply. The route
 * gives the path and the fields to sign, their values are hashed with the signing key, and the
 * answer is sorted into network error, refusal or body. The settings are held by reference and
 * must outlive this object.
 */
#include "managers/server/GameServer.h"

#include "platform/data/Encoding.h"

#include <fmt/core.h>

namespace vorbela {
namespace {

struct Route {
    std::string_view name;
    /// In the order in which their values enter the checksum. With none, there is no checksum.
    std::vector<std::string_view> signedFields;
};

Route routeOf(Endpoint endpoint) {
    switch (endpoint) {
    case Endpoint::GetConfig: return {"getconfig", {"deviceid"}};
    case Endpoint::Login: return {"login", {"username", "password", "deviceid"}};
    case Endpoint::LoginPT: return {"loginpt", {"permanenttoken", "deviceid"}};
    case Endpoint::GetSfide: return {"getSfide", {}};
    case Endpoint::UpdateDiamonds: return {"updateDiamonds", {"deviceid", "previousvalue", "newvalue"}};
    case Endpoint::CreateSfida: return {"createSfida", {"userid"}};
    case Endpoint::AcceptFBSfida: return {"acceptFBSfida", {"userid"}};
    case Endpoint::EndScalata: break;
    }
    // EndScalata leaves the switch to end here, so that each path returns. A new endpoint needs
    // its own case, or it would be sent as endScalata.
    return {"endScalata", {"userid", "sfidaid", "score", "secondsleft", "questionids"}};
}

std::string checksum(const Route& route, const Form& form, std::string_view secret) {
    std::string text;
    for (const std::string_view field : route.signedFields) {
        // Values enter as the body carries them, with nothing in between: deviceid ab,
        // previousvalue 5 and newvalue 7 give ab57 before the secret. A field missing from the
        // form adds nothing.
        text += form.valueOf(field);
    }
    return sha1Hex(text.append(secret));
}

ServerReply interpret(const HttpResponse& response) {
    if (response.isError) {
        return {.networkError = true, .errMessage = NETWORK_ERROR_MESSAGE};
    }
    // An answer that does not parse becomes null, which has no errcode, so it leaves with both
    // flags false and the default message.
    Json body = Json::parse(response.body).value_or(Json());
    if (body.has("errcode")) {
        return {.refused = true, .errMessage = body["errMessage"].text().value_or(UNAVAILABLE_MESSAGE)};
    }
    return {.body = std::move(body)};
}

} // namespace

GameServer::GameServer(Runtime& runtime, const Device& device, const Settings& settings)
    : device_(device), settings_(settings.server), scope_(runtime) {}

void GameServer::post(Endpoint endpoint, Form form, Callback<const ServerReply&> onReply) {
    const Route route = routeOf(endpoint);
    if (!route.signedFields.empty()) {
        form.add("checksum", checksum(route, form, settings_.signingKey));
    }
    device_.network.send({.method = HttpMethod::Post,
                          .url = fmt::format("{}/VROServer-war/{}", settings_.url, route.name),
                          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                          .body = form.body()},
                         scope_.bind([onReply = std::move(onReply)](const HttpResponse& response) {
                             onReply(interpret(response));
                         }));
}

} // namespace vorbela
