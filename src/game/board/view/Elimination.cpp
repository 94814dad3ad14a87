/*
 * Collects the objects that one group hits and then plays their removal or weakening with texts,
 * particles and sound. The constructor changes the view's table at once, so groups must be built
 * in the order in which they strike; play() only starts animations and timers. Removed objects end
 * up transparent but still on the piece layer, and targets() lets the caller recycle them.
 */
#include "game/board/view/Elimination.h"

#include "game/board/view/BoardGeometry.h"
#include "game/board/view/Lettering.h"
#include "platform/particles/ParticleSystem.h"

namespace vorbela::board {
namespace {

constexpr auto ELIMINATE_DELAY = 200ms;
constexpr auto ELIMINATE_TIME = 250ms;
constexpr Color CHAIN_COLOR{0, 1, 1};
constexpr Color SCORE_COLOR{0.9F, 1, 0.3F};

Cue chainCue(int chainLength) {
    constexpr std::array CUES{Cue::ObjEliminate, Cue::MultX2, Cue::MultX3, Cue::MultX4,
                              Cue::MultX5,       Cue::MultX6, Cue::MultX7, Cue::MultX8};
    // A chain of 1 gives the plain sound, 3 gives MultX3, and 8 or more give MultX8. The length
    // must be at least 1, or the index falls outside the table.
    return CUES[std::min<std::size_t>(chainLength, CUES.size()) - 1];
}

} // namespace

Elimination::Elimination(BoardView& view, const MatchGroup& group) : view_(view), fx_(group.fx) {
    for (const Hit& hit : group.hits) {
        if (CellObject* object = view.objectAt(hit.cell)) {
            targets_.push_back({object, hit});
        }
        // A hit that only changes the modifier leaves the object on its square, where a later
        // group can still find it.
        if (!hit.modifyTo) {
            view.vacate(hit.cell);
        }
    }
}

Duration Elimination::play(const Setting& setting, int score, int chainLength, Duration delay) const {
    // A group that comes from an effect shows neither its score nor the chain.
    if (!fx_) {
        showTexts(setting, score, chainLength, delay);
    }
    Duration end = delay + ELIMINATE_DELAY;
    for (const Target& target : targets_) {
        if (target.hit.modifyTo) {
            weaken(target, delay + ELIMINATE_DELAY);
        } else {
            remove(target, delay + ELIMINATE_DELAY);
            // After a delay of 100 ms a removal ends at 100 + 200 + 250 = 550 ms. A group that
            // only weakens is over at 300 ms, as changing a modifier takes no time.
            end = delay + ELIMINATE_DELAY + ELIMINATE_TIME;
        }
        // The particles start 200 ms before the object begins to shrink.
        showParticles(setting, target.hit.cell, delay);
    }
    playCue(view_, cue(chainLength), delay);
    return end;
}

void Elimination::showTexts(const Setting& setting, int score, int chainLength, Duration delay) const {
    // Needs at least one target, as does the default case of cue().
    const Vec2 from = centerOf(targets_.front().hit.cell);
    const bool chained = chainLength > 1;
    if (chained) {
        showFloatingText(setting.kit.text, setting.effectsLayer,
                         {"x" + std::to_string(chainLength), from, CHAIN_COLOR, 1.5F * CELL_SIZE, delay});
    }
    // In a chain the score comes after the multiplier, which rises from the same square: with a
    // delay of 200 ms, "x2" shows at 200 ms and the score at 600 ms.
    showFloatingText(setting.kit.text, setting.effectsLayer,
                     {std::to_string(score), from, SCORE_COLOR, CELL_SIZE, chained ? 3 * delay : delay});
}

void Elimination::showParticles(const Setting& setting, CellRef cell, Duration delay) const {
    // Counts the objects caught, not the hits, so squares emptied by an earlier group do not make
    // a match long.
    const bool isLong = size() > LINE_LENGTH;
    auto& emitter = setting.effectsLayer.addAt<ParticleEmitter>(
        centerOf(cell), isLong ? setting.art.supermatchParticles() : setting.art.matchParticles(),
        Emission{
            .perSecond = isLong ? 18.F : 24.F, .duration = 200ms, .delay = delay, .removesEmitter = true});
    emitter.setScale(setting.art.look().cellScale);
    setting.kit.particles.start(emitter);
}

void Elimination::remove(const Target& target, Duration delay) const {
    // Runs with the same delay and time as the fading below, so the goal turns over while its
    // object disappears.
    view_.clearGoal(target.hit.cell, delay, ELIMINATE_TIME);
    if (target.object->content().sym == POWERUPS_STAR) {
        playCue(view_, Cue::StarDestroyed, ELIMINATE_DELAY);
    }
    target.object->animateTo({.scale = 0.1F, .alpha = 0}, {.time = ELIMINATE_TIME, .delay = delay});
}

void Elimination::weaken(const Target& target, Duration delay) {
    // The callback holds the object and the new modifier but not the target, so this Elimination
    // may be gone when it runs.
    target.object->after(delay, [&object = *target.object, left = *target.hit.modifyTo] {
        // The sound depends on the old modifier and must be chosen before it is replaced.
        playCue(object, isFrozen(object.content().mod) ? Cue::IceBroken : Cue::ChainBroken);
        object.setModifier(left);
    });
}

Cue Elimination::cue(int chainLength) const {
    if (!fx_) {
        return chainCue(chainLength);
    }
    if (!fx_->center) {
        return Cue::ObjEliminate;
    }
    switch (fx_->type) {
    case POWERUPS_SINGLEBOMB: return Cue::Bomb;
    case POWERUPS_SINGLEMOUTH: return Cue::SingleMouth;
    case POWERUPS_DESTROYCOLOR: return Cue::DestroyColorFzz;
    // For other effects just the group whose first target lies on the centre gets the bomb, so an
    // effect split into several groups does not sound it for each.
    default: return targets_.front().hit.cell == *fx_->center ? Cue::Bomb : Cue::ObjEliminate;
    }
}

} // namespace vorbela::board
