/*
 * Checks how texts are looked up by key, before and after a change of language.
 */
#include "managers/LanguageManager.h"

#include <gtest/gtest.h>

namespace vorbela {
namespace {

TEST(LanguageManager, FallsBackOnTheDefaultLanguage) {
    LanguageManager language;
    EXPECT_EQ(language.getString("CANCEL"), "Cancel");
    EXPECT_EQ(language.getString("NO_SUCH_KEY"), std::nullopt);

    EXPECT_TRUE(language.setCurrentLanguage("it"));
    // An unknown language is refused and leaves Italian in place.
    EXPECT_FALSE(language.setCurrentLanguage("fr"));
    EXPECT_EQ(language.getString("CANCEL"), "Annulla");
    EXPECT_EQ(language.getString("POINTS"), "Punti");
}

} // namespace
} // namespace vorbela
