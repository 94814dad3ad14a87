#pragma once

#include "game/board/GameOverlay.h"
#include "managers/presentation/SpritesManager.h"
#include "platform/display/Shapes.h"

namespace vorbela::board {

/// The time bar: an upright tube that drains past three stars, each of which is lost as it runs dry.
class TimeGauge final : public Group, public TimeBar {
public:
    TimeGauge(Runtime& runtime, SpritesManager& sprites);

    float value() const override { return elapsed_; }
    void setValue(float percent, bool animated) override;
    int activeStars() const override;

private:
    Rectangle& fill_;
    std::vector<Node*> stars_;
    float elapsed_ = 0;
};

} // namespace vorbela::board
