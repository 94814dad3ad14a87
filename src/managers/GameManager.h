#pragma once

/// The game's economy: what a life is worth, how fast it comes back, and what everything costs or pays.
namespace vorbela::GameManager {

/// Energy is counted in points. This many make one life.
inline constexpr int ENERGY_UNIT = 100;
inline constexpr int ENERGY_MIN = 0;
inline constexpr int ENERGY_MAX = 5 * ENERGY_UNIT;
inline constexpr int ENERGY_INITIAL = ENERGY_MAX;
/// What one step of regeneration adds, and the seconds that it takes.
inline constexpr int ENERGY_INCREASE_QTY = ENERGY_UNIT;
inline constexpr int ENERGY_INCREASE_INTERVAL = 1800;
/// The coins that a full refill costs.
inline constexpr int ENERGY_RECHARGE_COST = 50;

inline constexpr int COINS_ON_CHALLENGEWON = 200;
inline constexpr int COINS_HELP_CHANGE_QUESTION = 100;
inline constexpr int COINS_HELP_5MORE_SECONDS = 150;
inline constexpr int COINS_HELP_ANSWER_FOR_ME = 250;
inline constexpr int COINS_HELP_REFREEZE = 250;
inline constexpr int COINS_HELP_ADDITIONALTIME = 200;

inline constexpr int MONEY_FOR_PALVESSA_LOGIN = 100;
inline constexpr int MONEY_FOR_FACEBOOK_LOGIN = 50;
inline constexpr int COINS_ON_VIDEOSPONSOR = 50;

} // namespace vorbela::GameManager
