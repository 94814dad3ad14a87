#pragma once

#include "host/HostOptions.h"
#include "host/graphics/Bitmap.h"
#include "host/system/Subsystem.h"
#include "platform/core/Result.h"

namespace vorbela::host {

/// A window with its renderer: on the graphics card where there is one, else in software.
class Window {
public:
    /// Finds the display, which is quick.
    static Result<Subsystem> connect();
    /// Loads the graphics driver, which is slow.
    static Result<Window> open(Subsystem video, const HostOptions& options);
    /// One that needs no display and that nobody sees, for drawing into files.
    static Result<Window> openUnseen();

    SDL_Renderer& renderer() const { return *renderer_; }
    Vec2 pixelSize() const;
    /// From the units in which the mouse is reported, which are larger on some dense displays.
    Vec2 toPixels(int x, int y) const;
    Duration refreshPeriod() const;
    void setIcon(const Bitmap& icon);
    /// Returns when an event waits, or at the deadline.
    static void awaitEvent(std::chrono::steady_clock::time_point deadline);

private:
    explicit Window(Subsystem video) : video_(std::move(video)) {}

    static Result<Window> create(Subsystem video, const std::string& title, Vec2 size, Uint32 flags);

    Subsystem video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

} // namespace vorbela::host
