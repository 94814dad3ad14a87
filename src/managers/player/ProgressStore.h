#pragma once

#include "platform/data/Database.h"

#include <map>

namespace vorbela {

/// The board game's progress: levels, best scores, achievements and recipes. Levels count from 1.
class ProgressStore {
public:
    struct Level {
        bool locked = true;
        bool played = false;
        int stars = 0;
        bool crown = false;
        int score = 0;

        bool operator==(const Level&) const = default;
    };

    explicit ProgressStore(Database& database) : database_(database) {}

    /// Adds this many levels, all locked.
    bool setLevels(int count);
    /// Adds those that are missing. A player who had reached the last level gets the first new one.
    bool updateLevels(int count);
    std::map<int, Level> getLevels() const;
    /// The highest level that is unlocked.
    std::optional<int> getCurrentLevel() const;
    int getTotalStars() const;
    int getTotalScore() const;
    /// Every level's score after a "_".
    std::string getFBStringScore() const;

    std::optional<int> getStars(int levelId) const;
    std::optional<bool> getCrown(int levelId) const;
    bool setStars(int levelId, int stars);
    bool setCrown(int levelId, bool crown);
    bool unlockLevel(int levelId);
    bool setLevelPlayed(int levelId, int score);
    bool setLevelUnplayed(int levelId);

    /// Counts a game and keeps the best score. Gives the number of games played in that mode.
    std::optional<int> updateScoreTable(int score, std::string_view mode);
    std::optional<int> setSnackScore(int score) { return updateScoreTable(score, "SNACK"); }
    std::optional<int> setZenScore(int score) { return updateScoreTable(score, "ZEN"); }

    bool addAchievementReached(std::string_view id);
    bool hasAchievementBeenReached(std::string_view id) const;

    /// Adds the recipes of a book, menu by menu, all locked.
    bool loadRecipes(const std::vector<int>& recipeIds);
    bool unlockRecipe(int recipeId);
    std::optional<bool> isRecipeLocked(int recipeId) const;

    /// Back to the first level, with no score, achievement or recipe.
    bool reset();

private:
    bool addLevel(int levelId);

    Database& database_;
};

} // namespace vorbela
