#pragma once

#include "managers/SceneIds.h"
#include "managers/Settings.h"
#include "managers/services/Usage.h"
#include "platform/device/System.h"
#include "platform/scenes/SceneManager.h"

namespace vorbela {

/// Where the buttons that many screens share lead.
class Navigation {
public:
    Navigation(SceneManager& scenes, Usage& usage, System& system, const Settings& settings)
        : scenes_(scenes), usage_(usage), system_(system), settings_(settings) {}

    void creditsAction() { scenes_.showOverlay(scenes::CREDITS); }
    void coinsAction() { scenes_.showOverlay(scenes::COIN_STORE); }
    void energyAction() { scenes_.showOverlay(scenes::ENERGY_STORE); }
    void settingsAction() { scenes_.showOverlay(scenes::SETTINGS); }
    void userAction() { scenes_.showOverlay(scenes::ACCOUNT, {.title = "Account Utente"}); }
    void diamondAction();
    void moreAppsAction();

private:
    SceneManager& scenes_;
    Usage& usage_;
    System& system_;
    const Settings& settings_;
};

} // namespace vorbela
