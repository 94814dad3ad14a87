/*
 * Starts the match once the screen has entered, after the base class's own step, and clears it
 * before destroying it on discard.
 */
#include "screens/match/SoloGameScene.h"

#include "managers/SceneIds.h"

namespace vorbela {

SoloGameScene::SoloGameScene(Context& context)
    : MatchScene(context, scenes::HUB,
                 "Sei sicuro di voler abbandonare la partita?\nRicorda che così perderai una vita.") {}

void SoloGameScene::entered() {
    MatchScene::entered();
    match_->start();
}

void SoloGameScene::discardMatch() {
    match_->clear();
    match_.reset();
}

} // namespace vorbela
