/*
 * Runs one visit to a match-three board. On entry it lays out the view, creates the engine over
 * it, subscribes to the engine's events and only then starts it, so that nothing sent during the
 * start is missed. Events come back as sounds, overlays and the pause popup, whose buttons act on
 * the engine in turn. `superLayer_` holds that popup, and the back function reads it. On exit the
 * older buttons go before the engine, since they were built on a reference to it.
 */
#include "board/GameScene.h"

#include "board/SidePanel.h"
#include "board/TimeGauge.h"
#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "managers/presentation/SoundManager.h"
#include "platform/particles/ParticleSystem.h"
#include "ui/Backdrop.h"
#include "ui/Popup.h"
#include "ui/Theme.h"

namespace vorbela::board {
namespace {

/// The quiz's few sounds stand in for the cues that they suit.
SoundEvent soundOf(Cue cue) {
    // A cue that is not listed becomes EVENT_NULL, which is still passed to the sound manager like
    // the others.
    switch (cue) {
    case Cue::Swap:
    case Cue::PwpSelect:
    case Cue::PwpUnselect:
    case Cue::ShowScore: return EVENT_BTNCLICK;
    case Cue::GoLevel:
    case Cue::FreeTime:
    case Cue::TotalScore: return EVENT_CORRECTANSWER;
    case Cue::ShuffleBoard: return EVENT_WRONGANSWER;
    case Cue::LevelDone: return EVENT_HAPPYMOMENT;
    default: return EVENT_NULL;
    }
}

LevelEndParams paramsOf(const LevelUpEvent& won) {
    // The values go by position, so they must keep to the member order of `LevelEndParams`. A win
    // without a duration or stars reports 0 for them.
    return {won.level,        won.scores.points,        won.scores.timeBonus, won.scores.comboBonus,
            won.scores.score, won.duration.value_or(0), won.stars.value_or(0)};
}

} // namespace

void GameScene::willEnter() {
    buildEngine();
    listenToEngine();
    // A failed start leaves the scene standing behind an error dialog, which leads back to the map
    // when it is closed.
    if (const auto failure = engine_->start()) {
        context_.device.dialogs.show({"Errore", failure->message, {"Ok"}},
                                     visit_.bind([this](int) { context_.scenes.goTo(scenes::MAP); }));
    }
    // Back quits the game only from the bare board. While an overlay or a popup is open, it does
    // nothing here.
    context_.session.backFunction = visit_.bind([this] {
        if (context_.scenes.overlayName().empty() && !superLayer_.popup) {
            engine_->quitGame();
        }
    });
}

void GameScene::exited() {
    olderButtons_.reset();
    // The host holds only a weak pointer, so it does not keep the engine alive beyond this.
    engine_.reset();
    context_.particles.cleanUp();
    view().removeChildren();
}

BoardServices GameScene::services() const {
    return {.kit = {context_.kit(), context_.particles},
            .session = context_.session,
            .store = context_.data,
            .language = context_.language,
            .scenes = context_.scenes,
            .dialogs = context_.device.dialogs,
            .clock = context_.device.clock};
}

void GameScene::buildEngine() {
    const std::vector<int>& powerups = params(scenes::GAME).powerups;
    view().add<Backdrop>(context_.kit(), Stripes{0, 0});
    Node& boardLayer = view().add<Group>();
    auto& gauge = view().addAt<TimeGauge>({468.5F, SCREEN_CENTER.y}, context_.sprites);
    Node& overlay = view().add<Group>();
    // The pause callback reads `engine_` when it is called, not now, so the panel can be built
    // before the engine exists.
    auto& panel =
        overlay.add<SidePanel>(context_.kit(), SidePanel::Options{host_->gameMode, !powerups.empty(),
                                                                  [this] { engine_->setPause(true); }});

    // The engine is given the score, the labels, the gauge and the panel, so all of these must
    // have been added to the view first.
    engine_ = std::make_shared<BoardEngine>(
        services(), boardLayer, GameOverlay{overlay, panel.score(), panel.lvlLabel(), gauge, &panel},
        superLayer_, BoardSetup{host_->gameMode, powerups, host_->older ? OLDER_VARIANT : CURRENT_VARIANT});
    host_->engine = engine_;
    // Only the older variant fills `olderButtons_`; `onPauseButton` takes its presence as the sign
    // to hand its events over.
    if (host_->older) {
        olderButtons_.emplace(context_.runtime, services(), *engine_, superLayer_);
    }
}

void GameScene::listenToEngine() {
    visit_.listen<Cue>([this](Cue cue) { context_.sound.playSoundEffect(soundOf(cue)); });
    visit_.listen<PauseEvent>([this](const PauseEvent&) { showPausePopup(); });
    visit_.listen<LevelUpEvent>(
        [this](const LevelUpEvent& won) { context_.scenes.showOverlay(scenes::LEVEL_END, paramsOf(won)); });
    visit_.listen<GameOverEvent>([this](const GameOverEvent& lost) {
        context_.scenes.showOverlay(scenes::LEVEL_GAMEOVER,
                                    {lost.level.value_or(0), lost.duration.value_or(0)});
    });
}

void GameScene::showPausePopup() {
    // Around the middle of the screen, towards which the older variant shrinks it.
    Node& layer = view().addAt<Group>(SCREEN_CENTER);
    // The sheet is a quarter larger than the backdrop, and its handler answers true to every touch
    // without doing anything.
    layer.add<Rectangle>(BACKDROP.size() * 1.25F, theme::INK.withAlpha(0.7F)).onTouch = [](const Touch&) {
        return true;
    };
    Node& popup = layer.addAt<Popup>({0, -85}, context_.kit(), PopupOptions{.title = "Pausa", .height = 90});
    addPauseButton(popup, "btn_green_big", {.text = "RIPRENDI", .at = {0, 77}, .id = "resumeBtn"});
    addPauseButton(popup, "btn_red_big", {.text = "ESCI", .at = {0, 127}, .id = "askMenuBtn"});
    superLayer_ = {.popup = layer, .isPausePopup = true};
}

// The caller gives the text, the place and the id; the rest of the look is filled in here. The
// highlighted picture is found by suffix: "btn_red_big" goes with "btn_red_big_h".
void GameScene::addPauseButton(Node& popup, const std::string& frame, ImageButton::Options button) {
    button.normal = NodeRef<>(context_.sprites.newImageRect(popup, "gui", frame));
    button.over = NodeRef<>(context_.sprites.newImageRect(popup, "gui", frame + "_h"));
    button.font = theme::GAME_FONT;
    button.offset = theme::KEY_LABEL_OFFSET.y;
    button.emboss = true;
    button.onEvent = [this](const ImageButton::Release& release) { return onPauseButton(release); };
    newButton(popup, context_.sound, std::move(button));
}

bool GameScene::onPauseButton(const ImageButton::Release& release) {
    if (olderButtons_) {
        return olderButtons_->buttonHandler(release);
    }
    // Both buttons close the popup and end the pause. "askMenuBtn" then also quits, so the engine
    // is already running again when it is told to.
    superLayer_.popup.remove();
    engine_->setPause(false);
    if (release.id == "askMenuBtn") {
        engine_->quitGame();
    }
    return true;
}

} // namespace vorbela::board
