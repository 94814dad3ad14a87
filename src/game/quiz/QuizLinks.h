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

    bool canSpend(int coins) const;
    /// Takes the coins if the player has that many.
    bool spend(int coins) const;
    void toast(std::string text) const;
};

} // namespace vorbela
