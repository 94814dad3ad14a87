/*
 * Simulates a shop: it quotes prices, asks the player to confirm a purchase and keeps the sales in
 * a small JSON ledger. A confirmed purchase enters the ledger before it is reported as bought, and
 * stays there until finishTransaction removes it; the next init reports again whatever is left.
 * init must come before purchase, since it sets the callback that gets the outcome.
 */
#include "host/standins/StandInStore.h"

#include "host/standins/Confirmation.h"

#include <fmt/format.h>

#include <algorithm>

namespace vorbela::host {
namespace {

using State = StoreTransaction::State;

constexpr const char* LEDGER_FILE = "standin-store.json";
constexpr std::size_t PRICE_STEP_CENTS = 90;

// Tiers start at 1: tier 1 gives 89 cents, so 0,89 €, and tier 2 gives 179, so 1,79 €. Tier 0
// would wrap round, since the type is unsigned.
std::string priceOfTier(std::size_t tier) {
    const std::size_t cents = tier * PRICE_STEP_CENTS - 1;
    return fmt::format("{},{:02} €", cents / 100, cents % 100);
}

} // namespace

void StandInStore::init(Callback<const StoreTransaction&> onTransaction) {
    onTransaction_ = std::move(onTransaction);
    const std::string saved = device_.sandbox.read({LEDGER_FILE, Folder::Documents}).value_or("");
    // A ledger that is absent or does not parse becomes a default Json, from which the count falls
    // back to 0.
    const Json ledger = Json::parse(saved).value_or(Json());
    sales_ = ledger["sales"].smallInteger().value_or(0);
    unfinished_ = ledger["unfinished"].members();
    for (const auto& [identifier, product] : unfinished_) {
        const StoreTransaction transaction{State::Purchased, product.text().value_or(""), identifier};
        scope_.after(0ms, [this, transaction] { onTransaction_(transaction); });
    }
}

void StandInStore::loadProducts(const std::vector<std::string>& identifiers,
                                Callback<const StoreCatalog&> onLoaded) {
    StoreCatalog catalog;
    for (const std::string& identifier : identifiers) {
        // The price follows the place in the request, not the product: the third one gets tier 3,
        // 2,69 €.
        const std::string price = priceOfTier(catalog.products.size() + 1);
        quoted_.insert_or_assign(identifier, price);
        catalog.products.push_back({identifier, price});
    }
    scope_.after(0ms, [catalog, onLoaded = std::move(onLoaded)] { onLoaded(catalog); });
}

void StandInStore::purchase(const std::string& productIdentifier) {
    // Like a store's own sheet, it says what is bought and for how much: the price that the store quoted,
    // or else the one that the game shows.
    const StoreProduct* product = listed(productIdentifier);
    const auto quote = quoted_.find(productIdentifier);
    // Stays empty for a product that is neither quoted nor listed, and the text then leaves out
    // the price line.
    const std::string price = quote != quoted_.end() ? quote->second : product ? product->localizedPrice : "";
    const std::string name = product ? product->title.value_or(productIdentifier) : productIdentifier;
    const std::string what = price.empty() ? name : fmt::format("{}\nPrezzo: {}", name, price);
    confirm(device_.dialogs, scope_,
            {.title = "Negozio simulato",
             .text = what + "\n\nQuesto acquisto è una simulazione: non ti verrà addebitato alcun importo.",
             .accept = "Acquista"},
            [this, productIdentifier](bool accepted) {
                onTransaction_(accepted ? charge(productIdentifier)
                                        : StoreTransaction{State::Cancelled, productIdentifier});
            });
}

// The pointer leads into listing_, so it must not outlive the next list(). purchase uses it only
// to build the text and gives its callback the identifier instead.
const StoreProduct* StandInStore::listed(const std::string& identifier) const {
    const auto found = std::ranges::find(listing_, identifier, &StoreProduct::productIdentifier);
    return found != listing_.end() ? &*found : nullptr;
}

void StandInStore::finishTransaction(const StoreTransaction& transaction) {
    const auto isIt = [&](const auto& entry) { return entry.first == transaction.identifier; };
    // An identifier that is not in the ledger erases nothing, and then the file is not written
    // again.
    if (std::erase_if(unfinished_, isIt) > 0 && !save()) {
        scope_.runtime().log().warn(fmt::format("Cannot write {}", LEDGER_FILE));
    }
}

// The ledger keeps sales_ too, so the numbering goes on from one run to the next. A sale that
// fails still uses up its number.
StoreTransaction StandInStore::charge(const std::string& productIdentifier) {
    // Not drawn at random: two runs with one seed would draw the same.
    const std::string identifier = fmt::format("{}-{}", device_.clock.now(), ++sales_);
    unfinished_.emplace_back(identifier, productIdentifier);
    if (!save()) {
        // The entry just added is the last one. Left in, it would go out with the next successful
        // save, and a later init would report a failed purchase as bought.
        unfinished_.pop_back();
        return {State::Failed, productIdentifier, identifier, "storageUnavailable"};
    }
    return {State::Purchased, productIdentifier, identifier};
}

bool StandInStore::save() const {
    const Json ledger = Json::Object{{"sales", sales_}, {"unfinished", unfinished_}};
    return device_.sandbox.write({LEDGER_FILE, Folder::Documents}, ledger.dump());
}

} // namespace vorbela::host
