/*
 * Finds the text for a key by searching the current string table and then the default one, and
 * changes language by matching a code against the names of the built-in tables.
 */
#include "managers/LanguageManager.h"

#include "lang/en/localization_strings.h"
#include "lang/it/localization_strings.h"

#include <algorithm>
#include <array>

namespace vorbela {
namespace {

constexpr std::array LANGUAGES{lang::EN, lang::IT};
constexpr StringTable DEFAULT_LANGUAGE = lang::EN;

} // namespace

LanguageManager::LanguageManager() : current_(DEFAULT_LANGUAGE) {}

std::optional<std::string> LanguageManager::getString(std::string_view key) const {
    // With "it" current, a key that only the English table holds gives the English text.
    for (const StringTable& table : {current_, DEFAULT_LANGUAGE}) {
        const auto entry = std::ranges::find(table.entries, key, &StringTable::Entry::key);
        if (entry != table.entries.end()) {
            return std::string(entry->text);
        }
    }
    return std::nullopt;
}

bool LanguageManager::setCurrentLanguage(std::string_view code) {
    const auto table = std::ranges::find(LANGUAGES, code, &StringTable::name);
    if (table == LANGUAGES.end()) {
        return false;
    }
    current_ = *table;
    return true;
}

} // namespace vorbela
