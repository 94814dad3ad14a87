/*
 * Shows the pot as a number on a plate whose picture follows the status, yellow until the first
 * setStatus.
 */
#include "game/quiz/views/PotPlate.h"

namespace vorbela {
namespace {

const char* frameOf(PotPlate::Status status) {
    using enum PotPlate::Status;
    switch (status) {
    case Yellow: return "scalata_m_yellow";
    case Green: return "scalata_m_green";
    case Red: return "scalata_m_red";
    case Frozen: return "scalata_m_red_frozen";
    // Blue is the plain frame, which the return below the switch gives.
    case Blue: break;
    }
    return "scalata_m";
}

} // namespace

PotPlate::PotPlate(Runtime& runtime, Kit kit)
    : Group(runtime),
      kit_(kit),
      plate_(kit.sprites.newImageRect(*this, "game", frameOf(Status::Yellow))),
      label_(
          addAt<Text>({0, -1.5F}, "0", TextStyle{.font = SYSTEM_FONT_BOLD, .size = 18, .embossed = true})) {}

void PotPlate::setStatus(Status status) {
    plate_.picture = kit_.sprites.picture("game", frameOf(status));
}

} // namespace vorbela
