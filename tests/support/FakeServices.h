/*
 * Stands in for a phone's store, social, notification, analytics and advertising services, so that
 * a test can see what the game asked and decide what comes back. Calls are recorded in public
 * fields, and nothing is answered by itself: most callbacks are kept, and the test calls them when
 * it wants the reply. A kept callback is there only after the game has made the call that passes
 * it, and a later call of the same kind replaces it.
 */
#pragma once

#include "platform/services/Services.h"

#include <map>

namespace vorbela {

/// The test reports transactions through `onTransaction`.
struct FakeStore final : Store {
    void init(Callback<const StoreTransaction&> callback) override { onTransaction = std::move(callback); }
    bool canLoadProducts() const override { return loadsProducts; }
    bool canMakePurchases() const override { return makesPurchases; }
    // Answers nothing yet: the test passes a catalog to `onLoaded`. Only the last request is kept,
    // both its identifiers and its callback.
    void loadProducts(const std::vector<std::string>& identifiers,
                      Callback<const StoreCatalog&> callback) override {
        asked = identifiers;
        onLoaded = std::move(callback);
    }
    void purchase(const std::string& product) override { purchases.push_back(product); }
    // Keeps the identifier alone, which is enough to check that a transaction was closed, and how
    // often.
    void finishTransaction(const StoreTransaction& transaction) override {
        finished.push_back(transaction.identifier);
    }
    void restore() override { ++restores; }

    // False at the start, so a test that wants products must set it before the game asks.
    bool loadsProducts = false;
    bool makesPurchases = true;
    Callback<const StoreTransaction&> onTransaction;
    Callback<const StoreCatalog&> onLoaded;
    std::vector<std::string> asked;
    std::vector<std::string> purchases;
    std::vector<std::string> finished;
    int restores = 0;
};

/// Holds each call until the test answers it.
struct FakeFacebook final : Facebook {
    // The handler given here also receives the reports on requests and dialogs, so the game must
    // have logged in before the test calls `answer` or `closeDialog`.
    void login(const std::string&, const std::vector<std::string>& permissions, Handler handler) override {
        logins.push_back(permissions);
        onReport = std::move(handler);
    }
    void request(const std::string& path, const std::string& fields) override {
        requests.push_back(path + "?" + fields);
    }
    void showAppRequestDialog(const AppRequest& request) override { appRequests.push_back(request); }

    void openLogin(std::string token = "token") {
        onReport({FacebookReport::Kind::Login, true, std::move(token)});
    }
    // Gives the kind alone and leaves the other fields of the report at their defaults, where
    // `openLogin` adds true and a token.
    void cancelLogin() { onReport({FacebookReport::Kind::Login}); }
    // The empty braces fill the token's place, so that the response lands in the field after it.
    void answer(std::string response) {
        onReport({FacebookReport::Kind::Request, true, {}, std::move(response)});
    }
    void closeDialog(bool sent) { onReport({FacebookReport::Kind::Dialog, sent}); }

    Handler onReport;
    /// The permissions of each.
    std::vector<std::vector<std::string>> logins;
    std::vector<std::string> requests;
    std::vector<AppRequest> appRequests;
};

// Scores and inits pile up in the order of the calls, repeats included, while the boards shown are
// those of the last call only.
struct FakeGameNetwork final : GameNetwork {
    void init(Provider provider, Callback<bool> callback) override {
        inits.push_back(provider);
        onReady = std::move(callback);
    }
    void login() override { ++logins; }
    void setHighScore(const std::string& board, std::int64_t score) override {
        scores.emplace_back(board, score);
    }
    void showLeaderboards(const std::vector<Leaderboard>& boards) override { shownBoards = boards; }
    // Drops the achievement itself and keeps the callback, so a test can report an unlocking
    // through `onUnlocked` but cannot see here what was asked.
    void unlockAchievement(const AchievementUnlock&, Callback<const std::string&> callback) override {
        onUnlocked = std::move(callback);
    }
    void showAchievements() override {}

    std::vector<Provider> inits;
    int logins = 0;
    Callback<bool> onReady;
    Callback<const std::string&> onUnlocked;
    std::vector<std::pair<std::string, std::int64_t>> scores;
    std::vector<Leaderboard> shownBoards;
};

// Gives one answer for whatever `canShare` is asked about. A post is recorded even when
// `available` is false, and its outcome waits for the test to call `onClosed`.
struct FakeSharing final : Sharing {
    bool canShare(const std::string&) const override { return available; }
    void share(const SocialPost& post, Callback<bool> callback) override {
        posts.push_back(post);
        onClosed = std::move(callback);
    }

    bool available = true;
    std::vector<SocialPost> posts;
    Callback<bool> onClosed;
};

// Nothing is ever delivered: a notification stays in `scheduled` with its time, in the order of
// the calls and not of the times.
struct FakeNotifications final : Notifications {
    void registerForPush(const std::string&) override {}
    void schedule(Timestamp when, LocalNotification notification) override {
        scheduled.emplace_back(when, std::move(notification));
    }
    int badgeNumber() const override { return badge; }

    int badge = 0;
    std::vector<std::pair<Timestamp, LocalNotification>> scheduled;
};

struct FakeAnalytics final : Analytics {
    void init(const std::string&) override {}
    void logEvent(std::string_view name, const Parameters& given) override {
        names.emplace_back(name);
        // Looks up by the string just stored, since the map's keys are strings and not views. Two
        // events of one name give two entries in `names` but one here, the later.
        parameters[names.back()] = given;
    }

    std::vector<std::string> names;
    /// Those of the last event of each name.
    std::map<std::string, Parameters> parameters;
};

/// Lists the operations that it was asked for, by name.
struct FakeAdPlugin final : AdPlugin {
    // The callback is dropped, so the plugin never reports back to the game.
    void init(const AdPlacements&, Callback<const std::string&>) override { calls.emplace_back("init"); }
    void showSplashPage() override { calls.emplace_back("showSplashPage"); }
    void removeSplash() override { calls.emplace_back("removeSplash"); }
    void showBanner(const Rect& given) override { show("showBanner", given); }
    void showPoweredBy(const Rect& given) override { show("showPoweredBy", given); }
    void removeBanner() override { calls.emplace_back("removeBanner"); }
    void removeAllBanner() override { calls.emplace_back("removeAllBanner"); }
    void showInterstitial() override { calls.emplace_back("showInterstitial"); }
    void removeInterstitial() override { calls.emplace_back("removeInterstitial"); }
    void showVideoSponsor() override { calls.emplace_back("showVideoSponsor"); }
    // The token follows the name after a space, so the token abc is listed as launchConnect abc.
    void launchConnect(const std::string& token) override { calls.push_back("launchConnect " + token); }

    /// Those since the last call.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    /// Of the last banner or strip.
    Rect area;

private:
    // Both kinds of strip write the same `area`, and removing a banner leaves it as it was, so it
    // tells where the last one was put, not whether it still shows.
    void show(std::string call, const Rect& given) {
        calls.push_back(std::move(call));
        area = given;
    }
};

/// A phone's services, all of them fakes. A fixture derives from it, beside `FakeHost`.
struct FakeServices {
    FakeStore store;
    FakeFacebook facebook;
    FakeGameNetwork gameNetwork;
    FakeSharing sharing;
    FakeNotifications notifications;
    FakeAnalytics analytics;
    FakeAdPlugin adPlugin;
    // Must stay below the fakes: members are initialised in the order they are declared, and this
    // one is built from the others.
    Services services{store, facebook, gameNetwork, sharing, notifications, analytics, &adPlugin};
};

} // namespace vorbela
