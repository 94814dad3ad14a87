/*
 * Drives the runtime and stage by hand: `wait` passes time, `swipe` sends touches, and the rest
 * looks up what the stage shows by its words. A tap is a swipe that ends where it began.
 */
#include "support/FakeHost.h"

#include "platform/data/Files.h"

#include <algorithm>

namespace vorbela {

FakeHost::FakeHost() : sandbox(installedResources(), documents.path(), temporary.path()) {}

void FakeHost::wait(Duration span) {
    while (span > 0us) {
        worker.finish();
        // Skips idle time but never moves less than a frame, unless less is left. With 5 s to go
        // and 2 s idle, the step is 2 s.
        const Duration step = std::min(span, std::max(FRAME_TIME, runtime.idleTime().value_or(span)));
        clock.move(step);
        runtime.advance(step);
        span -= step;
    }
}

void FakeHost::swipe(Vec2 from, Vec2 to) {
    stage.touch(Touch::Phase::Began, from);
    if (to != from) {
        stage.touch(Touch::Phase::Moved, to);
    }
    stage.touch(Touch::Phase::Ended, to);
}

std::optional<Vec2> FakeHost::find(std::string_view words) const {
    const auto all = sights();
    const auto sight =
        std::find_if(all.rbegin(), all.rend(), [words](const auto& s) { return s.caption.words == words; });
    return sight == all.rend() ? std::nullopt : std::optional(sight->center);
}

void FakeHost::tapOn(std::string_view words) {
    const auto center = find(words);
    // A failure leaves only this function; the calling test goes on.
    ASSERT_TRUE(center) << "nothing on the screen is called " << words;
    tap(*center);
}

std::vector<std::string> FakeHost::captions(Caption::Kind kind) const {
    std::vector<std::string> words;
    for (const auto& sight : sights()) {
        if (sight.caption.kind == kind) {
            words.push_back(sight.caption.words);
        }
    }
    return words;
}

} // namespace vorbela
