/*
 * Builds a list row once, in its constructor, with no later update. The state and the viewer's
 * result pick a tint and a medal, and the tint colours the base even when a play button takes the
 * medal's place. The names go on the two wings, and a time left makes the right wing hold two
 * lines.
 */
#include "ui/widgets/ChallengeRow.h"

namespace vorbela {
namespace {

/// The middle of each dark wing, and the room on it.
constexpr float WING_X = 67;
// Centred on 67, a label 64 wide runs from 35 to 99, inside the row's half width of 106.5.
constexpr float WING_WIDTH = 64;
constexpr float NAME_SIZE = 12;
constexpr float SMALLEST_NAME_SIZE = 10;
constexpr float EXPIRY_SIZE = 11;
constexpr float HALF_LINE = 7;

struct Look {
    Color tint;
    const char* medal;
};

Look lookOf(ChallengeState state, bool won) {
    switch (state) {
    // Which of the two won does not matter here: `won` already gives the result as the viewer sees
    // it.
    case ChallengeState::FirstPlayerWon:
    case ChallengeState::SecondPlayerWon:
        return won ? Look{Color::hex(0x40D28E), "challenge_won"}
                   : Look{Color::hex(0xF3A590), "challenge_lost"};
    case ChallengeState::Tie: return {Color::hex(0x94DEF3), "challenge_tie"};
    case ChallengeState::Expired: return {Color::hex(0x999999), "challenge_expired"};
    case ChallengeState::WaitingFbOpponent: return {Color::hex(0xFFD495), "challenge_wait"};
    default: return {Color::hex(0x8DC9F9), "challenge_wait"};
    }
}

std::string nameOf(const std::optional<UserRecord>& player, const char* otherwise) {
    // A missing player and an empty name both get the fallback.
    return player && !player->name.empty() ? player->name : otherwise;
}

} // namespace

ChallengeRow::ChallengeRow(Runtime& runtime, Kit kit, const ChallengeRecord& challenge, Standing standing)
    : Group(runtime) {
    const Look look = lookOf(challenge.stato, standing.won);
    kit.sprites.newImageRect(*this, "gui2", "challenge_base_h").tint = look.tint;
    if (standing.onPlay) {
        kit.sprites.newButton(*this, {.sheet = "gui2",
                                      .frame = "challenge_play",
                                      .overFrame = "challenge_play",
                                      .onRelease = std::move(standing.onPlay)});
    } else {
        kit.sprites.newImageRect(*this, "gui2", look.medal);
    }

    const std::chrono::seconds left(challenge.expireInSeconds);
    // At 0 or below there is no expiry line, and the second name stays centred.
    const bool expires = left > 0s;
    addLabel(nameOf(challenge.firstPlayer, "Pippo"), {-WING_X, 0}, Align::Left, NAME_SIZE);
    addLabel(nameOf(challenge.secondPlayer, "?"), {WING_X, expires ? -HALF_LINE : 0}, Align::Right,
             NAME_SIZE);
    if (expires) {
        // 3725 seconds give "01h 02m". Hours are not split into days, so 90000 seconds give "25h
        // 00m".
        addLabel(fmt::format("{:02}h {:02}m", left / 1h, left % 1h / 1min), {WING_X, HALF_LINE}, Align::Right,
                 EXPIRY_SIZE);
    }
}

void ChallengeRow::addLabel(std::string_view text, Vec2 at, Align align, float fontSize) {
    addAt<Text>(at, text,
                TextStyle{.font = SYSTEM_FONT_BOLD,
                          .size = fontSize,
                          .align = align,
                          .width = WING_WIDTH,
                          .overflow = Overflow::Ellipsis,
                          .cutSize = SMALLEST_NAME_SIZE});
}

} // namespace vorbela
