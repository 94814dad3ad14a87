/*
 * Packs boxes on a sheet by tracking the largest empty rectangles and giving each box the topmost
 * place that fits. pack() tries the boxes by height and then by width, and narrows the gap by one
 * after both fail. Each attempt starts with a fresh FreeSpace, and overwrites the places that a
 * failed one left in unpinned slots.
 */
#include "Packing.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace vorbela::assets {
namespace {

/// The room left on a sheet, kept as the largest empty rectangles, which overlap one another.
class FreeSpace {
public:
    explicit FreeSpace(Box sheet) : areas_{sheet} {}

    // Looking at one area at a time is enough, because a free box always lies whole within one of
    // the largest rectangles.
    bool holds(const Box& box) const {
        return std::ranges::any_of(areas_, [&](const Box& area) { return area.contains(box); });
    }

    /// The topmost, then leftmost, place for a box of that size.
    std::optional<Box> find(int width, int height) const {
        std::optional<Box> best;
        for (const Box& area : areas_) {
            const Box place{area.x, area.y, width, height};
            if (area.contains(place) && (!best || std::pair(area.y, area.x) < std::pair(best->y, best->x))) {
                best = place;
            }
        }
        return best;
    }

    void take(const Box& box) {
        // add() fills areas_ again during the loop, so the old list is moved out first.
        for (const Box& area : std::exchange(areas_, {})) {
            if (!area.overlaps(box)) {
                add(area);
                continue;
            }
            // The strips to the left, above, right and below keep the area's full extent and so
            // overlap. Taking 10 by 10 from the corner of 30 by 20 leaves 20 by 20 and 30 by 10.
            add({area.x, area.y, box.x - area.x, area.height});
            add({area.x, area.y, area.width, box.y - area.y});
            add({box.right(), area.y, area.right() - box.right(), area.height});
            add({area.x, box.bottom(), area.width, area.bottom() - box.bottom()});
        }
    }

private:
    void add(const Box& area) {
        if (!area.empty() && !holds(area)) {
            std::erase_if(areas_, [&](const Box& other) { return area.contains(other); });
            areas_.push_back(area);
        }
    }

    std::vector<Box> areas_;
};

// With a gap of 2, two boxes 10 wide fit a sheet of 22, as 12 + 12 = 22 + 2.
bool packInOrder(std::span<Slot* const> slots, int width, int height, int gap) {
    // Each box carries its gap on the right and below, where the sheet's edge needs none.
    FreeSpace space({0, 0, width + gap, height + gap});
    for (Slot* slot : slots) {
        Box& box = slot->box;
        const auto place = slot->pinned ? Box{box.x, box.y, box.width + gap, box.height + gap}
                                        : space.find(box.width + gap, box.height + gap);
        // This test matters for pinned slots, whose place has not come from find().
        if (!place || !space.holds(*place)) {
            return false;
        }
        space.take(*place);
        box.x = place->x;
        box.y = place->y;
    }
    return true;
}

} // namespace

bool pack(std::span<Slot* const> slots, int width, int height, int gap) {
    std::vector order(slots.begin(), slots.end());
    std::erase_if(order, [](const Slot* slot) { return slot->box.empty(); });
    for (; gap >= 0; --gap) {
        for (const auto side : {&Box::height, &Box::width}) {
            // Pinned slots go first, before others can take their place, then the larger sides.
            std::ranges::stable_sort(order, std::greater{}, [&](const Slot* slot) {
                return std::pair(slot->pinned, slot->box.*side);
            });
            if (packInOrder(order, width, height, gap)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace vorbela::assets
