#include "managers/player/PersistentDataManager.h"

#include "managers/Events.h"
#include "managers/GameManager.h"
#include "managers/player/GameProps.h"
#include "managers/player/Schema.h"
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
constexpr Timestamp FREE_COINS_BLOCKED = -1;
constexpr Timestamp FREE_COINS_WAIT_SECONDS = Timestamp{4} * 3600;
/// A traveller's clock may go back this far.
constexpr Timestamp CLOCK_TOLERANCE_SECONDS = Timestamp{2} * 3600;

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

Payment paymentOf(bool stored) {
    return stored ? Payment::Made : Payment::Failed;
}

} // namespace

PersistentDataManager::PersistentDataManager(Runtime& runtime, const Device& device)
    : device_(device), scope_(runtime) {}

std::optional<Failure> PersistentDataManager::init() {
    const auto path = *device_.sandbox.writablePathOf({"data.db", Folder::Documents});
    auto opened = Database::open(path, Database::Mode::Create);
    if (!opened) {
        return opened.failure();
    }
    database_ = std::move(*opened);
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

    // One transaction: a start that dies leaves nothing half made, and a start costs a single sync.
    if (!database_.transaction([&] { return addColumns(missing) && prepare(); })) {
        database_.close();
        return Failure{fmt::format("cannot use {}: {}", path.string(), database_.lastError())};
    }
    scope_.listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.kind == SystemEvent::Kind::Exit) {
            database_.close();
        }
    });
    return std::nullopt;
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

bool PersistentDataManager::createPlayer() {
    return setCurrentUser("user") && increaseCoins(FIRST_LAUNCH_COINS) &&
           setEnergy(GameManager::ENERGY_INITIAL);
}

std::optional<Timestamp> PersistentDataManager::getLastOpeningTime() const {
    return database_.value("SELECT max(optime) FROM QB_OPENINGTIMES").integer();
}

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
        energyStamp_.reset();
    }
    return stored;
}

bool PersistentDataManager::renameCurrentUser(const std::string& name) {
    const std::string capitalised = utils::firstToUpper(name);
    const bool stored = database_.run("UPDATE QB_USER SET name = ?, totalminigamescore = 0", {capitalised});
    if (stored) {
        currentUser_ = capitalised;
    }
    return stored;
}

Payment PersistentDataManager::payOnce(std::string_view receipt, int coins) {
    const std::string mark = fmt::format("{}{}", RECEIPT_PREFIX, receipt);
    if (!gameProps::get(database_, mark).isNull()) {
        return Payment::MadeBefore;
    }
    return paymentOf(database_.transaction(
        [&] { return increaseCoins(coins) && gameProps::set(database_, mark, coins); }));
}

bool PersistentDataManager::setEnergy(int energy) {
    return database_.transaction(
        [&] { return write("energy", energy) && write(ENERGY_STAMP, device_.clock.now()); });
}

bool PersistentDataManager::increaseEnergy(int quantity, int cap) {
    return setEnergy(std::min(saturated(std::int64_t{getEnergy()} + quantity), cap));
}

bool PersistentDataManager::decreaseEnergy(int quantity, int floor) {
    return write("energy", std::max(saturated(std::int64_t{getEnergy()} - quantity), floor));
}

bool PersistentDataManager::returnEnergy(int quantity, int cap) {
    // Read in the write's transaction, so that a read that failed is never stored as nothing.
    return database_.transaction([&] {
        const auto energy = readEnergy();
        return energy && write("energy", std::min(saturated(std::int64_t{*energy} + quantity), cap));
    });
}

bool PersistentDataManager::refillEnergy() {
    return database_.transaction([this] {
        return decreaseCoins(GameManager::ENERGY_RECHARGE_COST) && setEnergy(GameManager::ENERGY_MAX);
    });
}

std::optional<Timestamp> PersistentDataManager::getEnergyLastUpdateTime() const {
    if (!energyStamp_) {
        energyStamp_ = field(ENERGY_STAMP).value_or(SqlValue()).integer();
    }
    return energyStamp_;
}

bool PersistentDataManager::disableAds() {
    scope_.runtime().events().raise(AdsDisabledEvent{});
    return settings_.saveSettingsData({Setting::AdsEnabled, 0});
}

bool PersistentDataManager::grantFacebookAuth() {
    return grantAuth(Setting::FacebookAuthorized, GameManager::MONEY_FOR_FACEBOOK_LOGIN);
}

bool PersistentDataManager::grantPalvessaAuth() {
    return grantAuth(Setting::PalvessaAuthorized, GameManager::MONEY_FOR_PALVESSA_LOGIN);
}

bool PersistentDataManager::grantAuth(Setting flag, int reward) {
    if (settings_.isOn(flag)) {
        return true;
    }
    if (!database_.transaction([&] {
            return increaseCoins(reward) && settings_.saveSettingsData({flag, 1});
        })) {
        // The next login tries again.
        settings_.saveLocalSettingsData({flag, 0});
        return false;
    }
    scope_.runtime().events().raise(ToastRequest{fmt::format("Hai ricevto {} monete!", reward), 3s});
    scope_.runtime().events().raise(PlayerChangedEvent{});
    return true;
}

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

bool PersistentDataManager::awardFreeCoins(int coins) {
    return database_.transaction([&] { return increaseCoins(coins) && setLastFreeCoinsAwardedTime(); });
}

bool PersistentDataManager::setLastFreeCoinsAwardedTime() {
    return gameProps::set(database_, FREE_COINS_TIME, device_.clock.now());
}

std::optional<Timestamp> PersistentDataManager::getLastFreeCoinsAwardedTime() const {
    return gameProps::get(database_, FREE_COINS_TIME).integer();
}

Payment PersistentDataManager::payChallenge(std::int64_t id, std::optional<std::int64_t> alsoKnownAs) {
    std::vector<std::int64_t> ids{id};
    if (alsoKnownAs && *alsoKnownAs != id) {
        ids.push_back(*alsoKnownAs);
    }
    int paid = 0;
    const bool stored = database_.transaction([&] {
        return markWin(ids, paid) && (paid == 0 || increaseCoins(GameManager::COINS_ON_CHALLENGEWON));
    });
    return !stored ? Payment::Failed : paid == 0 ? Payment::MadeBefore : Payment::Made;
}

std::optional<int> PersistentDataManager::payChallenges(const std::vector<std::int64_t>& ids) {
    // Each mark on its own would wait for the disk once more.
    int paid = 0;
    const bool stored = database_.transaction([&] {
        for (const std::int64_t id : ids) {
            if (!markWin({&id, 1}, paid)) {
                return false;
            }
        }
        return paid == 0 || add("coins", std::int64_t{GameManager::COINS_ON_CHALLENGEWON} * paid).has_value();
    });
    return stored ? std::optional(paid) : std::nullopt;
}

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

bool PersistentDataManager::resetGame() {
    return database_.transaction([this] {
        return progress_.reset() &&
               database_.run("DELETE FROM QB_GAMEPROPS WHERE substr(name, 1, ?) != ?",
                             {RECEIPT_PREFIX.size(), RECEIPT_PREFIX}) &&
               database_.run("DELETE FROM QB_OPENINGTIMES");
    });
}

std::optional<SqlValue> PersistentDataManager::field(std::string_view column) const {
    SqlValue value;
    const bool read = database_.forEach(fmt::format("SELECT {} FROM QB_USER WHERE name = ?", column),
                                        {currentUser_}, [&value](Database::Row& row) { value = row[0]; });
    return read ? std::optional(std::move(value)) : std::nullopt;
}

std::optional<int> PersistentDataManager::read(std::string_view column) const {
    const auto value = field(column);
    return value ? std::optional(value->smallInteger().value_or(0)) : std::nullopt;
}

bool PersistentDataManager::write(std::string_view column, std::int64_t value) {
    const bool stored = database_.run(fmt::format("UPDATE QB_USER SET {} = ? WHERE name = ?", column),
                                      {value, currentUser_}) &&
                        database_.changes() > 0;
    if (stored && column == ENERGY_STAMP) {
        energyStamp_ = value;
    }
    return stored;
}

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
