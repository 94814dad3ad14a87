#pragma once

#include "host/graphics/Typeface.h"
#include "platform/core/Log.h"
#include "platform/data/Sandbox.h"

namespace vorbela::host {

/// The fonts among the resources, each opened when it is first asked for.
class Typefaces {
public:
    Typefaces(const Sandbox& sandbox, const Log& log) : sandbox_(sandbox), log_(log) {}

    /// The system font for a name that has no file; null, after a warning, when that is missing too.
    Typeface* named(const std::string& name);

private:
    const Sandbox& sandbox_;
    const Log& log_;
    std::map<std::string, std::unique_ptr<Typeface>> faces_;
};

} // namespace vorbela::host
