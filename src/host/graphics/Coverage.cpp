/*
 * Averages ink by area in two passes, rows first and then columns, which costs less than visiting
 * the whole covered block for each new pixel. `sharesOf` gives the weights for both.
 */
#include "host/graphics/Coverage.h"

#include <algorithm>

namespace vorbela::host {
namespace {

/// How much of one old row or column goes into a new one.
struct Share {
    std::ptrdiff_t from;
    std::ptrdiff_t to;
    float weight;
};

std::vector<Share> sharesOf(float start, float length, int oldCount, int newCount) {
    const float step = length / static_cast<float>(newCount);
    std::vector<Share> shares;
    for (int to = 0; to < newCount; ++to) {
        const float low = start + step * static_cast<float>(to);
        const float high = low + step;
        for (int from = std::max(static_cast<int>(low), 0);
             from < oldCount && static_cast<float>(from) < high; ++from) {
            const auto edge = static_cast<float>(from);
            shares.push_back({from, to, (std::min(edge + 1, high) - std::max(edge, low)) / step});
        }
    }
    return shares;
}

} // namespace

Coverage shrinkInk(const SDL_Surface& ink, const Rect& area, int width, int height) {
    // Starts at zero, as the shares are added up in it.
    Coverage lowered(static_cast<std::size_t>(ink.w * height));
    for (const Share& row : sharesOf(area.y, area.height, ink.h, height)) {
        // Rows lie `pitch` bytes apart, which can be more than the width.
        const Uint8* const from = static_cast<const Uint8*>(ink.pixels) + row.from * ink.pitch;
        float* const to = lowered.data() + row.to * ink.w;
        // Brings bytes to the range from 0 to 1, so the second pass needs no scaling.
        const float weight = row.weight / 255;
        for (int x = 0; x < ink.w; ++x) {
            to[x] += weight * static_cast<float>(from[x]);
        }
    }

    Coverage shrunk(static_cast<std::size_t>(width * height));
    const std::vector<Share> columns = sharesOf(area.x, area.width, ink.w, width);
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        const float* const from = lowered.data() + y * ink.w;
        float* const to = shrunk.data() + y * width;
        for (const Share& column : columns) {
            to[column.to] += column.weight * from[column.from];
        }
    }
    return shrunk;
}

} // namespace vorbela::host
