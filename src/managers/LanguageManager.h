#pragma once

#include "lang/StringTable.h"

#include <optional>
#include <string>

namespace vorbela {

/// Looks a text up in the current language, and then in the default one. Both are "en" at first.
class LanguageManager {
public:
    LanguageManager();

    std::optional<std::string> getString(std::string_view key) const;
    /// For a text that is about to be shown: an unknown key stands for itself.
    std::string text(std::string_view key) const { return getString(key).value_or(std::string(key)); }

    /// False, and nothing changes, when there is no table for that code.
    bool setCurrentLanguage(std::string_view code);
    std::string_view getCurrentLanguage() const { return current_.name; }

private:
    StringTable current_;
};

} // namespace vorbela
