#pragma once

#include "platform/core/Result.h"

#include <filesystem>
#include <memory>
#include <string_view>

struct _TTF_Font;

namespace vorbela::databases {

/// Measures text in a font file.
class Typeface {
public:
    static Result<Typeface> open(const std::filesystem::path& file);

    /// Of one line, in the unit of `size`.
    float width(std::string_view line, float size) const;

private:
    std::shared_ptr<_TTF_Font> font_;
};

} // namespace vorbela::databases
