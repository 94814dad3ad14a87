/*
 * Loops sounds through SDL's dummy audio driver and polls SDL_mixer's channels until they start or
 * fall silent.
 */
#include "host/audio/Mixer.h"

#include "platform/data/Files.h"

#include <gtest/gtest.h>

namespace vorbela::host {
namespace {

// A condition that holds returns at once; one that never does costs at least ten seconds, 10,000
// sleeps of 1 ms.
bool eventually(const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 10'000 && !condition(); ++attempt) {
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

TEST(Mixer, LoopsTwoSoundsAtOnceWithoutPaddingAndStopsOneThatIsStillRising) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = Mixer::open();
    ASSERT_TRUE(mixer);
    mixer->loop(installedResources() / "sounds/menu.mp3", 0, 1min);
    mixer->loop(installedResources() / "sounds/clock_tick.mp3", 1, 0s);
    ASSERT_TRUE(eventually([] { return Mix_Playing(-1) == 2; }));
    constexpr unsigned BYTES_PER_SECOND = 44'100 * 4;
    // Half a second is 88,200 bytes, so silence left at either end of the MP3 would show as a
    // remainder.
    EXPECT_EQ(Mix_GetChunk(1)->alen % (BYTES_PER_SECOND / 2), 0U) << "the loop is no whole number of beats";

    // Channel 0 is still early in its one-minute rise here, and channel 1 must play on
    // undisturbed.
    mixer->stop(0, 50ms);
    EXPECT_TRUE(eventually([] { return Mix_Playing(0) == 0; }));
    EXPECT_TRUE(Mix_Playing(1));
}

} // namespace
} // namespace vorbela::host
