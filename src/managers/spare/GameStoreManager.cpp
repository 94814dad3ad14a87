/*
 * Takes the coins before it delivers the energy, and pays them back when the delivery reports
 * false.
 */
#include "managers/spare/GameStoreManager.h"

namespace vorbela {

bool GameStoreManager::buy(int cost, bool (TimeManager::*deliver)()) {
    if (data_.getCoins() < cost || !data_.decreaseCoins(cost)) {
        return false;
    }
    const bool delivered = (time_.*deliver)();
    if (!delivered) {
        data_.increaseCoins(cost);
    }
    return delivered;
}

} // namespace vorbela
