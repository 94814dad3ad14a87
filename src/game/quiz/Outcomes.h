#pragma once

#include "managers/SceneIds.h"

namespace vorbela {

struct ChallengeScore;
struct ChallengeVerdict;

/// The messages with which a match ends. Each leads back to its hub.
namespace outcomes {

AlertParams soloMatchLost();
AlertParams soloClimbWon(const ChallengeScore& score, int coins);
AlertParams soloClimbLost(const ChallengeScore& score);
/// The question store could not supply the match.
AlertParams noQuestions();
AlertParams challenge(const ChallengeVerdict& verdict);

} // namespace outcomes
} // namespace vorbela
