#pragma once

#include "ui/Kit.h"

#include <string>

namespace vorbela {

class Dialogs;
class GameNetworkManager;
class ObjectivesManager;
class PersistentDataManager;
class QuestionsManager;
class SceneManager;
class SoundManager;
class Usage;

/// What a match reaches outside itself.
struct QuizLinks {
    Runtime& runtime;
    Kit kit;
    Dialogs& dialogs;
    SceneManager& scenes;
    SoundManager& sound;
    PersistentDataManager& data;
    QuestionsManager& questions;
    ObjectivesManager& objectives;
    GameNetworkManager& gameNetwork;
    Usage& usage;

    /// Whether the player has that many coins; if not, says so with `tooFewCoins`, or that the coins cannot
    /// be read just now.
    bool canSpend(int coins, std::string_view tooFewCoins) const;
    /// Takes the coins if the player has that many, or says why not as `canSpend` does.
    bool spend(int coins, std::string_view tooFewCoins) const;
    void toast(std::string text) const;
};

} // namespace vorbela
