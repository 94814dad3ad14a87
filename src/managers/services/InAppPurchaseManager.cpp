/*
 * Offers coin packs, starts purchases and turns the store's transaction reports into stored coins
 * and callbacks. init connects transactionCallback to the store and fills the catalogue, from the
 * store itself or from the packs' fixed prices. buyProduct merely starts a purchase; its outcome
 * comes back through transactionCallback, which credits, reports, calls the two callbacks and then
 * finishes the transaction. A purchase whose coins could not be stored skips the usage report and
 * the finishing.
 */
#include "managers/services/InAppPurchaseManager.h"

#include "managers/LanguageManager.h"
#include "managers/Settings.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/services/Usage.h"

#include <algorithm>

namespace vorbela {
namespace {

using State = StoreTransaction::State;

// The identifier built here serves to load the product and later to find its coins: with the appId
// "demo", a purchase of "demo.tier2" is worth 1100 coins.
std::vector<CoinPack> coinPacks(const std::string& appId) {
    return {{appId + ".tier1", 420, "0,90 €"},
            {appId + ".tier2", 1100, "1,79 €"},
            {appId + ".tier3", 1630, "2,69 €"},
            {appId + ".tier4", 3150, "3,59 €"}};
}

} // namespace

InAppPurchaseManager::InAppPurchaseManager(const Links& links)
    : links_(links), scope_(links.runtime), packs_(coinPacks(links.settings.store.appId)) {}

void InAppPurchaseManager::init() {
    Store& store = links_.store;
    store.init(
        scope_.bind([this](const StoreTransaction& transaction) { transactionCallback(transaction); }));

    if (!store.canLoadProducts()) {
        // Filled from the packs, the catalogue lets getProductDetails answer as soon as init
        // returns.
        for (const CoinPack& pack : packs_) {
            catalog_.products.push_back({pack.productId, pack.androidPrice});
        }
        return;
    }
    std::vector<std::string> identifiers;
    std::ranges::transform(packs_, std::back_inserter(identifiers), &CoinPack::productId);
    // Until the answer arrives the catalogue is empty; the answer then replaces it whole, together
    // with the list of invalid products.
    store.loadProducts(identifiers, scope_.bind([this](const StoreCatalog& catalog) { catalog_ = catalog; }));
}

std::optional<StoreProduct> InAppPurchaseManager::getProductDetails(std::string_view productId) const {
    const auto found = std::ranges::find(catalog_.products, productId, &StoreProduct::productIdentifier);
    return found != catalog_.products.end() ? std::optional(*found) : std::nullopt;
}

bool InAppPurchaseManager::buyProduct(const std::string& productId) {
    if (!links_.store.canMakePurchases()) {
        const LanguageManager& language = links_.language;
        links_.device.dialogs.tell({.title = language.text("PURCHASE_KO"), .buttons = {language.text("OK")}});
        return false;
    }
    // Logged as a request, before the outcome is known; announce reports the outcome under a name
    // of its own.
    links_.usage.report("coinsPurchaseRequest", "productId", productId);
    links_.store.purchase(productId);
    return true;
}

void InAppPurchaseManager::restoreProducts() {
    links_.store.restore();
}

void InAppPurchaseManager::transactionCallback(const StoreTransaction& transaction) {
    const std::string& productId = transaction.productIdentifier;
    const bool purchased = transaction.state == State::Purchased;
    if (purchased && !credit(transaction)) {
        // Left unfinished, so the store reports it again at the next start.
        links_.device.dialogs.tell(
            {"Errore",
             "Non è stato possibile salvare le monete acquistate.\nLe riceverai al prossimo avvio del gioco.",
             {"OK"}});
        endPurchaseProduct(productId, false);
        return;
    }
    announce(transaction);
    endPurchaseProduct(productId, purchased);
    // Finishing comes last, after the coins are stored and the callbacks have run: a run that ends
    // earlier leaves the transaction open, to be reported again.
    links_.store.finishTransaction(transaction);
}

bool InAppPurchaseManager::credit(const StoreTransaction& transaction) {
    // A product outside packs_ counts as credited with no coins, so its transaction is finished
    // instead of being kept open. For a known product, any payment result but Failed will do.
    const auto pack = std::ranges::find(packs_, transaction.productIdentifier, &CoinPack::productId);
    // Once only, because a run may end between storing the coins and finishing the transaction.
    return pack == packs_.end() ||
           links_.data.payOnce("purchase " + transaction.identifier, pack->coins) != Payment::Failed;
}

void InAppPurchaseManager::announce(const StoreTransaction& transaction) {
    const std::string& productId = transaction.productIdentifier;
    switch (transaction.state) {
    case State::Purchased:
        links_.usage.report("coinsPurchased", {{"productId", productId},
                                               {"transactionIdentifier", transaction.identifier},
                                               {"deviceID", links_.device.system.info().id}});
        break;
    // credit is not run for a restored transaction, so the menu hears false here and once more
    // from endPurchaseProduct.
    case State::Restored: purchasedMenuCallback(productId, false); break;
    case State::Cancelled: links_.usage.report("coinsCancelled", "productId", productId); break;
    case State::Failed: links_.usage.report("coinsFailed", "errorType", transaction.errorType); break;
    case State::Other: break;
    }
}

void InAppPurchaseManager::endPurchaseProduct(const std::string& productId, bool success) {
    purchasedCallback(productId, success);
    purchasedMenuCallback(productId, success);
}

} // namespace vorbela
