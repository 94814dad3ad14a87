/*
 * Builds everything a BoardEngine needs on top of a fake host and records the events it sends. A
 * test calls play with a board as text, or deal for a setup as it is, then acts through taps and
 * swipes and lets time pass with wait or finishMove. The recorded wins, losses and cues add up
 * over all rounds of one test unless the test clears them. Each deal replaces the engine, so
 * references into an earlier round do not survive it.
 */
#pragma once

#include "game/board/BoardEngine.h"
#include "game/board/BoardText.h"
#include "game/board/view/BoardGeometry.h"
#include "managers/LanguageManager.h"
#include "managers/Session.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/presentation/SoundManager.h"
#include "platform/particles/ParticleSystem.h"
#include "support/FakeHost.h"

namespace vorbela::board {

// Keeps the last value it was given and ignores the animation, so a test can read the target at
// once. The star count is fixed, which makes the stars in a win predictable.
struct FakeBar final : TimeBar {
    float value() const override { return percent; }
    void setValue(float to, bool /*animated*/) override { percent = to; }
    int activeStars() const override { return 2; }

    float percent = 0;
};

/// The whole engine under a host that shows nothing of its own, and remembers what it is told.
struct BoardFixture : FakeHost {
    BoardFixture() {
        EXPECT_FALSE(store.init());
        registerBoardSheets(sprites);
        // Both names draw on the same grey sheet at different scales. label needs "small" to exist
        // before the first deal.
        for (const auto& [charset, scale] : {std::pair{"gf", 0.6F}, {"small", 0.2F}}) {
            text.AddCharsetToImageSheet(charset, "fonts.grey");
            text.ScaleCharset(charset, scale);
        }
        scope.listen<LevelUpEvent>([this](const LevelUpEvent& event) { wins.push_back(event); });
        scope.listen<GameOverEvent>([this](const GameOverEvent& event) { losses.push_back(event); });
        scope.listen<Cue>([this](Cue cue) { cues.push_back(cue); });
        // Stands in for the pause popup that the event asks for; resume takes it away again.
        scope.listen<PauseEvent>([this](const PauseEvent&) {
            superLayer = {.popup = overlay.add<Group>(), .isPausePopup = true};
        });
    }

    /// Starts a level without waiting for its opening.
    void deal(BoardSetup setup) {
        // emplace destroys the previous engine before it builds the next, so two never share the
        // overlay and the bars.
        engine.emplace(services, scene, GameOverlay{overlay, label(), label(), timeBar, &comboBar},
                       superLayer, std::move(setup));
        const auto failure = engine->start();
        ASSERT_FALSE(failure) << failure->message;
    }

    /// Plays this board in whatever mode. Unless the record has a goal, its goal is far away.
    void play(const Rows& rows, BoardSetup setup = {}, LevelRecord record = {}) {
        // A time in the record is kept, but the number of symbols and both thresholds are
        // overwritten, whatever the record says.
        record.time = record.time > 0 ? record.time : 100;
        record.numSymbols = 6;
        record.bonusThreshold = 100;
        record.startThreshold = 20;
        if (record.goal.empty() && !record.catchStars && record.goalSymbols.empty()) {
            record.goalSymbols = {0, 0, 0, 0, 0, 9999};
        }
        record = levelFrom(rows, record);
        // The same record goes into all three places, so the chosen mode does not change the
        // board.
        setup.levels = {{record}, record, record};
        deal(std::move(setup));
        // Waits until the opening is over, so that a test's own waits start on a board that takes
        // input.
        finishMove();
    }

    // Needs a successful deal first: there is no round to dereference before that.
    const Round& round() const { return *engine->round(); }
    const Grid& grid() const { return round().model.grid(); }
    int elapsed() const { return round().timer.clock().elapsedSeconds; }

    void finishMove() {
        // Advances in steps of 50 ms and gives up after 5000, or 250 simulated seconds, so a move
        // that never settles fails instead of hanging. A round that is over also ends the wait,
        // even if it is still busy.
        for (int frame = 0; round().busy && !round().over; ++frame) {
            ASSERT_LT(frame, 5000) << "the move never ends";
            wait(50ms);
        }
    }

    void tapCell(CellRef cell) { tap(BOARD_ORIGIN + centerOf(cell)); }
    void swipeCells(CellPair pair) {
        swipe(BOARD_ORIGIN + centerOf(pair.first), BOARD_ORIGIN + centerOf(pair.second));
    }
    /// Also one that is not for sale.
    void choose(Code powerup) const { round().shelf.onSelect(powerup); }

    void resume() {
        superLayer.popup.remove();
        engine->setPause(false);
    }

    bool shows(const std::string& words) const {
        // Compares whole captions and image names, not parts of them: "x1" does not match "x10".
        return std::ranges::count(texts(), words) + std::ranges::count(images(), words) > 0;
    }

    FXText& label() { return text.CreateText(overlay, {.fontName = "small", .x = 72, .y = 20}); }

    SceneManager scenes{stage};
    SoundManager sound{runtime, audio, scenes};
    SpritesManager sprites{runtime, sandbox, sound};
    TextEngine text{runtime, sandbox, audio};
    ParticleSystem particles{runtime};
    Session session;
    PersistentDataManager store{runtime, device};
    LanguageManager language;
    // Members are initialised in the order of their declaration, so this must stay below the ones
    // it is built from.
    BoardServices services{{{sprites, text}, particles}, session, store, language, scenes, dialogs, clock};

    Node& scene = stage.scenes().add<Group>();
    Node& overlay = stage.scenes().add<Group>();
    FakeBar timeBar;
    FakeBar comboBar;
    SuperLayer superLayer;
    // Declared after the services, bars and layers it is given, and therefore destroyed before
    // them.
    std::optional<BoardEngine> engine;

    Scope scope{runtime};
    std::vector<LevelUpEvent> wins;
    std::vector<GameOverEvent> losses;
    std::vector<Cue> cues;
};

} // namespace vorbela::board
