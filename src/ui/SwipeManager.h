#pragma once

#include "platform/display/Node.h"

namespace vorbela {

struct SwipeEvent {
    enum class Type { Left, Right, Up, Down };

    Type type = Type::Left;
    /// Where the finger was when the swipe was recognised, and where it came down.
    Vec2 position;
    Vec2 start;
    Node* target = nullptr;
};

/// Turns the touches on a node into at most one swipe each. Clearing the node's `onTouch` stops it.
namespace SwipeManager {

/// A swipe is longer than this along one of the axes.
inline constexpr float MIN_SWIPE_DISTANCE = 30;

/// Calls `onSwipe` as soon as the finger has gone far enough.
void moveListener(Node& target, std::function<void(const SwipeEvent&)> onSwipe);
/// Raises the swipe on the event bus when the finger lifts.
void swipeListener(Node& target);

} // namespace SwipeManager
} // namespace vorbela
