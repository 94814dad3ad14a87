#include "host/standins/StandInStore.h"

#include "host/standins/Confirmation.h"

#include <fmt/format.h>

namespace vorbela::host {
namespace {

using State = StoreTransaction::State;

constexpr const char* UNFINISHED_FILE = "standin-store.json";
constexpr std::size_t PRICE_STEP_CENTS = 90;

std::string priceOfTier(std::size_t tier) {
    const std::size_t cents = tier * PRICE_STEP_CENTS - 1;
    return fmt::format("{},{:02} €", cents / 100, cents % 100);
}

} // namespace

void StandInStore::init(Callback<const StoreTransaction&> onTransaction) {
    onTransaction_ = std::move(onTransaction);
    const std::string saved = device_.sandbox.read({UNFINISHED_FILE, Folder::Documents}).value_or("");
    unfinished_ = Json::parse(saved).value_or(Json()).members();
    for (const auto& [identifier, product] : unfinished_) {
        const StoreTransaction transaction{State::Purchased, product.text().value_or(""), identifier};
        scope_.after(0ms, [this, transaction] { onTransaction_(transaction); });
    }
}

void StandInStore::loadProducts(const std::vector<std::string>& identifiers,
                                Callback<const StoreCatalog&> onLoaded) {
    StoreCatalog catalog;
    for (const std::string& identifier : identifiers) {
        catalog.products.push_back({identifier, priceOfTier(catalog.products.size() + 1)});
    }
    scope_.after(0ms, [catalog, onLoaded = std::move(onLoaded)] { onLoaded(catalog); });
}

void StandInStore::purchase(const std::string& productIdentifier) {
    confirm(device_.dialogs, scope_,
            {.title = "Negozio simulato",
             .text = "Questo acquisto è una simulazione: non ti verrà addebitato alcun importo.",
             .accept = "Acquista"},
            [this, productIdentifier](bool accepted) {
                onTransaction_(accepted ? charge(productIdentifier)
                                        : StoreTransaction{State::Cancelled, productIdentifier});
            });
}

void StandInStore::finishTransaction(const StoreTransaction& transaction) {
    const auto isIt = [&](const auto& entry) { return entry.first == transaction.identifier; };
    if (std::erase_if(unfinished_, isIt) > 0 && !saveUnfinished()) {
        scope_.runtime().log().warn(fmt::format("Cannot write {}", UNFINISHED_FILE));
    }
}

StoreTransaction StandInStore::charge(const std::string& productIdentifier) {
    const std::string identifier = scope_.runtime().random().uuid();
    unfinished_.emplace_back(identifier, productIdentifier);
    if (!saveUnfinished()) {
        unfinished_.pop_back();
        return {State::Failed, productIdentifier, identifier, "storageUnavailable"};
    }
    return {State::Purchased, productIdentifier, identifier};
}

bool StandInStore::saveUnfinished() const {
    const FileRef file{UNFINISHED_FILE, Folder::Documents};
    return unfinished_.empty() ? device_.sandbox.remove(file)
                               : device_.sandbox.write(file, Json(unfinished_).dump());
}

} // namespace vorbela::host
