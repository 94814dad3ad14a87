/*
 * Checks that the recipes of each menu follow the order of the Course values.
 */
#include "recipes/RecipesDefinitions.h"

#include <gtest/gtest.h>

namespace vorbela {
namespace {

TEST(RecipeBook, EveryMenuServesTheCoursesInOrder) {
    ASSERT_FALSE(recipeMenus().empty());
    for (const Menu& menu : recipeMenus()) {
        // The count starts again at 1 for every menu, so the first recipe must have the Course of
        // value 1.
        for (int course = 1; const RecipeRecord& recipe : menu) {
            EXPECT_EQ(recipe.type, static_cast<Course>(course++)) << recipe.title;
            EXPECT_TRUE(recipe.ingredients.back().ends_with("\n\n")) << recipe.title;
        }
    }
}

} // namespace
} // namespace vorbela
