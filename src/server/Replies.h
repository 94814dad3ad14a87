#pragma once

#include "platform/data/Json.h"
#include "server/Calendar.h"
#include "server/Challenge.h"
#include "server/Players.h"

/// The records that go to a game, in the words of the protocol.
namespace vorbela::server::replies {

Json refusal(const Failure& failure);

/// With the logins and the token: for that player's eyes only.
Json ownPlayer(const Player& player);

Json configuration(const Player& player, const Calendar& calendar, int dbVersion, std::string_view dbUrl);

/// Anyone can ask for these, so of each player it holds only the id and the name.
Json challenge(const Challenge& challenge, const Players& players, Timestamp now);

/// The answer to a reported climb. The game takes its own player record from it, so that one is whole.
Json verdict(const Challenge& challenge, PlayerId reader, const Players& players, Timestamp now);

} // namespace vorbela::server::replies
