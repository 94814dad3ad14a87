#pragma once

namespace vorbela {

struct Context;

/// Tells the scene manager which class stands behind each name.
void defineScenes(Context& context);

} // namespace vorbela
