/*
 * Lists the player's challenge counts and average prize as rows of a label and a figure. build()
 * takes the numbers from the session's user, turns the average into a whole number and steps down
 * the popup row by row. The figures are those of the moment at which the popup is built.
 */
#include "screens/hubs/StatsPopup.h"

#include "managers/Session.h"
#include "managers/services/Usage.h"
#include "ui/Label.h"
#include "utilities/utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorbela {
namespace {

constexpr float POPUP_TOP = 15;
constexpr float MIDDLE_HEIGHT = 220;
constexpr float FIRST_ROW_Y = Popup::CONTENT_Y + 10;
constexpr float ROW_PITCH = 33;

// In a row, from its centre.
constexpr float COLUMN_WIDTH = 140;
constexpr float LABEL_Y = 13;
constexpr float LABEL_SCALE = 0.7F;
constexpr Vec2 FIGURE_LEFT{15, 15};
constexpr float FIGURE_SCALE = 1.5F;

/// Whole, and within what a figure can show: below 0 it is 0, and past the largest it is the largest.
std::int64_t figureOf(double value) {
    // The first double that no figure holds.
    constexpr double BEYOND = 0x1p63;
    // The upper bound is tested first because std::llround() has no defined result for a value
    // that does not fit. So 2.5 gives 3, -4 gives 0 and 1e19 gives the largest figure. A NaN fails
    // both comparisons and gives 0.
    return value >= BEYOND ? std::numeric_limits<std::int64_t>::max() : value > 0 ? std::llround(value) : 0;
}

} // namespace

void StatsPopup::build() {
    Popup& popup = addPopup(POPUP_TOP, {.title = "Statistiche Sfide",
                                        .height = MIDDLE_HEIGHT,
                                        .onClose = closeAction(),
                                        .onConfirm = closeAction()});

    // Without a user a default record takes its place, so the rows are still built.
    const UserRecord user = context_.session.user.value_or(UserRecord());
    const std::pair<const char*, std::int64_t> rows[] = {
        {"Giocate", user.sfideGiocate},
        {"Vittorie", user.sfideVinte},
        {"Sconfitte", user.sfidePerse},
        {"Pareggi", user.sfidePareggiate},
        {"Scalate Finite", user.scalateCompletate},
        {"Media Montepremi", figureOf(user.montepremiMedio)},
    };
    // Six rows at a pitch of 33 put the last one 5 * 33 = 165 below the first, at CONTENT_Y + 175.
    float y = FIRST_ROW_Y;
    for (const auto& [label, figure] : rows) {
        addRow(popup, y, label, figure);
        y += ROW_PITCH;
    }
}

void StatsPopup::entered() {
    PopupScene::entered();
    context_.usage.report("statspopup");
}

void StatsPopup::addRow(Node& popup, float y, const char* label, std::int64_t figure) const {
    Node& row = popup.addAt<Group>({0, y});
    addWords(row, context_.kit(),
             {.text = label, .at = {0, LABEL_Y}, .origin = Align::Right, .scale = LABEL_SCALE});
    // Negative counts are shown as 0. The figure starts at 15 and is shrunk to at most 140, so it
    // ends by 155 however many digits it has; the label ends at the row's centre.
    addFigures(row, context_.kit(),
               {.text = utils::comma_value(std::max<std::int64_t>(figure, 0)),
                .at = FIGURE_LEFT,
                .origin = Align::Left,
                .scale = FIGURE_SCALE})
        .shrinkToFit(COLUMN_WIDTH);
}

} // namespace vorbela
