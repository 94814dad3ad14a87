/*
 * Computes edges, overlap and containment for whole-number rectangles whose right and bottom edges
 * lie just outside them.
 */
#pragma once

namespace vorbela::assets {

/// A rectangle on a grid of whole points or pixels.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }

    bool overlaps(const Box& other) const {
        // Strict comparisons let boxes touch: one from 0 to 10 does not overlap one starting at
        // 10.
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    // Shared edges count as inside, so a box contains itself.
    bool contains(const Box& other) const {
        return x <= other.x && y <= other.y && other.right() <= right() && other.bottom() <= bottom();
    }

    bool operator==(const Box&) const = default;
};

} // namespace vorbela::assets
