#pragma once

#include <SDL.h>

#include <utility>

namespace vorbela::host {

/// Keeps one of SDL's subsystems running. SDL counts its users, so several can live at once.
class Subsystem {
public:
    explicit Subsystem(Uint32 which) : running_(SDL_InitSubSystem(which) == 0 ? which : 0) {}
    Subsystem(Subsystem&& other) noexcept : running_(std::exchange(other.running_, 0)) {}
    ~Subsystem() { SDL_QuitSubSystem(running_); }

    explicit operator bool() const { return running_ != 0; }

private:
    Uint32 running_;
};

} // namespace vorbela::host
