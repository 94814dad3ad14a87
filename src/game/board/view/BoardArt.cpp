/*
 * Maps codes, modifiers and kinds of square to frames of one symbol sheet, and builds the particle
 * types for eliminations. The variant's look decides once, at construction, which sheet is loaded,
 * and each lookup then picks the frame numbers that fit it. The particle types build on one
 * another, from stars through supermatchParticles to fairyDust.
 */
#include "game/board/view/BoardArt.h"

namespace vorbela::board {
namespace {

constexpr int LEGACY_CELL_FRAME = 177;
constexpr int LEGACY_MOD_FRAME = 242;
constexpr int MODIFIER_FRAMES = 4;

std::shared_ptr<const ImageSheet> loadLegacySheet(Runtime& runtime) {
    // A side of 960 holds 16 frames of 60, and 16 rows of 16 make the 256.
    return ImageSheet::loadGrid(runtime, {"images/syms_sheet.png"}, {60, 60}, 256, {960, 960});
}

} // namespace

void registerBoardSheets(SpritesManager& sprites) {
    for (const std::string key : {"syms", "help", "game", "gui1"}) {
        sprites.registerSheet(key, "board/" + key + "_sheet");
    }
}

BoardArt::BoardArt(Runtime& runtime, SpritesManager& sprites, const Look& look)
    : look_(look),
      symbols_(look.usesLegacySheet ? loadLegacySheet(runtime) : sprites.loadSheet("syms")),
      hintSheet_(ImageSheet::loadGrid(runtime, {"images/hint_sheet.png"}, {60, 120}, 40, {600, 480})),
      stars_(Picture::load(runtime, {"images/colored_stars.png"})) {}

Picture BoardArt::content(Code code) const {
    if (look_.usesLegacySheet) {
        return frame(legacyCode(code));
    }
    // The last power-ups share their codes with the modifiers' frames, so their pictures come after those.
    return frame(code < MOD_BASE ? code : code + MODIFIER_FRAMES);
}

Picture BoardArt::overlay(Modifier modifier) const {
    const int first = look_.usesLegacySheet ? LEGACY_MOD_FRAME : MOD_BASE;
    // Modifiers count from 1 after None, so the first one lands exactly on the first frame.
    return modifier == Modifier::None ? Picture{} : frame(first + static_cast<int>(modifier) - 1);
}

Picture BoardArt::background(int offset) const {
    // Offsets 0 and 1 are the plain squares, 2 the goal and 3 the wall. On the legacy sheet a wall
    // is thus frame 180.
    return frame((look_.usesLegacySheet ? LEGACY_CELL_FRAME : CELL_BASE + 1) + offset);
}

ParticleType BoardArt::stars() const {
    return {.picture = stars_,
            .size = {look_.particleSize, look_.particleSize},
            .ringRadius = 20,
            .rotationSpeed = 90,
            .alpha = {0.4F, 0.25F},
            .fadeInSpeed = 4,
            .scale = {0.2F, 0.25F},
            .scaleSpeed = 0.25F,
            .diesOffScreen = true};
}

ParticleType BoardArt::matchParticles() const {
    ParticleType type = stars();
    type.speed = {70, 25};
    type.lifetime = 100ms;
    return type;
}

ParticleType BoardArt::supermatchParticles() const {
    ParticleType type = stars();
    type.blend = Blend::Add;
    type.speed = {30, 25};
    type.weight = 0.4F;
    type.fadeOutSpeed = -1.2F;
    type.fadeOutDelay = 400ms;
    type.lifetime = 750ms;
    return type;
}

// Additive blending, speed, weight and the 400 ms before fading carry over from
// supermatchParticles, so a change there shows here too.
ParticleType BoardArt::fairyDust() const {
    ParticleType type = supermatchParticles();
    type.ringRadius = look_.fairyDustRadius;
    type.fadeOutSpeed = -0.8F;
    type.lifetime = 2s;
    return type;
}

} // namespace vorbela::board
