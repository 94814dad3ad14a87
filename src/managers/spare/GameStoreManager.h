#pragma once

#include "managers/player/PersistentDataManager.h"
#include "managers/player/TimeManager.h"

namespace vorbela {

/// Sells energy for coins, however much of it the player has already.
class GameStoreManager {
public:
    static constexpr int FULL_ENERGY_COST = 100;
    static constexpr int SINGLEGAME_ENERGY_COST = 5;

    GameStoreManager(PersistentDataManager& data, TimeManager& time) : data_(data), time_(time) {}

    /// False, with nothing changed, when the coins do not suffice or the purchase cannot be stored.
    bool buyFullEnergy() { return buy(FULL_ENERGY_COST, &TimeManager::maximizeEnergy); }
    bool buySingleGameEnergy() { return buy(SINGLEGAME_ENERGY_COST, &TimeManager::addEnergyForALevel); }

private:
    bool buy(int cost, bool (TimeManager::*deliver)());

    PersistentDataManager& data_;
    TimeManager& time_;
};

} // namespace vorbela
