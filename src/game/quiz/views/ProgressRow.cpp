/*
 * Repaints the row from two numbers and animates only the difference from the last call.
 * markerSquare_ remembers where the marker stood, so update can tell an advance from a restart and
 * moves just the squares in between.
 */
#include "game/quiz/views/ProgressRow.h"

#include "game/quiz/rules/Climb.h"

namespace vorbela {
namespace {

constexpr float SQUARE_PITCH = 15;
constexpr float CLIMBED_DROP = 14;
constexpr float LAST_SQUARE_SCALE = 1.1F;
constexpr Duration TIME_PER_SQUARE = 100ms;

float xOf(int square) {
    return static_cast<float>(square) * SQUARE_PITCH;
}

// With current 3 and furthest 6, squares 1 and 2 count as climbed, 6 is the furthest, 3 to 5 lie
// below it and the rest are untouched. The first test must stay first: after a success current is
// 22 and furthest 21, and the last square still has to show as climbed.
const char* frameOf(int square, int current, int furthest) {
    if (square < current) {
        return "scalata_q_g";
    }
    if (square == furthest) {
        return "scalata_q_r";
    }
    return square < furthest ? "scalata_q_y" : "scalata_q_b";
}

void glide(Node& node, const Pose& target, Duration time, Duration delay = {}) {
    node.cancelTransitions();
    node.animateTo(target, {.time = time, .delay = delay, .tag = CLIMB_TAG});
}

} // namespace

ProgressRow::ProgressRow(Runtime& runtime, Kit kit) : Group(runtime), kit_(kit) {
    for (int square = 1; square <= Climb::CLIMB_QUESTIONS; ++square) {
        squares_.push_back(
            &kit.sprites.newImageRect(*this, "game", frameOf(square, 0, 0), {{xOf(square), 0}}));
    }
    squares_.back()->setScale(LAST_SQUARE_SCALE);
    marker_ = &kit.sprites.newImageRect(*this, "game", "scalata_c");
}

void ProgressRow::update(int current, int furthest) {
    const int previous = std::exchange(markerSquare_, current - 1);
    if (markerSquare_ != previous) {
        // Each square takes 100 ms: on a fall from square 5 to the start the marker needs 500 ms,
        // while square 5 returns at once and square 1 after 400 ms.
        glide(*marker_, {.x = xOf(markerSquare_)}, std::abs(markerSquare_ - previous) * TIME_PER_SQUARE);
    }
    int number = 0;
    for (Image* square : squares_) {
        square->picture = kit_.sprites.picture("game", frameOf(++number, current, furthest));
        if (number > previous && number < current) {
            glide(*square, {.y = CLIMBED_DROP}, TIME_PER_SQUARE);
        } else if (number >= current && number <= previous) {
            // On a restart the squares return one after another, behind the marker.
            glide(*square, {.y = 0}, TIME_PER_SQUARE, (previous - number) * TIME_PER_SQUARE);
        }
    }
}

} // namespace vorbela
