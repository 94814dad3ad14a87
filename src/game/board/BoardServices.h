#pragma once

#include "ui/Kit.h"

namespace vorbela {

class Clock;
class Dialogs;
class LanguageManager;
class ParticleSystem;
class PersistentDataManager;
class SceneManager;
struct Session;

namespace board {

/// What the board's pictures, texts and effects are made with.
struct BoardKit : Kit {
    ParticleSystem& particles;
};

/// What the engine needs of the application.
struct BoardServices {
    BoardKit kit;
    Session& session;
    PersistentDataManager& store;
    const LanguageManager& language;
    SceneManager& scenes;
    Dialogs& dialogs;
    const Clock& clock;
};

} // namespace board
} // namespace vorbela
