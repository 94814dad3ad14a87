#pragma once

#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/runtime/Owner.h"
#include "platform/services/Store.h"

#include <map>

namespace vorbela::host {

/// A store that sells anything for nothing. Like a real one, it remembers a purchase until it is finished.
class StandInStore final : public Store {
public:
    StandInStore(Runtime& runtime, const Device& device) : scope_(runtime), device_(device) {}

    /// As a phone's restrictions can, false turns every purchase down.
    bool purchasesAllowed = true;

    /// What the store sells, each with the title and the price that the game shows for it. Where the game
    /// loads the products, the store quotes prices of its own choosing instead.
    void list(std::vector<StoreProduct> products) { listing_ = std::move(products); }

    void init(Callback<const StoreTransaction&> onTransaction) override;
    bool canLoadProducts() const override { return device_.system.info().platformName != "Android"; }
    bool canMakePurchases() const override { return purchasesAllowed; }
    void loadProducts(const std::vector<std::string>& identifiers,
                      Callback<const StoreCatalog&> onLoaded) override;
    void purchase(const std::string& productIdentifier) override;
    void finishTransaction(const StoreTransaction& transaction) override;
    /// Consumable products are never restored.
    void restore() override {}

private:
    const StoreProduct* listed(const std::string& identifier) const;
    /// Keeps the purchase for the next run, or fails it.
    StoreTransaction charge(const std::string& productIdentifier);
    bool save() const;

    Scope scope_;
    Device device_;
    std::vector<StoreProduct> listing_;
    /// The price of each product loaded, by its identifier.
    std::map<std::string, std::string> quoted_;
    Callback<const StoreTransaction&> onTransaction_;
    std::int64_t sales_ = 0;
    /// The product of each transaction, by the transaction's identifier.
    Json::Object unfinished_;
};

} // namespace vorbela::host
