/*
 * Offers to refill the lives for coins and settles the request when the player confirms. The
 * checks run in a fixed order: unreadable save, energy already full, too few coins, and last the
 * refill itself. Only a successful refill closes the popup from here; too few coins lead to a
 * question that can open the coin store.
 */
#include "screens/stores/EnergyStoreScene.h"

#include "managers/GameManager.h"
#include "managers/LanguageManager.h"
#include "managers/SceneIds.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/services/Usage.h"
#include "ui/Navigation.h"

namespace vorbela {

void EnergyStoreScene::build() {
    // Opened for lack of lives, the popup gets one more line of text and 16 more points of height
    // to hold it.
    const bool noMoreLives = params(scenes::ENERGY_STORE).noMoreLives;
    const char* notice = noMoreLives ? "Non hai energia per giocare.\n" : "";
    addPopup(100,
             {.title = "Ricarica energia",
              .text = fmt::format("{}Ricarica subito la tua energia portandola di nuovo a 5 per {} monete.",
                                  notice, GameManager::ENERGY_RECHARGE_COST),
              .height = noMoreLives ? 86.F : 70.F,
              .onClose = closeAction(),
              .onConfirm = [this] { onBuyEnergy(); },
              .onCancel = closeAction()});
}

void EnergyStoreScene::entered() {
    PopupScene::entered();
    context_.usage.report("energyOpen");
}

void EnergyStoreScene::onBuyEnergy() {
    PersistentDataManager& data = context_.data;
    Dialogs& dialogs = context_.device.dialogs;
    const auto energy = data.readEnergy();
    // Coins are read only if the energy could be, so one empty result stands for either failure,
    // and the energy can be dereferenced in the branches below.
    const auto coins = energy ? data.readCoins() : std::nullopt;
    if (!coins) {
        dialogs.tell({"Errore", UNREADABLE_SAVE_TEXT, {"OK"}});
    } else if (*energy == GameManager::ENERGY_MAX) {
        // Full energy is tested before the price, so a player who needs no refill is not sent to
        // buy coins.
        dialogs.tell({"Energia al massimo",
                      "Non puoi ricare l'energia adesso. Riprova quando ne avrai di meno.",
                      {"OK"}});
        context_.usage.report("energyMax");
    } else if (*coins < GameManager::ENERGY_RECHARGE_COST) {
        offerCoinStore();
    } else if (data.refillEnergy()) {
        // Reached only when the refill reports success; a false result leads to the message about
        // saving below.
        close();
        context_.usage.report("energyPurchased");
    } else {
        dialogs.tell({"Errore", "Non è stato possibile salvare la ricarica.", {"OK"}});
    }
}

void EnergyStoreScene::offerCoinStore() {
    const LanguageManager& language = context_.language;
    const Alert offer{.title = language.text("NOT_ENOUGH_COINS_TITLE"),
                      .text = language.text("NOT_ENOUGH_COINS_MESSAGE"),
                      .buttons = {language.text("OK"), language.text("CANCEL")}};
    context_.device.dialogs.show(offer, visit_.bind([this](int button) {
        // Button 0 is the first in the list above, the one labelled OK; any other answer counts as
        // a refusal.
        if (button == 0) {
            context_.usage.report("energyOpenCoinsStore");
            context_.navigation.coinsAction();
        } else {
            context_.usage.report("energyCancel");
        }
    }));
}

} // namespace vorbela
