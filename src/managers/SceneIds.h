#pragma once

#include "managers/services/FacebookFriend.h"
#include "platform/scenes/Scene.h"

#include <optional>
#include <string>
#include <vector>

namespace vorbela {

struct AlertParams {
    std::string title;
    std::string text;
    /// Of the popup's middle piece.
    float height = 100;
    /// No button at all; the back key still closes it.
    bool noClose = false;
    /// Where to go when it closes.
    std::optional<SceneId<>> scene;
};

struct AccountPopupParams {
    std::string title = "Account";
    std::string text = "Puoi effettuare il login con Palvessa e con Facebook.";
    /// Where to go afterwards.
    std::optional<SceneId<>> scene;
};

/// With neither field, the opponent is a random one.
struct ScalataGameParams {
    /// A friend's challenge that waits for this player. It goes before `fbFriendID`.
    std::optional<std::int64_t> fbChallengeID;
    std::optional<std::string> fbFriendID;
};

struct SelectFriendParams {
    std::vector<FacebookFriend> friendList;
};

struct EnergyStoreParams {
    bool noMoreLives = false;
};

struct GameSceneParams {
    /// The rows of the power-ups that were bought for the level, from 1 and in rising order.
    std::vector<int> powerups;
};

struct LevelEndParams {
    int level = 0;
    int points = 0;
    int timeBonus = 0;
    int comboBonus = 0;
    int score = 0;
    /// In seconds.
    int duration = 0;
    /// From 0 to 3.
    int stars = 0;
};

struct LevelGameoverParams {
    int level = 0;
    /// In seconds.
    int duration = 0;
    /// Of the popup's middle piece.
    float height = 100;
};

/// Every screen and overlay, so that any layer can ask for one without knowing its class.
namespace scenes {

inline constexpr SceneId<> MENU{"screens.MenuScene"};
inline constexpr SceneId<> HUB{"screens.HubScene"};
inline constexpr SceneId<> SOLO_GAME{"screens.SoloGameScene"};
inline constexpr SceneId<> CHALLENGE_HUB{"screens.ChallengeHubScene"};
inline constexpr SceneId<SelectFriendParams> SELECT_FRIEND{"screens.SelectFriendScene"};
inline constexpr SceneId<ScalataGameParams> SCALATA_GAME{"screens.ScalataGameScene"};

inline constexpr SceneId<AlertParams> ALERT{"screens.AlertScene"};
inline constexpr SceneId<AccountPopupParams> ACCOUNT{"screens.AccountPopup"};
inline constexpr SceneId<> COIN_STORE{"screens.CoinStoreScene"};
inline constexpr SceneId<EnergyStoreParams> ENERGY_STORE{"screens.EnergyStoreScene"};
inline constexpr SceneId<> DAILY_OBJECTIVE{"screens.DailyObjectivePopup"};
inline constexpr SceneId<> OBJECTIVES_STORE{"screens.ObjectivesStorePopup"};
inline constexpr SceneId<> STATS{"screens.StatsPopup"};
inline constexpr SceneId<> SETTINGS{"screens.SettingsScene"};
inline constexpr SceneId<> CREDITS{"screens.CreditsScene"};

// The match-three game. The first two are its host's to define.
inline constexpr SceneId<> MAP{"screens.MapScene"};
inline constexpr SceneId<GameSceneParams> GAME{"screens.GameScene"};
inline constexpr SceneId<> LEVEL_START{"screens.LevelStartScene"};
inline constexpr SceneId<LevelEndParams> LEVEL_END{"screens.LevelEndScene"};
inline constexpr SceneId<LevelGameoverParams> LEVEL_GAMEOVER{"screens.LevelGameoverScene"};

} // namespace scenes
} // namespace vorbela
