#include "managers/objectives/DiamondRequest.h"

#include "managers/Session.h"
#include "managers/server/GameServer.h"

namespace vorbela {

void DiamondRequest::owe(int amount) {
    pendingDiamonds_ = amount;
    files_.saveOwedDiamonds(OwedDiamonds{session_.user ? session_.user->diamonds : 0, amount});
}

void DiamondRequest::send() {
    if (!session_.user) {
        return;
    }
    const UserRecord& user = *session_.user;
    Form form;
    form.add("deviceid", server_.deviceId())
        .add("previousvalue", user.diamonds)
        .add("newvalue", std::int64_t{user.diamonds} + pendingDiamonds_);
    if (user.palvessaUser) {
        form.add("palvessauser", *user.palvessaUser);
    }
    if (user.fbId) {
        form.add("fbid", *user.fbId);
    }
    server_.post(Endpoint::UpdateDiamonds, std::move(form),
                 scope_.bind([this](const ServerReply& reply) { onUpdateDiamondsResponse(reply); }));
}

void DiamondRequest::resume() {
    const auto owed = files_.loadOwedDiamonds();
    if (!owed || !session_.user) {
        return;
    }
    if (session_.user->diamonds == owed->previous) {
        pendingDiamonds_ = owed->amount;
        send();
    } else {
        owe(0);
    }
}

void DiamondRequest::onUpdateDiamondsResponse(const ServerReply& reply) {
    if (auto user = readUser(reply.body)) {
        session_.user = std::move(user);
        owe(0);
    } else if (!reply.networkError) {
        offerRetry(reply.errMessage);
    } else if (pendingDiamonds_ > 0) {
        offerRetry("Si è verificato un errore di rete nell'attribuirti i diamanti.");
    }
}

void DiamondRequest::offerRetry(const std::string& reason) {
    dialogs_.show({"Errore", reason + "\nControlla la tua connessione e riprova.", {"Riprova", "Annulla"}},
                  scope_.bind([this](int button) {
                      if (button == 0) {
                          owe(pendingDiamonds_);
                          send();
                      } else {
                          owe(0);
                      }
                  }));
}

} // namespace vorbela
