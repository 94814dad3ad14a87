/*
 * Keeps a debt of diamonds both in memory and in a file, and settles it against the player record.
 * A debt is saved with the balance of that moment: while the record still shows that balance the
 * diamonds count as not arrived, and any other balance counts as arrival. `send` asks for the
 * amount in memory, so it has to be set first.
 */
#include "managers/objectives/DiamondRequest.h"

#include "managers/Session.h"
#include "managers/server/GameServer.h"

namespace vorbela {

void DiamondRequest::owe(int amount) {
    pendingDiamonds_ = amount;
    // An amount of 0 still saves the receipt, by which `oweFor` recognises a prize that it has
    // seen before.
    files_.saveOwedDiamonds(OwedDiamonds{session_.user ? session_.user->diamonds : 0, amount, receipt_});
}

bool DiamondRequest::oweFor(const std::string& receipt, int amount) {
    const auto owed = files_.loadOwedDiamonds();
    receipt_ = receipt;
    if (!owed || owed->receipt != receipt) {
        owe(amount);
        return true;
    }
    // Unless the player record shows that they have arrived.
    if (owed->amount > 0 && (!session_.user || session_.user->diamonds == owed->previous)) {
        pendingDiamonds_ = owed->amount;
    } else {
        owe(0);
    }
    return false;
}

void DiamondRequest::send() {
    if (!session_.user) {
        return;
    }
    const UserRecord& user = *session_.user;
    Form form;
    // With 20 diamonds and 5 owed, the server is sent 20 and 25. The sum is taken in 64 bits, so
    // it cannot overflow an int.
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
    if (!owed || owed->amount == 0 || !session_.user) {
        return;
    }
    receipt_ = owed->receipt;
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
                          // Saves the debt again, so that the balance on file matches the one that
                          // `send` is about to report.
                          owe(pendingDiamonds_);
                          send();
                      } else {
                          owe(0);
                      }
                  }));
}

} // namespace vorbela
