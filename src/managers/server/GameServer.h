#pragma once

#include "managers/Settings.h"
#include "managers/server/Form.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/runtime/Owner.h"

namespace vorbela {

enum class Endpoint {
    GetConfig,
    Login,
    LoginPT,
    GetSfide,
    UpdateDiamonds,
    CreateSfida,
    AcceptFBSfida,
    EndScalata,
};

/// What the player is told when the server's answer makes no sense, and when there is none.
inline constexpr const char* UNAVAILABLE_MESSAGE = "Il gioco è al momento indisponibile.\nRiprova più tardi";
inline constexpr const char* NETWORK_ERROR_MESSAGE =
    "Si è verificato un errore di rete.\nControlla la tua connessione e riprova.";

/// How a request ended. Hand `body` to a reader of Records.h; if that gives nothing, the request has failed.
struct ServerReply {
    /// The server could not be reached.
    bool networkError = false;
    /// The server has answered with an error code.
    bool refused = false;
    /// Null after a network error, a refusal or an answer that is not JSON.
    Json body;
    /// For the player, should the request have failed: the server's own words when it gave any.
    std::string errMessage = UNAVAILABLE_MESSAGE;
};

/// Sends signed requests to the game server.
///
///     server.post(Endpoint::GetSfide, Form().add("userid", user.id),
///                 scope_.bind([this](const ServerReply& reply) { show(readChallenges(reply.body)); }));
class GameServer {
public:
    GameServer(Runtime& runtime, const Device& device, const Settings& settings);

    /// The value of the field "deviceid".
    const std::string& deviceId() const { return device_.system.info().id; }

    /// Adds the checksum over the fields that the endpoint signs. The answer always comes later.
    void post(Endpoint endpoint, Form form, Callback<const ServerReply&> onReply);

private:
    Device device_;
    const Settings::Server& settings_;
    Scope scope_;
};

} // namespace vorbela
