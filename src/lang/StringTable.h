#pragma once

#include <span>
#include <string_view>

namespace vorbela {

/// The texts of one language, by key.
struct StringTable {
    struct Entry {
        std::string_view key;
        std::string_view text;
    };

    /// The language code.
    std::string_view name;
    std::span<const Entry> entries;
};

} // namespace vorbela
