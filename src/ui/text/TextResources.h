#pragma once

#include "platform/device/Audio.h"
#include "ui/text/Charset.h"

#include <fmt/core.h>

namespace vorbela {

/// What the text engine shares with its texts: the charsets, the sound and the diagnostic output.
struct TextResources {
    const Log& log;
    Audio& audio;
    CharsetMap charsets;
    /// Turns the progress messages on.
    bool debug = false;

    Charset* find(std::string_view name) {
        const auto entry = charsets.find(name);
        return entry != charsets.end() ? &entry->second : nullptr;
    }

    /// As `find`, with a fault message in the name of `caller` when there is none.
    Charset* require(std::string_view name, std::string_view caller) {
        Charset* charset = find(name);
        if (!charset) {
            fault("{}: CHARSET {} NOT FOUND.", caller, name);
        }
        return charset;
    }

    void reportMissing(char byte, const Charset& charset, std::string_view caller) const {
        fault("{}: CHAR '{}' NOT INCLUDED IN CHARSET '{}'!", caller, byte, charset.name);
    }

    template <class... Args>
    void fault(fmt::format_string<Args...> format, Args&&... args) const {
        log.print("!!! " + fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    void progress(fmt::format_string<Args...> format, Args&&... args) const {
        if (debug) {
            log.print("--> " + fmt::format(format, std::forward<Args>(args)...));
        }
    }
};

} // namespace vorbela
