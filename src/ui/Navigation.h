#pragma once

#include "managers/HTMLPagesManager.h"
#include "managers/SceneIds.h"
#include "managers/services/Usage.h"
#include "platform/scenes/SceneManager.h"

namespace vorbela {

/// Where the buttons that many screens share lead.
class Navigation {
public:
    Navigation(SceneManager& scenes, Usage& usage, HTMLPagesManager& pages)
        : scenes_(scenes), usage_(usage), pages_(pages) {}

    void creditsAction() { scenes_.showOverlay(scenes::CREDITS); }
    void coinsAction() { scenes_.showOverlay(scenes::COIN_STORE); }
    void energyAction() { scenes_.showOverlay(scenes::ENERGY_STORE); }
    void settingsAction() { scenes_.showOverlay(scenes::SETTINGS); }
    void userAction() { scenes_.showOverlay(scenes::ACCOUNT, {.title = "Account Utente"}); }
    void diamondAction();
    void moreAppsAction();
    void helpAction();

private:
    SceneManager& scenes_;
    Usage& usage_;
    HTMLPagesManager& pages_;
};

} // namespace vorbela
