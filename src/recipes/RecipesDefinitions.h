#pragma once

#include <array>
#include <string>
#include <vector>

namespace vorbela {

enum class Course { Antipasto = 1, Primo, Secondo, Dolce };

struct RecipeRecord {
    int id;
    Course type;
    int stars;
    std::string title;
    /// One line each. The last ends with a blank line, which parts it from the body.
    std::vector<std::string> ingredients;
    /// The preparation, with a line break between paragraphs.
    std::string body;
};

/// One recipe for each course, in the order in which they are served.
using Menu = std::array<RecipeRecord, 4>;

/// The recipe book of the match-three game.
std::vector<Menu> recipeMenus();

} // namespace vorbela
