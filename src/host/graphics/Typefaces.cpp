/*
 * Looks up faces by name, opening each once and falling back to the system font.
 */
#include "host/graphics/Typefaces.h"

#include "platform/display/DrawList.h"

namespace vorbela::host {

Typeface* Typefaces::named(const std::string& name) {
    const bool isLastResort = name == SYSTEM_FONT;
    const auto [entry, isNew] = faces_.try_emplace(name);
    auto& face = entry->second;
    if (isNew) {
        const FileRef file{"fonts/" + name + ".ttf"};
        face = Typeface::open(sandbox_.pathOf(file).value_or(""));
        if (!face && isLastResort) {
            log_.warn("missing font: " + file.name);
        }
    }
    // A failed open stays in the map as null, so it is not retried. The last resort returns even a
    // null, which ends the recursion.
    return face || isLastResort ? face.get() : named(SYSTEM_FONT);
}

} // namespace vorbela::host
