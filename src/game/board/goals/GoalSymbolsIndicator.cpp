/*
 * Builds a centred column of bars, one for each kind with a target above 0, and refreshes bars and
 * counts from the scoreboard. The rows are made once, in the constructor; an update changes only
 * their values.
 */
#include "game/board/goals/GoalSymbolsIndicator.h"

#include "game/board/view/Lettering.h"

namespace vorbela::board {
namespace {

constexpr float ROW_PITCH = 23;

std::string countText(int count, int target) {
    return fmt::format("{}/{}", count, target);
}

} // namespace

GoalSymbolsIndicator::GoalSymbolsIndicator(Runtime& runtime, const BoardKit& kit, const BoardArt& art,
                                           std::span<const int> targets)
    : GoalIndicator(runtime) {
    for (Code kind = 1; kind <= std::ssize(targets); ++kind) {
        // Skipping 0 also keeps it from becoming a divisor in `setProgress`. Targets of {0, 12, 0,
        // 11, 11} give rows for kinds 2, 4 and 5.
        if (targets[kind - 1] > 0) {
            addRow(kit, art, kind, targets[kind - 1]);
        }
    }
    // Needs the final number of rows. Three rows start at place -1 and stand at -23, 0 and 23; two
    // stand at -11.5 and 11.5.
    for (float place = -static_cast<float>(rows_.size() - 1) / 2; const Row& row : rows_) {
        row.bar->position.y = ROW_PITCH * place++;
    }
}

void GoalSymbolsIndicator::updateIndicators(const Grid& /*grid*/, const Scoreboard& scoreboard,
                                            std::optional<CellRef> /*caughtAt*/) {
    for (const auto& [kind, target, bar, label] : rows_) {
        bar->setProgress(scoreboard.symbolCount(kind), target);
        // The bar stops at full but the text is not capped: 14 against a target of 12 reads
        // "14/12".
        label->setText(countText(scoreboard.symbolCount(kind), target));
    }
}

void GoalSymbolsIndicator::addRow(const BoardKit& kit, const BoardArt& art, Code kind, int target) {
    auto& bar = add<GoalBar>(kit.sprites, art.look(), kind, art.content(kind));
    FXText& label = kit.text.CreateText(bar, {.fontName = "small",
                                              .text = countText(0, target),
                                              .x = GoalBar::WIDTH / 2 - 6,
                                              .originX = Align::Right});
    label.setScale(0.5F);
    popInOnChange(label);
    rows_.push_back({kind, target, &bar, &label});
}

} // namespace vorbela::board
