#pragma once

#include <optional>

namespace vorbela {

/// The properties that a transition changes. Those left out stay as they are.
struct Pose {
    std::optional<float> x;
    std::optional<float> y;
    /// Both scales at once.
    std::optional<float> scale;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
    std::optional<float> alpha;
    std::optional<float> width;
    std::optional<float> height;

    /// Names everything but the size, for asking an object how it stands.
    static const Pose PLACEMENT;

    /// The same, with `scale` given as its two scales.
    Pose spelledOut() const;
    /// The pose at `progress` of the way to one that names the same properties.
    Pose towards(const Pose& target, float progress) const;
};

inline constexpr Pose Pose::PLACEMENT{.x = 0, .y = 0, .xScale = 1, .yScale = 1, .rotation = 0, .alpha = 1};

} // namespace vorbela
