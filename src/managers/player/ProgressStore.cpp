/*
 * Keeps the board game's progress in the QB_ tables, reading and writing through the shared
 * database with no cached copy here. Level and recipe rows have to be inserted first, since the
 * setters and unlocks are UPDATEs that change nothing for an id without a row. Work that takes
 * several statements runs in one transaction, whose lambda returns false as soon as a step fails.
 * Queries turn a missing value into either an empty optional or 0, depending on the method.
 */
#include "managers/player/ProgressStore.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

namespace vorbela {
namespace {

bool isSet(const SqlValue& flag) {
    return flag.integer() == 1;
}

// Keeps "no value" apart from "not set", so a caller can tell an unknown id from a flag that is 0.
std::optional<bool> flagOf(const SqlValue& value) {
    return value.isNull() ? std::nullopt : std::optional(isSet(value));
}

int numberOf(const SqlValue& value) {
    return value.smallInteger().value_or(0);
}

// A count of 3 gives 1, 2, 3. The clamp makes 0 or a negative count an empty range, as iota needs
// an end that is not below its start.
auto levelIds(int count) {
    return std::views::iota(1, std::max(count, 0) + 1);
}

} // namespace

bool ProgressStore::addLevel(int levelId) {
    return database_.run(
        "INSERT INTO QB_LEVELS (levelid, locked, played, stars, crown, score) VALUES (?, 1, 0, 0, 0, 0)",
        {levelId});
}

bool ProgressStore::setLevels(int count) {
    return database_.transaction(
        [&] { return std::ranges::all_of(levelIds(count), [this](int id) { return addLevel(id); }); });
}

bool ProgressStore::updateLevels(int count) {
    const auto stored = getLevels();
    const auto storedCount = static_cast<int>(stored.size());
    // The map is sorted by id, so its last entry is the highest level. This is read before the new
    // rows go in, as they are locked and would hide that the player had reached the end.
    const bool reachedTheEnd = !stored.empty() && !stored.rbegin()->second.locked;
    return database_.transaction([&] {
        // Rows come first, because unlocking is an UPDATE and needs the row to exist. With 20
        // levels stored, the last one unlocked and a count of 25, levels 21 to 25 are added and 21
        // is unlocked. This relies on the stored ids running from 1 without gaps.
        return std::ranges::all_of(levelIds(count),
                                   [&](int id) { return stored.contains(id) || addLevel(id); }) &&
               (!reachedTheEnd || storedCount >= count || unlockLevel(storedCount + 1));
    });
}

std::map<int, ProgressStore::Level> ProgressStore::getLevels() const {
    std::map<int, Level> levels;
    for (const auto& row :
         database_.rows("SELECT levelid, locked, played, stars, crown, score FROM QB_LEVELS")) {
        levels[numberOf(row[0])] = {isSet(row[1]), isSet(row[2]), numberOf(row[3]), isSet(row[4]),
                                    numberOf(row[5])};
    }
    return levels;
}

std::optional<int> ProgressStore::getCurrentLevel() const {
    // SQL's max over no rows is NULL, so there is no current level while all are locked.
    return database_.value("SELECT max(levelid) FROM QB_LEVELS WHERE locked = 0").smallInteger();
}

int ProgressStore::getTotalStars() const {
    return numberOf(database_.value("SELECT sum(stars) FROM QB_LEVELS"));
}

int ProgressStore::getTotalScore() const {
    return numberOf(database_.value("SELECT sum(score) FROM QB_LEVELS"));
}

std::string ProgressStore::getFBStringScore() const {
    std::string text;
    for (const auto& [id, level] : getLevels()) {
        // Scores of 120, 0 and 45 give "_120_0_45", in order of level id.
        text += fmt::format("_{}", level.score);
    }
    return text;
}

std::optional<int> ProgressStore::getStars(int levelId) const {
    return database_.value("SELECT stars FROM QB_LEVELS WHERE levelid = ?", {levelId}).smallInteger();
}

std::optional<bool> ProgressStore::getCrown(int levelId) const {
    return flagOf(database_.value("SELECT crown FROM QB_LEVELS WHERE levelid = ?", {levelId}));
}

bool ProgressStore::setStars(int levelId, int stars) {
    return database_.run("UPDATE QB_LEVELS SET stars = ? WHERE levelid = ?", {stars, levelId});
}

bool ProgressStore::setCrown(int levelId, bool crown) {
    return database_.run("UPDATE QB_LEVELS SET crown = ? WHERE levelid = ?", {crown, levelId});
}

bool ProgressStore::unlockLevel(int levelId) {
    return database_.run("UPDATE QB_LEVELS SET locked = 0 WHERE levelid = ?", {levelId});
}

bool ProgressStore::setLevelPlayed(int levelId, int score) {
    // Replaces the score even when the new one is lower; stars and crown stay as they are.
    return database_.run("UPDATE QB_LEVELS SET played = 1, score = ? WHERE levelid = ?", {score, levelId});
}

bool ProgressStore::setLevelUnplayed(int levelId) {
    return database_.run("UPDATE QB_LEVELS SET played = 0, score = 0 WHERE levelid = ?", {levelId});
}

std::optional<int> ProgressStore::updateScoreTable(int score, std::string_view mode) {
    const bool stored = database_.transaction([&] {
        // The UPDATE matches no row on a mode's first game, and only then does the INSERT run.
        // Scores of 300 and then 250 leave a best of 300 and 2 games. The change count must be
        // read straight after the UPDATE, before another write replaces it.
        return database_.run("UPDATE QB_SCORE SET maxscore = max(maxscore, ?), gameplayed = gameplayed + 1 "
                             "WHERE mode = ?",
                             {score, mode}) &&
               (database_.changes() > 0 ||
                database_.run("INSERT INTO QB_SCORE (mode, maxscore, gameplayed) VALUES (?, ?, 1)",
                              {mode, score}));
    });
    if (!stored) {
        return std::nullopt;
    }
    return database_.value("SELECT gameplayed FROM QB_SCORE WHERE mode = ?", {mode}).smallInteger();
}

bool ProgressStore::addAchievementReached(std::string_view id) {
    return database_.run("INSERT INTO QB_ACHIVEMENTS_REACHED (achievement_id) VALUES (?)", {id});
}

bool ProgressStore::hasAchievementBeenReached(std::string_view id) const {
    return !database_.value("SELECT 1 FROM QB_ACHIVEMENTS_REACHED WHERE achievement_id = ?", {id}).isNull();
}

bool ProgressStore::loadRecipes(const std::vector<int>& recipeIds) {
    return database_.transaction([&] {
        return std::ranges::all_of(recipeIds, [this](int id) {
            return database_.run("INSERT INTO QB_RECIPES (recipeid, locked) VALUES (?, 1)", {id});
        });
    });
}

bool ProgressStore::unlockRecipe(int recipeId) {
    return database_.run("UPDATE QB_RECIPES SET locked = 0 WHERE recipeid = ?", {recipeId});
}

std::optional<bool> ProgressStore::isRecipeLocked(int recipeId) const {
    return flagOf(database_.value("SELECT locked FROM QB_RECIPES WHERE recipeid = ?", {recipeId}));
}

bool ProgressStore::reset() {
    return database_.transaction([this] {
        // Level 1 keeps whatever lock it has. Level and recipe rows stay, as later updates need
        // them, while scores and achievements are deleted because they are inserted again when
        // earned.
        return database_.run("UPDATE QB_LEVELS SET locked = 1 WHERE levelid > 1;"
                             "UPDATE QB_LEVELS SET played = 0, stars = 0, crown = 0, score = 0;"
                             "UPDATE QB_RECIPES SET locked = 1;"
                             "DELETE FROM QB_ACHIVEMENTS_REACHED;"
                             "DELETE FROM QB_SCORE");
    });
}

} // namespace vorbela
