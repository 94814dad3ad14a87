#pragma once

#include "platform/core/Geometry.h"

#include <SDL.h>

#include <vector>

namespace vorbela::host {

/// How much of each pixel is inked, from 0 to 1, row by row.
using Coverage = std::vector<float>;

/// Shrinks `area` of a surface that has one byte of ink for each pixel. Each new pixel is the mean of exactly
/// the part that it covers, and there is no ink outside the surface.
Coverage shrinkInk(const SDL_Surface& ink, const Rect& area, int width, int height);

} // namespace vorbela::host
