#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorbela {

using MeasureText = std::function<float(std::string_view)>;

/// Cuts UTF-8 into lines at "\n" and, when `width` is above 0, at spaces so that none is wider.
/// A word that is too wide by itself is cut between two characters.
std::vector<std::string> breakLines(std::string_view text, float width, const MeasureText& measure);

/// The line, or as much of it as fits `width` with "…" behind.
std::string shortenLine(std::string_view line, float width, const MeasureText& measure);

} // namespace vorbela
