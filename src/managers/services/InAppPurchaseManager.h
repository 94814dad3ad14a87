#pragma once

#include "platform/device/Device.h"
#include "platform/runtime/Owner.h"
#include "platform/services/Store.h"

namespace vorbela {

class LanguageManager;
class PersistentDataManager;
class Usage;
struct Settings;

struct CoinPack {
    std::string productId;
    int coins = 0;
    /// Shown where the store's own prices cannot be loaded.
    std::string androidPrice;
};

/// Sells the four coin packs through the platform's store, and credits what was bought.
class InAppPurchaseManager {
public:
    struct Links {
        Runtime& runtime;
        Device device;
        Store& store;
        const Settings& settings;
        PersistentDataManager& data;
        const LanguageManager& language;
        Usage& usage;
    };

    /// Gets the product's identifier, and whether it was bought; its coins are stored by then.
    using PurchaseCallback = Callback<const std::string&, bool>;

    explicit InAppPurchaseManager(const Links& links);

    /// Hears the end of every transaction, until it is replaced or its owner ends.
    PurchaseCallback purchasedCallback;
    /// Hears the same after it, and a restored transaction once more before it.
    PurchaseCallback purchasedMenuCallback;

    void init();

    const std::vector<CoinPack>& listOfProducts() const { return packs_; }
    /// Absent for a product that cannot be sold, or while the store has not answered.
    std::optional<StoreProduct> getProductDetails(std::string_view productId) const;
    const std::vector<std::string>& invalidProducts() const { return catalog_.invalidProducts; }

    /// False when the store makes no purchases: the player has been told, and no callback follows.
    [[nodiscard]] bool buyProduct(const std::string& productId);
    void restoreProducts();

private:
    void transactionCallback(const StoreTransaction& transaction);
    /// False when the coins could not be stored.
    bool credit(const StoreTransaction& transaction);
    void announce(const StoreTransaction& transaction);
    void endPurchaseProduct(const std::string& productId, bool success);

    Links links_;
    Scope scope_;
    std::vector<CoinPack> packs_;
    StoreCatalog catalog_;
};

} // namespace vorbela
