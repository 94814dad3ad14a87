#pragma once

#include "platform/core/Callback.h"

#include <optional>
#include <string>
#include <vector>

namespace vorbela {

struct StoreProduct {
    std::string productIdentifier;
    /// With its currency, as the player's store writes it.
    std::string localizedPrice;
    std::optional<std::string> title;
};

struct StoreCatalog {
    std::vector<StoreProduct> products;
    /// The identifiers that the store does not know.
    std::vector<std::string> invalidProducts;
};

struct StoreTransaction {
    enum class State { Purchased, Restored, Cancelled, Failed, Other };

    State state = State::Other;
    std::string productIdentifier;
    /// No two purchases have the same.
    std::string identifier;
    /// With `Failed`.
    std::string errorType;
};

/// The platform's shop for consumable products. Every answer comes later, from the event loop.
class Store {
public:
    virtual ~Store() = default;

    /// Also reports again each purchase that an earlier run left unfinished.
    virtual void init(Callback<const StoreTransaction&> onTransaction) = 0;

    virtual bool canLoadProducts() const = 0;
    virtual bool canMakePurchases() const = 0;

    virtual void loadProducts(const std::vector<std::string>& identifiers,
                              Callback<const StoreCatalog&> onLoaded) = 0;
    virtual void purchase(const std::string& productIdentifier) = 0;
    /// Tells the store that the player has what was paid for.
    virtual void finishTransaction(const StoreTransaction& transaction) = 0;
    virtual void restore() = 0;
};

} // namespace vorbela
