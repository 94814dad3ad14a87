#pragma once

#include "managers/objectives/ObjectiveEntry.h"
#include "ui/Kit.h"

namespace vorbela {

/// A past objective's day, stars and cost, on a card whose tint tells whether it is selected, played or on
/// sale.
class ObjectiveRow : public Node {
public:
    ObjectiveRow(Runtime& runtime, Kit kit, Vec2 extent, const ObjectiveEntry& entry, bool selected);

private:
    void addHead(Kit kit, const std::string& day);
    void addStars(Kit kit, int stars, Blend gold);
    void addCost(Kit kit, int cost, Blend gold);
};

} // namespace vorbela
