/*
 * Runs the objective day from one configuration reply to the next. A reply sets the day's id and
 * clock, rebuilds the window of past objectives, finishes a prize that was interrupted, and then
 * assigns or reloads the running objective. Each counter change during play goes through
 * setCounter, which updates the progress and, once the goal is reached, saves a prize and pays it.
 * When the timer runs out, the objective and the counters are dropped and a new configuration is
 * requested, which starts the cycle again. Most steps write their file at once, and their order
 * decides what a kill in between leaves behind.
 */
#include "managers/objectives/ObjectivesManager.h"

#include "managers/Events.h"
#include "managers/player/PersistentDataManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace vorbela {
namespace {

const FileRef DATABASE{"obiettivi/objectives.db", Folder::Resources};

constexpr auto TOAST_TIME = 3s;
constexpr auto PRIZE_TOAST_TIME = 5s;

// With 150 coins and one diamond this gives "Obiettivo raggiunto! Guadagni 150 monete e un
// diamante!"; two diamonds read " e 2 diamanti", and none leaves them out.
std::string prizeText(const Prize& prize) {
    const std::string diamonds = prize.diamonds > 1    ? fmt::format(" e {} diamanti", prize.diamonds)
                                 : prize.diamonds == 1 ? " e un diamante"
                                                       : "";
    return fmt::format("Obiettivo raggiunto! Guadagni {} monete{}!", prize.coins, diamonds);
}

// Position 0 is today and 1 is yesterday. A list that is too short gives an empty label instead of
// a read past its end.
std::string dateOf(const std::vector<std::string>& dates, int daysAgo) {
    return daysAgo < std::ssize(dates) ? dates[static_cast<std::size_t>(daysAgo)] : "";
}

// The pointer leads into the vector itself, so changes through it reach the window. It holds only
// until the window is replaced or resized.
ObjectiveEntry* entryWithId(std::vector<ObjectiveEntry>& window, int id) {
    const auto entry = std::ranges::find(window, id, &ObjectiveEntry::id);
    return entry == window.end() ? nullptr : &*entry;
}

} // namespace

// diamonds_ is given files_, which must therefore be declared before it. scope_ is declared last,
// so it is destroyed first, ahead of the members that its callbacks use.
ObjectivesManager::ObjectivesManager(Runtime& runtime, const Device& device, Session& session,
                                     GameServer& server, PersistentDataManager& store)
    : device_(device),
      store_(store),
      files_(device.sandbox, runtime.log()),
      diamonds_(runtime, device.dialogs, session, server, files_),
      scope_(runtime) {}

void ObjectivesManager::init() {
    if (auto db = Database::open(*device_.sandbox.pathOf(DATABASE), Database::Mode::ReadOnly)) {
        db_ = std::move(*db);
    } else {
        // A missing objectives database does not stop the start; it is only logged.
        scope_.runtime().log().warn(db.failure().message);
    }
    movingWindow_ = files_.readObjectivesList();
    playedObjectives_ = files_.loadPlayedObjectives();
    scope_.listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.kind == SystemEvent::Kind::Exit) {
            db_.close();
        }
    });
}

// The order matters: getObjectiveForDay describes entries with diamondsPerStars_, and
// resetCounters can save only once dayNumber_ is set.
void ObjectivesManager::onObjectiveStatusUpdateReceived(std::int64_t currentDay, int remainingSeconds,
                                                        const PerStars& diamondsForObjective,
                                                        const std::vector<std::string>& objectiveDates) {
    const bool firstOfThisRun = !dayNumber_;
    diamondsPerStars_ = diamondsForObjective;
    dayNumber_ = objectives::idOfDay(currentDay);
    setDayClock(std::chrono::seconds(remainingSeconds));
    rebuildWindow(currentDay, objectiveDates);

    // A prize still in its file belongs to a payment that did not finish. It is completed before
    // an objective is assigned or loaded, because payPrize clears the running objective and the
    // counters.
    if (const auto interrupted = files_.loadEarnedPrize()) {
        payPrize(*interrupted);
    } else if (firstOfThisRun) {
        diamonds_.resume();
    }

    // A later reply on the same day finds the id in the list and reloads the saved objective,
    // which may be a bought one, instead of assigning the day's again.
    if (std::ranges::count(playedObjectives_, *dayNumber_) == 0) {
        assignObjectiveOfTheDay(dateOf(objectiveDates, 0));
    } else {
        files_.loadCurrentObjective(currentObjective_);
    }
    files_.loadCounters(*dayNumber_, counters_);
    // The progress is worked out from the counters, so they have to be loaded first.
    checkCurrentObjective();
}

// False for a bought objective, whose id is that of an earlier day, and also before the first
// configuration, when dayNumber_ is absent.
bool ObjectivesManager::isPlayingObjectiveOfTheDay() const {
    return currentObjective_ && currentObjective_->id() == dayNumber_;
}

void ObjectivesManager::updateCounter(Counter counter, double delta) {
    setCounter(counter, counters_[counter] + delta);
}

void ObjectivesManager::setCounter(Counter counter, double value) {
    counters_[counter] = value;
    // A prize is saved before the counter that earned it, which counts for nothing once its day is over.
    checkCurrentObjective();
    saveCounters();
}

void ObjectivesManager::updateCounterForTarvolinoValue(int value) {
    if (const auto counter = objectives::counterOfToken(value)) {
        updateCounter(*counter);
    }
}

// Buying replaces whatever objective is running, and progress starts again from zero counters.
// Exactly the cost is enough: 50 coins buy an objective that costs 50. An id outside the window
// returns false without an alert.
bool ObjectivesManager::purchaseObjective(int id) {
    ObjectiveEntry* entry = entryWithId(movingWindow_, id);
    if (entry == nullptr) {
        return false;
    }
    const auto coins = store_.readCoins();
    if (!coins) {
        device_.dialogs.tell({"Errore", UNREADABLE_SAVE_TEXT, {"OK"}});
        return false;
    }
    if (*coins < entry->description.cost) {
        device_.dialogs.tell({"Monete insufficienti",
                              "Al momento non hai abbastanza monete per acquistare questo obiettivo. "
                              "Se vuoi puoi acquistare altre monete nello Store.",
                              {"Ok"}});
        return false;
    }
    entry->played = true;
    // Clears the progress of an earlier purchase, so that the same entry can be reached and paid
    // again.
    entry->data.percentage1 = entry->data.percentage2 = std::nullopt;
    currentObjective_ = *entry;
    files_.saveCurrentObjective(currentObjective_);
    resetCounters();
    files_.writeObjectivesList(movingWindow_);
    // Last, so that a kill never takes the coins and gives nothing.
    store_.decreaseCoins(entry->description.cost);
    return true;
}

// A target that cannot be read becomes 0, which isSound refuses, so a damaged row counts as no
// objective for that day.
std::optional<ObjectiveEntry> ObjectivesManager::getObjectiveForDay(int id) const {
    const auto rows = db_.rows("SELECT obj1, obj2, value1, value2, diff FROM OBJECTIVES WHERE id = ?", {id});
    if (rows.empty()) {
        return std::nullopt;
    }
    const Database::Row& row = rows.front();
    const Objective objective{.id = id,
                              .obj1 = Counter(row[0].smallInteger().value_or(0)),
                              .obj2 = Counter(row[1].smallInteger().value_or(0)),
                              .value1 = row[2].smallInteger().value_or(0),
                              .value2 = row[3].smallInteger().value_or(0),
                              .diff = row[4].number().value_or(0)};
    if (!objectives::isSound(objective)) {
        return std::nullopt;
    }
    return ObjectiveEntry{objective, objectives::describe(objective, diamondsPerStars_)};
}

// Entries already in the window are carried over with their played mark and progress; the database
// is asked only for ids that are new to it. A day without a sound objective is left out, so the
// window can hold fewer than ten entries, and `order` rather than the position tells how many days
// ago each one was.
void ObjectivesManager::rebuildWindow(std::int64_t currentDay, const std::vector<std::string>& dates) {
    std::vector<ObjectiveEntry> window;
    for (int daysAgo = 1; daysAgo <= objectives::WINDOW_DAYS; ++daysAgo) {
        const int id = objectives::idOfDay(currentDay, daysAgo);
        const ObjectiveEntry* known = entryWithId(movingWindow_, id);
        if (auto entry = known != nullptr ? *known : getObjectiveForDay(id)) {
            entry->order = daysAgo;
            entry->day = dateOf(dates, daysAgo);
            window.push_back(std::move(*entry));
        }
    }
    movingWindow_ = std::move(window);
    files_.writeObjectivesList(movingWindow_);
}

// Needs dayNumber_. When no objective is found, the day stays unmarked and the next configuration
// looks again.
void ObjectivesManager::assignObjectiveOfTheDay(std::string date) {
    currentObjective_ = getObjectiveForDay(*dayNumber_);
    if (currentObjective_) {
        currentObjective_->day = std::move(date);
    }
    // The day is marked last: after a kill in between, its objective is simply assigned again.
    if (files_.saveCurrentObjective(currentObjective_) && currentObjective_) {
        playedObjectives_.push_back(*dayNumber_);
        files_.savePlayedObjectives(playedObjectives_);
    }
}

void ObjectivesManager::checkCurrentObjective() {
    if (!currentObjective_) {
        return;
    }
    // A reference into currentObjective_, which completing the objective resets, so it must not be
    // used after that call.
    Objective& objective = currentObjective_->data;
    if (objectives::updateProgress(objective, counters_)) {
        toast("Complimenti! Ora il tuo obiettivo è più vicino", TOAST_TIME);
    }
    // A bought objective also sits in the window, and its entry there shows the same progress.
    if (ObjectiveEntry* bought = entryWithId(movingWindow_, objective.id)) {
        bought->data = objective;
    }
    if (objectives::isReached(objective)) {
        completeCurrentObjective();
    } else {
        files_.saveCurrentObjective(currentObjective_);
    }
}

void ObjectivesManager::completeCurrentObjective() {
    const ObjectiveDescription& description = currentObjective_->description;
    // An objective can be bought and reached again, so its id would not do as a receipt.
    const Prize prize{
        .receipt = fmt::format("objective:{}:{}", device_.clock.now(), scope_.runtime().random().uuid()),
        .coins = description.prize,
        .diamonds = objectives::forStars(diamondsPerStars_, description.stars)};
    // Saved before anything is paid, so that the next configuration can find an unfinished payment
    // by its receipt.
    files_.saveEarnedPrize(prize);
    payPrize(prize);
}

// Every step can be repeated without harm while the prize is in its file, also when the file cannot be
// replaced: the coins are paid once under the receipt, and the diamonds are owed once under it before them.
// So wherever a kill falls, the next configuration finishes the payment and doubles nothing.
void ObjectivesManager::payPrize(const Prize& prize) {
    currentObjective_.reset();
    resetCounters();
    bool owedNow = diamonds_.oweFor(prize.receipt, prize.diamonds);
    const Payment coins = store_.payOnce(prize.receipt, prize.coins);
    // The saved prize is left for the next configuration, which repeats the payment under the same
    // receipt.
    if (coins == Payment::Failed) {
        return;
    }
    if (owedNow && coins == Payment::MadeBefore) {
        // The run that paid the coins had owed the diamonds first, and what it noted of them is lost.
        diamonds_.owe(0);
        owedNow = false;
    }
    files_.saveCurrentObjective(std::nullopt);
    // Diamonds still owed from earlier prizes go out along with these.
    if (owedNow || diamonds_.pending() > 0) {
        diamonds_.send();
    }
    // A repeat that finds the coins already paid stays silent.
    if (coins == Payment::Made) {
        toast(prizeText(prize), PRIZE_TOAST_TIME);
    }
}

void ObjectivesManager::saveCounters() {
    if (dayNumber_) {
        files_.saveCounters(*dayNumber_, counters_);
    }
}

void ObjectivesManager::resetCounters() {
    counters_ = {};
    saveCounters();
}

// Rounds up, so 0.2 seconds left still shows 1 and 0 appears only at the end. A day that has
// passed gives 0, not a negative number.
int ObjectivesManager::countdown() const {
    const auto left = std::chrono::ceil<std::chrono::seconds>(dayEnd_ - scope_.runtime().now());
    return static_cast<int>(std::max(left, 0s).count());
}

// One timer for the whole day, where a tick each second would keep waking the host.
void ObjectivesManager::setDayClock(Duration left) {
    dayEnd_ = scope_.runtime().now() + left;
    // Each configuration sets the clock anew; the old timer would otherwise end the day a second
    // time.
    dayTimer_.cancel();
    // With no time left no timer is set, since ending the day at once would request a
    // configuration that could again bring zero seconds.
    if (left > 0s) {
        dayTimer_ = scope_.after(left, [this] { endDay(); });
    }
}

// Drops a bought objective as well as the day's own. dayNumber_ keeps the old id until the reply
// arrives, so the cleared counters are saved under the day that ended.
void ObjectivesManager::endDay() {
    if (currentObjective_) {
        toast("Il tempo per raggiungere il tuo obiettivo è scaduto!", TOAST_TIME);
        currentObjective_.reset();
        files_.saveCurrentObjective(std::nullopt);
    }
    resetCounters();
    scope_.runtime().events().raise(ConfigRequest{});
}

void ObjectivesManager::toast(std::string text, Duration duration) {
    scope_.runtime().events().raise(ToastRequest{std::move(text), duration});
}

} // namespace vorbela
