#pragma once

#include "managers/player/FriendStore.h"
#include "managers/player/ProgressStore.h"
#include "managers/player/Schema.h"
#include "managers/player/SettingsStore.h"
#include "managers/player/UnsavedChanges.h"
#include "platform/device/Device.h"
#include "platform/runtime/Owner.h"

#include <functional>
#include <span>

namespace vorbela {

/// What the player is told where the coins or the energy cannot be read just now.
inline constexpr auto UNREADABLE_SAVE_TEXT =
    "Al momento non è possibile leggere la partita salvata. Riprova tra poco.";

/// How a payment that is due only once has ended.
enum class Payment { Made, MadeBefore, Failed };

/// What the player owns on this device, kept in data.db. Every write is durable when it returns, and says
/// whether it was stored; a payment and its mark are stored together or not at all.
///
/// A change to the coins, the energy, a login's flag or a receipt that data.db cannot take just now, such as
/// while another program holds the file, is kept in a file beside it and taken in, after the changes kept
/// before it, as soon as data.db can take them: at the next change, after a few seconds, or at the next
/// start. Until then every read counts it.
class PersistentDataManager {
public:
    PersistentDataManager(Runtime& runtime, const Device& device);

    /// Opens the file, creates what it lacks, the columns of an older game's tables included, takes in the
    /// changes that an earlier run could not store, and records this start. A store without a player gets
    /// one, with the first coins and full energy. A file that cannot be used, that holds another program's
    /// tables or that lacks a key, is left as it was, and so is a file of unsaved changes that cannot be
    /// read. Only the user can read the file.
    [[nodiscard]] std::optional<Failure> init();
    /// Whether `init` had to create the player.
    bool isFirstLaunch() const { return firstLaunch_; }

    SettingsStore& settings() { return settings_; }
    ProgressStore& progress() { return progress_; }
    FriendStore& friends() { return friends_; }

    std::optional<Timestamp> getLastOpeningTime() const;
    /// The last one when there is no other.
    std::optional<Timestamp> getPreviousOpeningTime() const;

    const std::optional<std::string>& getCurrentUser() const { return currentUser_; }
    /// Creates the player, with nothing, when the name is new.
    bool setCurrentUser(const std::string& name);
    bool renameCurrentUser(const std::string& name);

    int getCoins() const { return readCoins().value_or(0); }
    /// Absent when the saved game cannot be read just now, such as while another program holds the file.
    std::optional<int> readCoins() const;
    /// What the coins were when last read or changed, for a figure to show while they cannot be read.
    int lastKnownCoins() const { return knownCoins_; }
    bool setCoins(int coins) { return write("coins", coins); }
    /// The new balance, or nothing when it could not be stored. There is no lower bound.
    std::optional<int> increaseCoins(int amount) { return changeCoins(amount); }
    std::optional<int> decreaseCoins(int amount) { return changeCoins(-std::int64_t{amount}); }
    /// Adds coins unless they were added under this receipt before, in this run or an earlier one.
    Payment payOnce(std::string_view receipt, int coins);

    int getEnergy() const { return readEnergy().value_or(0); }
    std::optional<int> readEnergy() const;
    int lastKnownEnergy() const { return knownEnergy_; }
    /// These two restart the countdown to the next life; spending does not.
    bool setEnergy(int energy);
    bool increaseEnergy(int quantity, int cap);
    bool decreaseEnergy(int quantity, int floor);
    /// Gives back what was spent. As the spending did, it leaves the countdown to the next life as it runs.
    bool returnEnergy(int quantity, int cap);
    /// Counts the next life from now, whatever the energy.
    bool restartEnergyCountdown() { return store({.energyStamp = device_.clock.now()}); }
    /// Takes the price of a refill and fills the energy. The caller has checked the balance.
    bool refillEnergy();
    /// Read once, and again only after it was written: the countdown asks every second.
    std::optional<Timestamp> getEnergyLastUpdateTime() const;

    int getTotalMinigameScore() const { return read("totalminigamescore").value_or(0); }
    std::optional<int> increaseTotalMinigameScore(int score) { return add("totalminigamescore", score); }

    bool areAdsEnabled() const { return settings_.isOn(Setting::AdsEnabled); }
    /// Raises `AdsDisabledEvent`.
    bool disableAds();

    /// The first login of each kind pays its reward, with a toast.
    bool grantFacebookAuth();
    bool grantPalvessaAuth();
    bool revokeFacebookAuth() { return settings_.saveSettingsData({Setting::FacebookAuthorized, 0}); }
    bool isFacebookAuthorized() const { return settings_.isOn(Setting::FacebookAuthorized); }
    bool isPalvessaAuthorized() const { return settings_.isOn(Setting::PalvessaAuthorized); }

    /// Once in four hours. A clock that was set back blocks them for good, with a `FreeCoinsBlockedEvent`.
    bool canAwardFreeCoins();
    /// Adds the coins and starts the wait for the next ones.
    bool awardFreeCoins(int coins);
    bool setLastFreeCoinsAwardedTime();
    std::optional<Timestamp> getLastFreeCoinsAwardedTime() const;

    /// Whether changes wait to be stored in data.db.
    bool holdsUnsavedChanges() const { return unsaved_.has_value(); }

    /// Adds the prize of a won challenge and marks it as paid, unless it is. A win that goes by a second id
    /// counts as paid when either is marked, and then both are.
    Payment payChallenge(std::int64_t id, std::optional<std::int64_t> alsoKnownAs = std::nullopt);
    /// Pays each of these wins that is not yet paid, all in one write. How many it paid; nothing when they
    /// could not be stored.
    std::optional<int> payChallenges(const std::vector<std::int64_t>& ids);
    bool addPaidChallenges(std::int64_t id);
    bool isChallengePaid(std::int64_t id) const;

    bool addHelpShown(std::string_view code);
    bool hasHelpBeenShown(std::string_view code) const;

    /// Forgets the board game's progress, the properties and the starts. Coins, energy, the marks of what was
    /// paid and the rest stay.
    bool resetGame();

private:
    /// Reads the changes that an earlier run left unsaved.
    std::optional<Failure> loadUnsaved();
    /// Within the start's transaction.
    bool takeInUnsaved();
    std::optional<int> changeCoins(std::int64_t amount);
    /// Stores the change in data.db, or else beside it, after what waits there.
    bool store(const Change& change);
    /// A transaction of data.db, which also forgets the last energy step that it wrote in memory should it
    /// fail.
    bool transact(const std::function<bool()>& work);
    /// Beside data.db, after what waits there.
    bool keep(const Change& change);
    /// Within a transaction.
    bool apply(const Change& change);
    /// Stores what waits, without waiting for a lock. True when nothing waits any longer.
    bool saveUnsaved();
    void saveUnsavedLater();
    /// A named property as data.db and what waits beside it hold it; absent when it cannot be read.
    std::optional<SqlValue> property(std::string_view name) const;

    /// Brings the tables of an older file up to date, before anything reads them.
    bool addColumns(const std::vector<MissingColumn>& missing);
    bool prepare();
    bool createPlayer();
    bool grantAuth(Setting flag, int reward);
    /// Within a transaction: marks each of the distinct ids of one win, and counts the win when none was
    /// marked before.
    bool markWin(std::span<const std::int64_t> ids, int& paid);

    static constexpr std::string_view ENERGY_STAMP = "energylastupdatetime";

    /// `column` is one of the current player's, and never comes from outside. Null without a player; absent
    /// when the file cannot be read.
    std::optional<SqlValue> field(std::string_view column) const;
    /// 0 without a player or a value; absent when the file cannot be read.
    std::optional<int> read(std::string_view column) const;
    bool write(std::string_view column, std::int64_t value);
    std::optional<int> add(std::string_view column, std::int64_t amount);

    Device device_;
    Scope scope_;
    Database database_;
    SettingsStore settings_{database_};
    ProgressStore progress_{database_};
    FriendStore friends_{database_};
    std::optional<std::string> currentUser_;
    mutable std::optional<Timestamp> energyStamp_;
    bool firstLaunch_ = false;
    /// While the start runs, whose changes stand or fall with it.
    bool starting_ = false;
    std::filesystem::path unsavedPath_;
    std::optional<UnsavedChanges> unsaved_;
    /// The number of the next batch of unsaved changes: above every batch that data.db holds.
    std::int64_t nextBatch_ = 1;
    Scope retry_;
    mutable int knownCoins_ = 0;
    mutable int knownEnergy_ = 0;
};

} // namespace vorbela
