#include "platform/scenes/SceneManager.h"
#include "play/support/Phone.h"
#include "play/support/Soak.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer keeps its own heap, which it counts here.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vorbela {
namespace {

/// Rounds in one bounded run; VORBELA_SOAK_SCALE multiplies them.
constexpr int ROUNDS = 20;
/// What the heap may gain over all the rounds after the first: a leak of a few hundred bytes a round shows.
constexpr std::size_t HEAP_SLACK = 4096;

std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

/// Hub, a solo match left at once, the challenge hub, the coin store and the energy store, and back.
struct Rounds : testing::Test, Phone {
    Rounds() {
        options.ads = host::AdMode::Absent;
        start();
        reachHub();
    }

    void playRound() {
        data().setEnergy(500);
        tapOn("btn_sologame");
        waitFor(scenes::SOLO_GAME);
        back();
        press("Ok");
        waitFor(scenes::HUB);

        tapOn("btn_challenge_hub");
        waitFor(scenes::CHALLENGE_HUB);
        tapOn("btn_back");
        waitFor(scenes::HUB);

        tapOn("MONETE");
        waitFor(scenes::COIN_STORE);
        back();
        waitFor(scenes::HUB);

        tapOn("life_on");
        waitFor(scenes::ENERGY_STORE);
        back();
        waitFor(scenes::HUB);
        // Lets every fade and timer of the round run out.
        wait(5s);
        // What the stand-ins record for a test to read is no part of the game.
        drive().log();
    }

    Json census() const { return drive().stats(); }
};

TEST_F(Rounds, LeaveNothingBehindThemAfterTheFirst) {
    playRound();
    const Json first = census();
    const std::size_t heap = heapInUse();
    const int rounds = ROUNDS * soakScale();
    for (int round = 2; round <= rounds && !HasFailure(); ++round) {
        playRound();
        ASSERT_EQ(census().dump(), first.dump()) << "round " << round;
    }
    EXPECT_EQ(game().scenes.currentName(), scenes::HUB.name);
    const std::size_t grown = heapInUse() - std::min(heapInUse(), heap);
    RecordProperty("heapGrowth", std::to_string(grown));
    std::cout << rounds << " rounds; the heap grew by " << grown << " bytes after the first\n";
    EXPECT_LT(grown, HEAP_SLACK);
}

} // namespace
} // namespace vorbela
