/*
 * Prices each help in coins from GameManager's constants, and lists the helps for callers to loop
 * over.
 */
#pragma once

#include "managers/GameManager.h"

#include <array>

namespace vorbela {

/// The three helps that coins buy during a question.
enum class VROHelp { AnswerForMe = 1, FiveSecs, ChangeQuestion };

inline constexpr std::array ALL_HELPS{VROHelp::AnswerForMe, VROHelp::FiveSecs, VROHelp::ChangeQuestion};

constexpr int costOf(VROHelp help) {
    switch (help) {
    case VROHelp::AnswerForMe: return GameManager::COINS_HELP_ANSWER_FOR_ME;
    case VROHelp::FiveSecs: return GameManager::COINS_HELP_5MORE_SECONDS;
    // Falls to the final return, so that even a value outside the enumerators yields a price.
    case VROHelp::ChangeQuestion: break;
    }
    return GameManager::COINS_HELP_CHANGE_QUESTION;
}

} // namespace vorbela
