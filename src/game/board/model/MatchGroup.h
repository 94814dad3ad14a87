#pragma once

#include "game/board/model/Cell.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vorbela::board {

/// The shortest line that counts.
inline constexpr int LINE_LENGTH = 3;

/// Why a group goes, when it is not a line.
struct Fx {
    /// What was collected or fired.
    Code type = EMPTY;
    /// How many were collected; 0 when it was fired.
    int quantity = 0;
    /// Where it was fired.
    std::optional<CellRef> center;

    bool operator==(const Fx&) const = default;
};

struct Hit {
    CellRef cell;
    /// The modifier that is left when only the modifier was hit. Absent when the content goes.
    std::optional<Modifier> modifyTo;
};

/// The squares that are hit together, and scored together.
struct MatchGroup {
    std::vector<Hit> hits;
    std::optional<Fx> fx;

    int size() const { return static_cast<int>(hits.size()); }
    bool empty() const { return hits.empty(); }
    void add(CellRef cell) { hits.push_back({cell}); }
    bool containsCell(CellRef cell) const { return std::ranges::find(hits, cell, &Hit::cell) != hits.end(); }
};

/// Whether the larger group holds every square of the smaller one.
inline bool isSubset(const MatchGroup& a, const MatchGroup& b) {
    const MatchGroup& smaller = a.size() < b.size() ? a : b;
    const MatchGroup& larger = a.size() < b.size() ? b : a;
    return std::ranges::all_of(smaller.hits, [&](const Hit& hit) { return larger.containsCell(hit.cell); });
}

} // namespace vorbela::board
