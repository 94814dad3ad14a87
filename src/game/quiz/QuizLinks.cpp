/*
 * Checks the player's coins before a purchase and explains a refusal with a toast.
 */
#include "game/quiz/QuizLinks.h"

#include "managers/Events.h"
#include "managers/player/PersistentDataManager.h"

namespace vorbela {

bool QuizLinks::canSpend(int coins, std::string_view tooFewCoins) const {
    const auto balance = data.readCoins();
    // An empty balance means that the save could not be read; it is tested first so that it is not
    // dereferenced. A balance equal to the price is enough.
    if (!balance || *balance < coins) {
        toast(std::string(balance ? tooFewCoins : UNREADABLE_SAVE_TEXT));
        return false;
    }
    return true;
}

bool QuizLinks::spend(int coins, std::string_view tooFewCoins) const {
    if (!canSpend(coins, tooFewCoins)) {
        return false;
    }
    data.decreaseCoins(coins);
    return true;
}

void QuizLinks::toast(std::string text) const {
    runtime.events().raise(ToastRequest{.text = std::move(text)});
}

} // namespace vorbela
