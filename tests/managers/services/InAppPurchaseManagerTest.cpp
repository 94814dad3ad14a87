/*
 * Feeds store transactions to the purchase manager and checks the coins, callbacks, reports and
 * finished transactions that result. Coins are stored first, and only then does the callback run
 * with its result. A transaction is finished with the store once it has been dealt with, but stays
 * open when the coins could not be saved, so that it can be delivered again. The transaction
 * identifier, not the product, decides whether a purchase has been credited already.
 */
#include "managers/services/InAppPurchaseManager.h"

#include "managers/LanguageManager.h"
#include "managers/services/ServicesFixture.h"

namespace vorbela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum StoreTransaction::State;

const std::string SECOND_PACK = "example.vorbela.tier2";
const std::string THIRD_PACK = "example.vorbela.tier3";

struct InAppPurchaseManagerTest : ServicesFixture {
    InAppPurchaseManagerTest() {
        // Starting from zero makes the balances in outcomes equal to the coins credited.
        data.setCoins(0);
        // The balance is read inside the callback, so a credit made after it would show up as a
        // wrong number.
        manager.purchasedCallback = scope.bind([this](const std::string& /*productId*/, bool success) {
            outcomes.emplace_back(success, data.getCoins());
        });
    }

    LanguageManager language;
    InAppPurchaseManager manager{{runtime, device, store, settings, data, language, usage}};
    /// Whether it was bought, and the balance at that moment.
    std::vector<std::pair<bool, int>> outcomes;
};

TEST_F(InAppPurchaseManagerTest, AStoreThatLoadsNoProductsGetsTheFixedPrices) {
    // The store is left at its default of loading no products, so the built-in price list applies
    // without any answer from it.
    manager.init();
    EXPECT_EQ(manager.getProductDetails(SECOND_PACK).value().localizedPrice, "1,79 €");
}

TEST_F(InAppPurchaseManagerTest, OtherwiseOnlyWhatTheStoreAnswersIsOnSale) {
    store.loadsProducts = true;
    manager.init();
    EXPECT_EQ(store.asked.at(2), THIRD_PACK);
    // While the store's answer is awaited nothing is on sale, not even at the built-in price.
    EXPECT_FALSE(manager.getProductDetails(THIRD_PACK));

    // The answer replaces the built-in list: the third pack takes the store's price, and the
    // second, named as invalid, has no details at all.
    store.onLoaded({.products = {{THIRD_PACK, "$3"}}, .invalidProducts = {SECOND_PACK}});
    EXPECT_EQ(manager.getProductDetails(THIRD_PACK).value().localizedPrice, "$3");
    EXPECT_FALSE(manager.getProductDetails(SECOND_PACK));
}

TEST_F(InAppPurchaseManagerTest, APurchaseIsCreditedBeforeTheCallbackAndOnlyOnce) {
    manager.init();
    EXPECT_TRUE(manager.buyProduct(THIRD_PACK));
    EXPECT_THAT(store.purchases, ElementsAre(THIRD_PACK));
    store.onTransaction({Purchased, THIRD_PACK, "t1"});
    EXPECT_THAT(analytics.names, ElementsAre("coinsPurchaseRequest", "coinsPurchased"));
    EXPECT_THAT(analytics.parameters["coinsPurchased"],
                ElementsAre(Pair("productId", THIRD_PACK), Pair("transactionIdentifier", "t1"),
                            Pair("deviceID", "device-1")));

    // The repeated t1 reports success but adds nothing, t2 is a new purchase of the same pack and
    // makes 2 × 1630 = 3260, and the unknown pack reports success without coins. All four are
    // finished, since an unfinished one would remain with the store.
    store.onTransaction({Purchased, THIRD_PACK, "t1"});
    store.onTransaction({Purchased, THIRD_PACK, "t2"});
    store.onTransaction({Purchased, "no.such.pack", "t3"});
    EXPECT_THAT(outcomes,
                ElementsAre(Pair(true, 1630), Pair(true, 1630), Pair(true, 3260), Pair(true, 3260)));
    EXPECT_THAT(store.finished, ElementsAre("t1", "t1", "t2", "t3"));
}

TEST_F(InAppPurchaseManagerTest, EveryOtherEndPaysNothingAndIsFinished) {
    manager.init();
    // All four states fail with a zero balance and are finished. Only Cancelled and Failed are
    // reported to analytics, the latter with the error text; Restored and Other leave no report.
    for (const StoreTransaction::State state : {Restored, Cancelled, Failed, Other}) {
        store.onTransaction({state, THIRD_PACK, "t", "offline"});
    }
    EXPECT_EQ(outcomes, std::vector(4, std::pair(false, 0)));
    EXPECT_EQ(store.finished.size(), 4);
    EXPECT_THAT(analytics.names, ElementsAre("coinsCancelled", "coinsFailed"));
    EXPECT_THAT(analytics.parameters["coinsFailed"], ElementsAre(Pair("errorType", "offline")));
}

TEST_F(InAppPurchaseManagerTest, CoinsThatCannotBeStoredLeaveThePurchaseWithTheStore) {
    // A second connection to the same file puts a trigger on the user table, which makes the
    // manager's own write of the balance fail.
    auto other = Database::open(*sandbox.pathOf({"data.db", Folder::Documents}), Database::Mode::ReadWrite);
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->run(
        "CREATE TRIGGER disk_full BEFORE UPDATE ON QB_USER BEGIN SELECT RAISE(ABORT, 'full'); END"));
    manager.init();
    store.onTransaction({Purchased, SECOND_PACK, "t1"});
    // Finishing here would lose a paid purchase, so the transaction stays open, nothing is
    // reported as bought, and the player gets a dialog to confirm.
    EXPECT_THAT(store.finished, IsEmpty());
    EXPECT_THAT(analytics.names, IsEmpty());
    dialogs.press("OK");

    ASSERT_TRUE(other->run("DROP TRIGGER disk_full"));
    // The same identifier arrives again and is credited with 1100 coins, which shows that the
    // failed attempt did not mark t1 as used.
    store.onTransaction({Purchased, SECOND_PACK, "t1"});
    EXPECT_THAT(outcomes, ElementsAre(Pair(false, 0), Pair(true, 1100)));
    EXPECT_THAT(store.finished, ElementsAre("t1"));
}

TEST_F(InAppPurchaseManagerTest, AStoreThatMakesNoPurchasesTellsThePlayerAndTheCaller) {
    store.makesPurchases = false;
    manager.init();
    // The refusal comes back at once as false along with a dialog, and neither the store nor
    // analytics hears of the attempt.
    EXPECT_FALSE(manager.buyProduct(THIRD_PACK));
    EXPECT_EQ(dialogs.top().value().title, "Store purchases are not available, please try again later");
    EXPECT_THAT(store.purchases, IsEmpty());
    EXPECT_THAT(analytics.names, IsEmpty());
}

} // namespace
} // namespace vorbela
