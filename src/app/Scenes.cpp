/*
 * Pairs each scene id with a factory for the screen class behind it. `defineScenes` makes the list
 * and the `define` template writes the factory, so full scenes and popups are registered in the
 * same way. Registering builds no screen; one is made when the scene manager calls the factory.
 */
#include "app/Scenes.h"

#include "managers/SceneIds.h"
#include "platform/scenes/SceneManager.h"
#include "screens/AlertScene.h"
#include "screens/Context.h"
#include "screens/board/LevelEndScene.h"
#include "screens/board/LevelGameoverScene.h"
#include "screens/board/LevelStartScene.h"
#include "screens/hubs/AccountPopup.h"
#include "screens/hubs/ChallengeHubScene.h"
#include "screens/hubs/DailyObjectivePopup.h"
#include "screens/hubs/HubScene.h"
#include "screens/hubs/SelectFriendScene.h"
#include "screens/hubs/StatsPopup.h"
#include "screens/match/ScalataGameScene.h"
#include "screens/match/SoloGameScene.h"
#include "screens/menu/CreditsScene.h"
#include "screens/menu/MenuScene.h"
#include "screens/menu/SettingsScene.h"
#include "screens/stores/CoinStoreScene.h"
#include "screens/stores/EnergyStoreScene.h"
#include "screens/stores/ObjectivesStorePopup.h"

namespace vorbela {
namespace {

// `Screen` is named by the caller and `Params` is deduced from the id. The class must be
// constructible from a `Context&` alone.
template <class Screen, class Params>
void define(Context& context, SceneId<Params> id) {
    // The factory keeps a reference to the context, not a copy, so the context has to outlive the
    // definitions. Each call makes a new screen and hands over its ownership.
    context.scenes.define(id, [&context] { return std::make_unique<Screen>(context); });
}

} // namespace

// A new scene needs its id, its header above and a line here.
void defineScenes(Context& context) {
    define<MenuScene>(context, scenes::MENU);
    define<HubScene>(context, scenes::HUB);
    define<ChallengeHubScene>(context, scenes::CHALLENGE_HUB);
    define<AccountPopup>(context, scenes::ACCOUNT);
    define<StatsPopup>(context, scenes::STATS);
    define<SoloGameScene>(context, scenes::SOLO_GAME);
    define<ScalataGameScene>(context, scenes::SCALATA_GAME);
    define<AlertScene>(context, scenes::ALERT);
    define<CoinStoreScene>(context, scenes::COIN_STORE);
    define<CreditsScene>(context, scenes::CREDITS);
    define<DailyObjectivePopup>(context, scenes::DAILY_OBJECTIVE);
    define<EnergyStoreScene>(context, scenes::ENERGY_STORE);
    define<ObjectivesStorePopup>(context, scenes::OBJECTIVES_STORE);
    define<SelectFriendScene>(context, scenes::SELECT_FRIEND);
    define<SettingsScene>(context, scenes::SETTINGS);

    define<LevelStartScene>(context, scenes::LEVEL_START);
    define<LevelEndScene>(context, scenes::LEVEL_END);
    define<LevelGameoverScene>(context, scenes::LEVEL_GAMEOVER);
}

} // namespace vorbela
