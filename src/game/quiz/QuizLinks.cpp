#include "game/quiz/QuizLinks.h"

#include "managers/Events.h"
#include "managers/player/PersistentDataManager.h"

namespace vorbela {

bool QuizLinks::canSpend(int coins) const {
    return data.getCoins() >= coins;
}

bool QuizLinks::spend(int coins) const {
    if (!canSpend(coins)) {
        return false;
    }
    data.decreaseCoins(coins);
    return true;
}

void QuizLinks::toast(std::string text) const {
    runtime.events().raise(ToastRequest{.text = std::move(text)});
}

} // namespace vorbela
