#pragma once

#include "managers/server/Records.h"
#include "platform/display/Node.h"
#include "ui/Kit.h"

namespace vorbela {

/// One challenge of the list: the two players' names, and between them how it stands.
class ChallengeRow : public Group {
public:
    static constexpr Vec2 SIZE{213, 52};

    /// What the challenge is to the player who looks at it.
    struct Standing {
        bool won = false;
        /// Given when it waits for this player, who then gets a key in place of the medal.
        std::function<void()> onPlay;
    };

    ChallengeRow(Runtime& runtime, Kit kit, const ChallengeRecord& challenge, Standing standing);

private:
    void addLabel(std::string_view text, Vec2 at, Align align, float fontSize);
};

} // namespace vorbela
