#pragma once

#include "managers/SceneIds.h"
#include "managers/quiz/Question.h"
#include "managers/server/GameServer.h"
#include "managers/server/Records.h"
#include "platform/core/Result.h"
#include "platform/runtime/Owner.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace vorbela {

class Dialogs;
class ObjectivesManager;
class PersistentDataManager;
class QuestionsManager;
struct Session;

/// The player's turn in a challenge, ready to be played.
struct ChallengeTurn {
    std::int64_t id = 0;
    /// The name of whoever has already played these questions; absent when the player goes first.
    std::optional<std::string> firstPlayerName;
    /// As the server is to be told them, which need not be the order of `questions`.
    std::vector<QuestionId> questionIds;
    Questions questions;
};

/// How far one player came.
struct ChallengeScore {
    /// 0 for a lost climb.
    int montepremi = 0;
    int maxQuestion = 0;
    int secondsLeft = 0;
};

/// What the server says of a turn, seen from the player's side.
struct ChallengeVerdict {
    ChallengeOutcome::Result result = ChallengeOutcome::Result::Wait;
    ChallengeScore own;
    ChallengeScore opponent;
    std::string opponentName;
};

/// The player's challenges: their list, the requests of one turn, and the payment of a win.
class ChallengesManager {
public:
    struct Links {
        Runtime& runtime;
        Dialogs& dialogs;
        Session& session;
        GameServer& server;
        PersistentDataManager& store;
        QuestionsManager& questions;
        ObjectivesManager& objectives;
    };
    using OnTurn = std::function<void(const Result<ChallengeTurn>&)>;
    using OnVerdict = std::function<void(const ChallengeVerdict&)>;

    explicit ChallengesManager(const Links& links);

    /// Asks the server for the list, and shows an alert if that fails. Does nothing without a player record.
    void getUpdatedChallenges();
    /// Keeps the list and raises `ChallengesEvent`.
    void setChallengesList(std::vector<ChallengeRecord> list);
    /// In the server's order; empty until the first reply.
    const std::vector<ChallengeRecord>& challengesList() const { return challengesList_; }

    bool isWinner(const ChallengeRecord& challenge) const;
    /// A friend's challenge waits for this player.
    bool isInvited(const ChallengeRecord& challenge) const;
    /// Pays each challenge of the list that the player has won and that is not yet paid, in one write.
    void payWonChallenges();

    /// Opens, joins or accepts a challenge and fetches its questions. A failure's message is the text for an
    /// "Errore" alert. Nothing happens once `owner` has ended.
    void startChallenge(const ScalataGameParams& params, Owner& owner, OnTurn onTurn);
    /// Reports a turn. A failure shows its own alert, with "Riprova" where that can help. When `onVerdict` is
    /// called the player record is replaced, the counters are advanced and a win is paid. Nothing happens
    /// once `owner` has ended; the list then pays the win.
    void endChallenge(const ChallengeTurn& turn, const ChallengeScore& score, bool completed, Owner& owner,
                      const OnVerdict& onVerdict);

private:
    void onUpdatedChallengesReceived(const ServerReply& reply);
    /// Advances the objectives' counters by the wins just paid.
    void countWins(int wins);
    Result<ChallengeTurn> prepareTurn(const ServerReply& reply);
    void postResult(const Form& form, std::int64_t id, Owner& owner, const OnVerdict& onVerdict);
    ChallengeVerdict applyOutcome(const ChallengeOutcome& outcome, std::int64_t id);

    Links links_;
    std::vector<ChallengeRecord> challengesList_;
    /// Wins of the list that the store holds as paid.
    std::unordered_set<std::int64_t> paidWins_;
    Scope scope_;
};

} // namespace vorbela
