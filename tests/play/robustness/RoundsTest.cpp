#include "platform/core/Sanitizer.h"
#include "platform/scenes/SceneManager.h"
#include "play/support/Phone.h"
#include "play/support/Soak.h"

#ifdef VORBELA_ADDRESS_SANITIZER
// The sanitizer keeps its own heap, which it counts here.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vorbela {
namespace {

/// Rounds in one bounded run; VORBELA_SOAK_SCALE multiplies them.
constexpr int ROUNDS = 20;
/// Midnight in Italy, where the objectives' days end. A run starts a minute and a half before, so that the
/// day ends in one of its first rounds and the others are played with the next day's objective.
constexpr Timestamp DAY_END = 1'700'002'800;
constexpr Timestamp START = DAY_END - 90;
/// What the heap may gain over all the rounds after the first: a leak of a few hundred bytes a round shows.
constexpr std::size_t HEAP_SLACK = 4096;

/// Only the sanitizer tells it to the byte. The C library's figure also takes in what each thread keeps for
/// reuse, which comes to tens of kilobytes that come and go.
std::optional<std::size_t> heapInUse() {
#ifdef VORBELA_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return std::nullopt;
#endif
}

/// Hub, a solo match left at once, the coin store, the energy store and the challenge hub, and back.
struct Rounds : testing::Test, Phone {
    Rounds() {
        options.ads = host::AdMode::Absent;
        options.host.startTime = START;
        start();
        reachHub();
    }

    /// How many objects, timers, transitions and listeners are alive once all has come to rest. They are
    /// counted on the challenge hub, which has discarded the hub's view: the hub's objective panel rightly
    /// changes with the objective of the day, whose prize has an object for each of its characters.
    Json playRound() {
        data().setEnergy(500);
        tapOn("btn_sologame");
        waitFor(scenes::SOLO_GAME);
        back();
        press("Ok");
        waitFor(scenes::HUB);

        tapOn("MONETE");
        waitFor(scenes::COIN_STORE);
        back();
        waitFor(scenes::HUB);

        tapOn("life_on");
        waitFor(scenes::ENERGY_STORE);
        back();
        waitFor(scenes::HUB);

        tapOn("btn_challenge_hub");
        waitFor(scenes::CHALLENGE_HUB);
        // Lets every fade and timer of the round run out, and a toast too: the one of a day that has just
        // ended outlasts them.
        wait(5s);
        waitUntil([this] { return host().stage().top().children().empty(); });
        // What the stand-ins record for a test to read is no part of the game.
        drive().log();
        const Json census = drive().stats();
        tapOn("btn_back");
        waitFor(scenes::HUB);
        return census;
    }
};

TEST_F(Rounds, LeaveNothingBehindThemAfterTheFirst) {
    const Json first = playRound();
    const auto heap = heapInUse();
    const int rounds = ROUNDS * soakScale();
    for (int round = 2; round <= rounds && !HasFailure(); ++round) {
        ASSERT_EQ(playRound().dump(), first.dump()) << "round " << round;
    }
    EXPECT_EQ(game().scenes.currentName(), scenes::HUB.name);
    if (heap) {
        const std::size_t grown = *heapInUse() - std::min(*heapInUse(), *heap);
        RecordProperty("heapGrowth", std::to_string(grown));
        std::cout << rounds << " rounds; the heap grew by " << grown << " bytes after the first\n";
        EXPECT_LT(grown, HEAP_SLACK);
    } else {
        std::cout << rounds << " rounds; the heap is not weighed, as only the address sanitizer counts it\n";
    }
}

} // namespace
} // namespace vorbela
