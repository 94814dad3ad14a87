/*
 * Gives Italian texts for two keys, under the code `it`.
 */
#pragma once

#include "lang/StringTable.h"

namespace vorbela::lang {

inline constexpr StringTable::Entry IT_ENTRIES[] = {
    {"OK", "Ok"},
    {"CANCEL", "Annulla"},
};

inline constexpr StringTable IT{"it", IT_ENTRIES};

} // namespace vorbela::lang
