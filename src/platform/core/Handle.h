#pragma once

#include <memory>

namespace vorbela {

/// Calls the function with which a C library releases one of its objects.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library.
template <class Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<release>>;

} // namespace vorbela
