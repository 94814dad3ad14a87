/*
 * Keeps what the player owns in data.db: coins, energy, settings, paid prizes and opening times.
 * Most changes to coins and energy are built as one Change and go through store, which applies it
 * in a transaction. When another program holds data.db, the change is instead appended to a batch
 * in a side file, counted in later reads, and retried by a timer, before the next change and at
 * exit. Each batch has a number that data.db records along with its changes, so a batch left in
 * the file is never applied twice. init must succeed before the rest is used.
 */
#include "managers/player/PersistentDataManager.h"

#include "managers/Events.h"
#include "managers/GameManager.h"
#include "managers/player/GameProps.h"
#include "managers/player/Schema.h"
#include "platform/data/Files.h"
#include "utilities/utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace vorbela {
namespace {

constexpr int FIRST_LAUNCH_COINS = 50;

constexpr std::string_view FREE_COINS_TIME = "lastFreeCoinsTime";
/// Marks what was paid once, so that it is never paid again; a reset keeps them with the coins.
constexpr std::string_view RECEIPT_PREFIX = "paid:";
// Below zero, so that it cannot be taken for a real time. canAwardFreeCoins refuses every stored
// time below zero.
constexpr Timestamp FREE_COINS_BLOCKED = -1;
constexpr Timestamp FREE_COINS_WAIT_SECONDS = Timestamp{4} * 3600;
/// A traveller's clock may go back this far.
constexpr Timestamp CLOCK_TOLERANCE_SECONDS = Timestamp{2} * 3600;

// Clamps to the range of int instead of wrapping: 2147483647 coins plus 50 stay at 2147483647 and
// do not turn negative.
int saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// What the player's row gains in a column that the game of an older file did not make: what a first start
/// gives.
SqlValue startingValue(std::string_view column, Timestamp now) {
    if (column == "coins") {
        return FIRST_LAUNCH_COINS;
    }
    if (column == "energy") {
        return GameManager::ENERGY_INITIAL;
    }
    return column == "energylastupdatetime" ? now : 0;
}

// A payment that waits in the side file counts as made, since store returns true for it as well.
Payment paymentOf(bool stored) {
    return stored ? Payment::Made : Payment::Failed;
}

constexpr std::string_view UNSAVED_FILE = "unsavedChanges.json";
/// The number of the last batch of unsaved changes that data.db took in. A receipt, which a reset keeps.
constexpr std::string_view UNSAVED_BATCH = "paid:unsavedChanges";
/// Far more than any batch holds.
constexpr std::size_t UNSAVED_LIMIT = std::size_t{1} << 20;
constexpr auto UNSAVED_RETRY = 5s;

std::string receiptOf(std::string_view receipt) {
    return fmt::format("{}{}", RECEIPT_PREFIX, receipt);
}

} // namespace

// The retry timer has a scope of its own, so that saveUnsaved can clear it without removing the
// exit listener held by scope_.
PersistentDataManager::PersistentDataManager(Runtime& runtime, const Device& device)
    : device_(device), scope_(runtime), retry_(runtime) {}

std::optional<Failure> PersistentDataManager::init() {
    const auto path = *device_.sandbox.writablePathOf({"data.db", Folder::Documents});
    auto opened = Database::open(path, Database::Mode::Create);
    if (!opened) {
        return opened.failure();
    }
    database_ = std::move(*opened);
    // Checked before the schema is run, so that a file of some other program gets none of this
    // game's tables.
    if (database_.belongsToAnotherProgram(DATA_SCHEMA)) {
        database_.close();
        return Failure{fmt::format("{}: holds the tables of another program, and none of this game's; it is "
                                   "left as it is",
                                   path.string())};
    }
    const std::vector<MissingColumn> missing = missingColumns(database_);
    if (const auto key = std::ranges::find_if(missing, &MissingColumn::key); key != missing.end()) {
        database_.close();
        return Failure{
            fmt::format("{}: its table {} has no column {}, and cannot be given one; it is left as "
                        "it is",
                        path.string(), key->table, key->name)};
    }
    // What the player owns and the friends' names are no one else's business. A file that cannot be narrowed
    // still serves.
    database_.permissions(std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                          std::filesystem::perm_options::remove);
    // Comes before the transaction below, so a damaged side file stops the start before the
    // player's data is changed.
    if (auto failure = loadUnsaved()) {
        database_.close();
        return failure;
    }
    // So that a program that only reads the file, such as a viewer that keeps a transaction open, no longer
    // holds back the game's writes. Another program may hold the file such that it cannot be changed now;
    // the next start tries again.
    database_.run("PRAGMA journal_mode = WAL");

    // One transaction: a start that dies leaves nothing half made, and a start costs a single sync.
    starting_ = true;
    // The order is fixed: the waiting changes update the row of currentUser_, which prepare reads
    // or creates.
    const bool started =
        database_.transaction([&] { return addColumns(missing) && prepare() && takeInUnsaved(); });
    starting_ = false;
    if (!started) {
        database_.close();
        return Failure{fmt::format("cannot use {}: {}", path.string(), database_.lastError())};
    }
    // The side file is removed only after its changes are committed. A stop between the two is
    // harmless, because the batch number is already in data.db.
    if (unsaved_) {
        std::error_code ignored;
        std::filesystem::remove(unsavedPath_, ignored);
        unsaved_.reset();
    }
    // These two calls fill knownCoins_ and knownEnergy_, on which keep builds when data.db cannot
    // be written.
    readCoins();
    readEnergy();
    scope_.listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.kind == SystemEvent::Kind::Exit) {
            // A last attempt. What still cannot be stored stays in the side file for the next
            // start.
            if (unsaved_) {
                database_.waitForLocks(true);
                saveUnsaved();
            }
            database_.close();
        }
    });
    return std::nullopt;
}

// Absent means that there is nothing to complain of: either no file exists or its changes are now
// in unsaved_. A file that cannot be read or understood stops the start, because going on would
// lose what the player was given.
std::optional<Failure> PersistentDataManager::loadUnsaved() {
    unsavedPath_ = *device_.sandbox.writablePathOf({std::string(UNSAVED_FILE), Folder::Documents});
    std::error_code error;
    if (const auto problem = dataFileProblem(unsavedPath_)) {
        return Failure{fmt::format("cannot use {}: {}", unsavedPath_.string(), *problem)};
    }
    if (!std::filesystem::exists(unsavedPath_, error) && !error) {
        return std::nullopt;
    }
    // Reads one byte more than the limit, so that a file that is too long can be told from one
    // that just fits.
    const auto text = readFile(unsavedPath_, UNSAVED_LIMIT + 1);
    if (!text) {
        return Failure{fmt::format("cannot read {}, which holds changes that wait to be saved; it is left "
                                   "as it is",
                                   unsavedPath_.string())};
    }
    unsaved_ = UnsavedChanges::parse(*text);
    if (!unsaved_ || text->size() > UNSAVED_LIMIT) {
        unsaved_.reset();
        return Failure{fmt::format("{}: is not a record of this game's changes that wait to be saved, or is "
                                   "damaged; it is left as it is",
                                   unsavedPath_.string())};
    }
    return std::nullopt;
}

// If data.db has taken batch 7 and the file holds batch 8, the changes are applied, 8 is recorded
// and the next batch is 9. If the file holds batch 7, it is passed over and the next is 8. The
// changes and their number are stored in the same transaction, so neither can stand without the
// other.
bool PersistentDataManager::takeInUnsaved() {
    const auto taken = gameProps::get(database_, UNSAVED_BATCH).integer().value_or(0);
    nextBatch_ = std::max(taken, unsaved_ ? unsaved_->batch : 0) + 1;
    // A batch that data.db holds already was taken in by a run that stopped before it could remove the file.
    return !unsaved_ || unsaved_->batch <= taken ||
           (apply(unsaved_->change) && gameProps::set(database_, UNSAVED_BATCH, unsaved_->batch));
}

bool PersistentDataManager::addColumns(const std::vector<MissingColumn>& missing) {
    return std::ranges::all_of(missing, [this](const MissingColumn& column) {
        // Every read and change of the player's goes through a value of each column, and none is null.
        return addColumn(database_, column) &&
               (column.table != "QB_USER" ||
                database_.run(fmt::format("UPDATE QB_USER SET {} = ?", column.name),
                              {startingValue(column.name, device_.clock.now())}));
    });
}

// The names arrive in order of id and each replaces the one before, so the last row becomes the
// current user. No name means a first launch, which creates the player.
bool PersistentDataManager::prepare() {
    const auto keepName = [this](Database::Row& row) { currentUser_ = row[0].text(); };
    if (!database_.run(DATA_SCHEMA) || !settings_.load() ||
        !database_.forEach("SELECT name FROM QB_USER ORDER BY id", {}, keepName)) {
        return false;
    }
    firstLaunch_ = !currentUser_;
    return (!firstLaunch_ || createPlayer()) &&
           database_.run("INSERT INTO QB_OPENINGTIMES (optime) VALUES (?)", {device_.clock.now()});
}

// The row has to exist first, because coins and energy are changed by updating it. It starts with
// zeros and then receives the first coins and energy.
bool PersistentDataManager::createPlayer() {
    return setCurrentUser("user") && increaseCoins(FIRST_LAUNCH_COINS) &&
           setEnergy(GameManager::ENERGY_INITIAL);
}

std::optional<Timestamp> PersistentDataManager::getLastOpeningTime() const {
    return database_.value("SELECT max(optime) FROM QB_OPENINGTIMES").integer();
}

// The current start has already added its own time, so the one before it is the smaller of the
// latest two: of 100, 200 and 300 this gives 200. After a single start it gives that start's time.
std::optional<Timestamp> PersistentDataManager::getPreviousOpeningTime() const {
    return database_
        .value("SELECT min(optime) FROM (SELECT optime FROM QB_OPENINGTIMES ORDER BY optime DESC LIMIT 2)")
        .integer();
}

bool PersistentDataManager::setCurrentUser(const std::string& name) {
    const bool stored = database_.run("INSERT OR IGNORE INTO QB_USER (name, coins, energy, "
                                      "energylastupdatetime, totalminigamescore) VALUES (?, 0, 0, ?, 0)",
                                      {name, device_.clock.now()});
    if (stored) {
        currentUser_ = name;
        // Forgets the remembered time, so that the next request reads it from the row of the new
        // user.
        energyStamp_.reset();
    }
    return stored;
}

bool PersistentDataManager::renameCurrentUser(const std::string& name) {
    const std::string capitalised = utils::firstToUpper(name);
    const bool stored = database_.run("UPDATE QB_USER SET name = ?, totalminigamescore = 0", {capitalised});
    if (stored) {
        // Reads and updates find the row by this name, so it may change only once the table has
        // changed. Renaming also sets the total minigame score back to 0.
        currentUser_ = capitalised;
    }
    return stored;
}

// Pays the coins and stores the mark in one change, so a repeat with the same receipt finds the
// mark. The mark is looked up among the waiting changes too, so a payment that has not yet reached
// data.db is not made again. If the lookup itself fails, nothing is paid, as it is unknown whether
// the coins were given before.
Payment PersistentDataManager::payOnce(std::string_view receipt, int coins) {
    const std::string mark = receiptOf(receipt);
    const auto paid = property(mark);
    if (!paid) {
        return Payment::Failed;
    }
    if (!paid->isNull()) {
        return Payment::MadeBefore;
    }
    return paymentOf(store({.coins = coins, .properties = {{mark, coins}}}));
}

// Adds what waits to what is stored: 100 coins in data.db and 50 in the waiting batch read as 150.
// Absent means the read failed, which callers must not take for zero coins.
std::optional<int> PersistentDataManager::readCoins() const {
    const auto coins = read("coins");
    if (!coins) {
        return std::nullopt;
    }
    knownCoins_ = saturated(*coins + (unsaved_ ? unsaved_->change.coins : 0));
    return knownCoins_;
}

std::optional<int> PersistentDataManager::readEnergy() const {
    const auto energy = read("energy");
    if (!energy) {
        return std::nullopt;
    }
    knownEnergy_ = unsaved_ && unsaved_->change.energy
                       ? saturated(unsaved_->change.energy->appliedTo(*energy))
                       : *energy;
    return knownEnergy_;
}

// Equal lower and upper bounds fix the result at this value, whatever was stored before.
bool PersistentDataManager::setEnergy(int energy) {
    return store({.energy = EnergyChange{.low = energy, .high = energy}, .energyStamp = device_.clock.now()});
}

// Also sets the time of the last energy update to now, which returnEnergy leaves alone.
bool PersistentDataManager::increaseEnergy(int quantity, int cap) {
    return store({.energy = EnergyChange{.add = quantity, .high = cap}, .energyStamp = device_.clock.now()});
}

bool PersistentDataManager::decreaseEnergy(int quantity, int floor) {
    // Widened before the minus sign, because the lowest int has no positive counterpart and
    // negating such a value would overflow.
    return store({.energy = EnergyChange{.add = -std::int64_t{quantity}, .low = floor}});
}

bool PersistentDataManager::returnEnergy(int quantity, int cap) {
    return store({.energy = EnergyChange{.add = quantity, .high = cap}});
}

// The cost, the energy and the time form one change, so coins are never taken without the refill.
bool PersistentDataManager::refillEnergy() {
    return store({.coins = -GameManager::ENERGY_RECHARGE_COST,
                  .energy = EnergyChange{.low = GameManager::ENERGY_MAX, .high = GameManager::ENERGY_MAX},
                  .energyStamp = device_.clock.now()});
}

std::optional<int> PersistentDataManager::changeCoins(std::int64_t amount) {
    return store({.coins = amount}) ? std::optional(knownCoins_) : std::nullopt;
}

// True means that the change will not be lost: it is either in data.db or in the side file. False
// means that neither took it and nothing has changed for the player.
bool PersistentDataManager::store(const Change& change) {
    const auto applied = [&] { return transact([&] { return apply(change); }); };
    // During init everything belongs to the one transaction of the start. A failure there has to
    // fail the start and must not move a change to the side file.
    if (starting_) {
        return applied();
    }
    // After what waits, so that every change is taken in the order it was made. Only a file that another
    // program holds will take it later; one that fails otherwise fails as it would have.
    if (unsaved_ ? saveUnsaved() && applied() : applied()) {
        readCoins();
        readEnergy();
        return true;
    }
    return database_.wasLockedOut() && keep(change);
}

// A wrapper for work that may write the energy time, since write also keeps that value in memory.
bool PersistentDataManager::transact(const std::function<bool()>& work) {
    const auto lastStep = energyStamp_;
    if (database_.transaction(work)) {
        return true;
    }
    // Written in memory with the step, which has not been stored.
    energyStamp_ = lastStep;
    return false;
}

// The whole batch is written to the file again with the new change added, and memory follows only
// after that succeeds. A failed write therefore leaves both as they were.
bool PersistentDataManager::keep(const Change& change) {
    UnsavedChanges kept = unsaved_.value_or(UnsavedChanges{.batch = nextBatch_});
    kept.change.append(change);
    if (!writeFile(unsavedPath_, kept.dump())) {
        return false;
    }
    // Only the first change of a batch starts the timer; later ones join a batch that is already
    // being retried.
    if (!unsaved_) {
        scope_.runtime().log().warn(
            fmt::format("data.db cannot be written just now; its changes wait in {}", unsavedPath_.string()));
        saveUnsavedLater();
    }
    unsaved_ = std::move(kept);
    // Worked out from the last known values, without reading data.db, which another program is
    // holding.
    knownCoins_ = saturated(knownCoins_ + change.coins);
    if (change.energy) {
        knownEnergy_ = saturated(change.energy->appliedTo(knownEnergy_));
    }
    if (change.energyStamp) {
        energyStamp_ = change.energyStamp;
    }
    for (const SettingEntry& entry : change.settings) {
        settings_.saveLocalSettingsData(entry);
    }
    return true;
}

// Must run inside a transaction: the first step that fails ends the chain, and the steps before it
// are undone only by the rollback around it.
bool PersistentDataManager::apply(const Change& change) {
    const auto changeEnergy = [&] {
        // Takes the bare column and not readEnergy, which would add waiting changes to the value
        // about to be stored.
        const auto energy = read("energy");
        return energy && write("energy", saturated(change.energy->appliedTo(*energy)));
    };
    return (change.coins == 0 || add("coins", change.coins)) && (!change.energy || changeEnergy()) &&
           (!change.energyStamp || write(ENERGY_STAMP, *change.energyStamp)) &&
           std::ranges::all_of(
               change.settings,
               [this](const SettingEntry& entry) { return settings_.saveSettingsData(entry); }) &&
           std::ranges::all_of(change.properties, [this](const auto& entry) {
               return gameProps::set(database_, entry.first, entry.second);
           });
}

// Returns true when nothing waits, so callers can put it in front of their own work. On failure
// the batch goes back into memory, its file is untouched and the caller has to stop, or changes
// would be stored out of order.
bool PersistentDataManager::saveUnsaved() {
    if (!unsaved_) {
        return true;
    }
    const UnsavedChanges waiting = *unsaved_;
    // What waits is counted in every read; while it is being stored, it is in data.db itself.
    unsaved_.reset();
    // This attempt does not wait for the other program to let go, as it is repeated by the timer
    // anyway. The usual waiting is switched on again right after it, whether it worked or not.
    database_.waitForLocks(false);
    const bool saved = transact(
        [&] { return apply(waiting.change) && gameProps::set(database_, UNSAVED_BATCH, waiting.batch); });
    database_.waitForLocks(true);
    if (!saved) {
        unsaved_ = waiting;
        return false;
    }
    nextBatch_ = waiting.batch + 1;
    retry_.clear();
    readCoins();
    readEnergy();
    // Should it stay, the next start knows its batch for one that data.db holds.
    std::error_code ignored;
    std::filesystem::remove(unsavedPath_, ignored);
    scope_.runtime().log().warn("data.db has taken in the changes that waited");
    return true;
}

// Sets itself again after each failure and so goes on every five seconds until the batch is
// stored.
void PersistentDataManager::saveUnsavedLater() {
    retry_.after(UNSAVED_RETRY, [this] {
        if (!saveUnsaved()) {
            saveUnsavedLater();
        }
    });
}

std::optional<SqlValue> PersistentDataManager::property(std::string_view name) const {
    // A waiting value is newer than the one in the table, so it is looked up first.
    if (unsaved_) {
        if (const auto value = unsaved_->change.property(name)) {
            return SqlValue(*value);
        }
    }
    return gameProps::read(database_, name);
}

// The time is read from the row once and then remembered. A missing value is not remembered, so
// the next call reads the row again.
std::optional<Timestamp> PersistentDataManager::getEnergyLastUpdateTime() const {
    if (!energyStamp_) {
        energyStamp_ = field(ENERGY_STAMP).value_or(SqlValue()).integer();
    }
    return energyStamp_;
}

bool PersistentDataManager::disableAds() {
    // The event goes out before the setting is saved, so it is raised even if saving then fails.
    scope_.runtime().events().raise(AdsDisabledEvent{});
    return settings_.saveSettingsData({Setting::AdsEnabled, 0});
}

bool PersistentDataManager::grantFacebookAuth() {
    return grantAuth(Setting::FacebookAuthorized, GameManager::MONEY_FOR_FACEBOOK_LOGIN);
}

bool PersistentDataManager::grantPalvessaAuth() {
    return grantAuth(Setting::PalvessaAuthorized, GameManager::MONEY_FOR_PALVESSA_LOGIN);
}

// The reward is given once for each flag. The coins and the flag are in the same change, so a
// login can neither be paid without being marked nor marked without being paid.
bool PersistentDataManager::grantAuth(Setting flag, int reward) {
    if (settings_.isOn(flag)) {
        return true;
    }
    if (!store({.coins = reward, .settings = {{flag, 1}}})) {
        // The next login tries again.
        settings_.saveLocalSettingsData({flag, 0});
        return false;
    }
    scope_.runtime().events().raise(ToastRequest{fmt::format("Hai ricevto {} monete!", reward), 3s});
    scope_.runtime().events().raise(PlayerChangedEvent{});
    return true;
}

// Without a stored time the coins can be awarded at once; otherwise more than four hours must have
// passed. A time slightly in the future only means waiting, but one more than two hours ahead
// means that the clock was set back. With a stored time of 100000, a clock at 93000 just refuses,
// while at 92000 it stores the blocked mark, which refuses from then on.
bool PersistentDataManager::canAwardFreeCoins() {
    const auto last = getLastFreeCoinsAwardedTime();
    if (!last || *last < 0) {
        return !last;
    }
    const Timestamp now = device_.clock.now();
    if (*last > now + CLOCK_TOLERANCE_SECONDS) {
        scope_.runtime().events().raise(FreeCoinsBlockedEvent{});
        gameProps::set(database_, FREE_COINS_TIME, FREE_COINS_BLOCKED);
        return false;
    }
    return now - *last > FREE_COINS_WAIT_SECONDS;
}

// The time is stored with the coins, so the wait starts anew exactly when they are given.
bool PersistentDataManager::awardFreeCoins(int coins) {
    return store({.coins = coins, .properties = {{std::string(FREE_COINS_TIME), device_.clock.now()}}});
}

bool PersistentDataManager::setLastFreeCoinsAwardedTime() {
    return store({.properties = {{std::string(FREE_COINS_TIME), device_.clock.now()}}});
}

std::optional<Timestamp> PersistentDataManager::getLastFreeCoinsAwardedTime() const {
    return property(FREE_COINS_TIME).value_or(SqlValue()).integer();
}

// One win may be known under two ids. It is paid only if neither was marked before, and both are
// marked afterwards, so a later call with either id pays nothing.
Payment PersistentDataManager::payChallenge(std::int64_t id, std::optional<std::int64_t> alsoKnownAs) {
    std::vector<std::int64_t> ids{id};
    // The same id twice would insert one row for two ids, and markWin would take an unpaid win for
    // a paid one.
    if (alsoKnownAs && *alsoKnownAs != id) {
        ids.push_back(*alsoKnownAs);
    }
    int paid = 0;
    // What waits comes first.
    const bool stored = saveUnsaved() && database_.transaction([&] {
        return markWin(ids, paid) && (paid == 0 || add("coins", GameManager::COINS_ON_CHALLENGEWON));
    });
    return !stored ? Payment::Failed : paid == 0 ? Payment::MadeBefore : Payment::Made;
}

// Treats each id as a win of its own and returns how many were new. An id that is repeated in the
// list counts once, and a failure undoes the marks of the whole list.
std::optional<int> PersistentDataManager::payChallenges(const std::vector<std::int64_t>& ids) {
    // Each mark on its own would wait for the disk once more.
    int paid = 0;
    const bool stored = saveUnsaved() && database_.transaction([&] {
        for (const std::int64_t id : ids) {
            if (!markWin({&id, 1}, paid)) {
                return false;
            }
        }
        // Multiplied in 64 bits, so that a long list cannot overflow before `add` clamps the
        // total.
        return paid == 0 || add("coins", std::int64_t{GameManager::COINS_ON_CHALLENGEWON} * paid).has_value();
    });
    return stored ? std::optional(paid) : std::nullopt;
}

// Counts one win when every id was new. With ids 7 and 9, of which 9 is already marked, one row is
// inserted for two ids: `paid` stays the same, but 7 is marked from now on. The ids must be
// neither empty nor repeated, and the caller's transaction undoes the marks after a failure.
bool PersistentDataManager::markWin(std::span<const std::int64_t> ids, int& paid) {
    std::size_t marked = 0;
    for (const std::int64_t id : ids) {
        if (!database_.run("INSERT INTO VRO_PAIDCHALLENGES (challengeid) SELECT ?1 WHERE NOT EXISTS "
                           "(SELECT 1 FROM VRO_PAIDCHALLENGES WHERE challengeid = ?1)",
                           {id})) {
            return false;
        }
        marked += static_cast<std::size_t>(database_.changes());
    }
    paid += marked == ids.size() ? 1 : 0;
    return true;
}

// Marks the challenge without giving coins.
bool PersistentDataManager::addPaidChallenges(std::int64_t id) {
    return database_.run("INSERT INTO VRO_PAIDCHALLENGES (challengeid) VALUES (?)", {id});
}

bool PersistentDataManager::isChallengePaid(std::int64_t id) const {
    return !database_.value("SELECT 1 FROM VRO_PAIDCHALLENGES WHERE challengeid = ?", {id}).isNull();
}

bool PersistentDataManager::addHelpShown(std::string_view code) {
    return database_.run("INSERT INTO QB_HELPSHOWN (helpcode) VALUES (?)", {code});
}

bool PersistentDataManager::hasHelpBeenShown(std::string_view code) const {
    return !database_.value("SELECT 1 FROM QB_HELPSHOWN WHERE helpcode = ?", {code}).isNull();
}

// Removes the properties whose name does not begin with the receipt prefix. Without the receipts,
// prizes that were already paid could be collected again after a reset.
bool PersistentDataManager::resetGame() {
    return database_.transaction([this] {
        return progress_.reset() &&
               database_.run("DELETE FROM QB_GAMEPROPS WHERE substr(name, 1, ?) != ?",
                             {RECEIPT_PREFIX.size(), RECEIPT_PREFIX}) &&
               database_.run("DELETE FROM QB_OPENINGTIMES");
    });
}

// A null value means that the player has no such row or the column is empty; absent means the
// query failed. The column name becomes part of the SQL text, because a name cannot be bound as a
// parameter, so it must come from the code and never from input.
std::optional<SqlValue> PersistentDataManager::field(std::string_view column) const {
    SqlValue value;
    const bool read = database_.forEach(fmt::format("SELECT {} FROM QB_USER WHERE name = ?", column),
                                        {currentUser_}, [&value](Database::Row& row) { value = row[0]; });
    return read ? std::optional(std::move(value)) : std::nullopt;
}

// An empty column reads as 0, while a failed query stays absent, so that callers do not compute
// with a false zero.
std::optional<int> PersistentDataManager::read(std::string_view column) const {
    const auto value = field(column);
    return value ? std::optional(value->smallInteger().value_or(0)) : std::nullopt;
}

// An update that matches no row succeeds in SQL, so the number of changed rows is checked as well;
// otherwise a missing player would look like a stored value.
bool PersistentDataManager::write(std::string_view column, std::int64_t value) {
    const bool stored = database_.run(fmt::format("UPDATE QB_USER SET {} = ? WHERE name = ?", column),
                                      {value, currentUser_}) &&
                        database_.changes() > 0;
    // Remembered before the surrounding transaction has ended; transact puts the old time back if
    // it fails.
    if (stored && column == ENERGY_STAMP) {
        energyStamp_ = value;
    }
    return stored;
}

// Returns the new total, held within the range of int. It opens a transaction even when apply is
// already inside one, so the two steps also stay together for callers that have none.
std::optional<int> PersistentDataManager::add(std::string_view column, std::int64_t amount) {
    // Reading and writing in one transaction keeps a read that failed from being stored as zero.
    int total = 0;
    const bool stored = database_.transaction([&] {
        const auto present = field(column).value_or(SqlValue()).integer();
        total = saturated(saturated(present.value_or(0)) + amount);
        return present && write(column, total);
    });
    return stored ? std::optional(total) : std::nullopt;
}

} // namespace vorbela
