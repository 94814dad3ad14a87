/*
 * Builds a centred row of bars and repaints them from the answers given so far.
 */
#include "game/quiz/views/SetDisplay.h"

#include "managers/quiz/Question.h"

namespace vorbela {
namespace {

constexpr float BAR_PITCH = 32;

} // namespace

SetDisplay::SetDisplay(Runtime& runtime, Kit kit) : Group(runtime), kit_(kit) {
    for (int i = 0; i < SPIEDINO_LENGTH; ++i) {
        // Centres the row on x 0: three bars, for example, would stand at -32, 0 and 32.
        const float x = (static_cast<float>(i) - (SPIEDINO_LENGTH - 1) / 2.F) * BAR_PITCH;
        bars_.push_back(&kit.sprites.newImageRect(*this, "game", "spiedino_b", {{x, 0}}));
    }
}

void SetDisplay::update(const std::vector<bool>& answers) {
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        // The size is tested first, so no answer is read past the end; an empty list resets the
        // whole row.
        const char* frame = i >= answers.size() ? "spiedino_b" : answers[i] ? "spiedino_g" : "spiedino_r";
        bars_[i]->picture = kit_.sprites.picture("game", frame);
    }
}

} // namespace vorbela
