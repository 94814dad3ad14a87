#pragma once

#include "managers/objectives/ObjectiveFiles.h"
#include "platform/device/Dialogs.h"
#include "platform/runtime/Owner.h"

#include <string>

namespace vorbela {

class GameServer;
struct ServerReply;
struct Session;

/// Asks the game server for the diamonds of a prize, and remembers them until it has given them or the player
/// has given up.
class DiamondRequest {
public:
    DiamondRequest(Runtime& runtime, Dialogs& dialogs, Session& session, GameServer& server,
                   const ObjectiveFiles& files)
        : dialogs_(dialogs), session_(session), server_(server), files_(files), scope_(runtime) {}

    /// Saves the amount, in the place of any earlier one, without sending anything yet.
    void owe(int amount);
    /// Owes the diamonds of a prize once, however often it is paid: a prize whose diamonds were owed before
    /// takes up what is left of them. True when they are owed now for the first time.
    bool oweFor(const std::string& receipt, int amount);
    /// What is left to ask for.
    int pending() const { return pendingDiamonds_; }
    /// Also for an amount of 0.
    void send();
    /// Sends what an earlier run was owed, unless the player record shows that it has arrived.
    void resume();

private:
    void onUpdateDiamondsResponse(const ServerReply& reply);
    void offerRetry(const std::string& reason);

    Dialogs& dialogs_;
    Session& session_;
    GameServer& server_;
    const ObjectiveFiles& files_;
    int pendingDiamonds_ = 0;
    /// Of the prize that owes them.
    std::string receipt_;
    Scope scope_;
};

} // namespace vorbela
