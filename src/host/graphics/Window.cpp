#include "host/graphics/Window.h"

#include "platform/core/Sanitizer.h"
#include "platform/runtime/Screen.h"

#include <fmt/format.h>

#include <thread>

#ifdef VORBELA_ADDRESS_SANITIZER
// Libraries stay loaded: once the graphics driver is gone, the leak checker takes its tables for leaks.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

// Following the blocks of thread-local storage that the graphics driver's libraries ask for, the leak checker
// now and then reads a stale one at the exit and dies.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace vorbela::host {
namespace {

constexpr Vec2 SMALLEST_SIZE = SCREEN_SIZE / 2;
constexpr const char* OFFSCREEN = "offscreen";

bool isSet(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

/// Left to itself, SDL would settle for a driver that shows nothing.
std::string displayDrivers() {
    if (isSet("SDL_VIDEODRIVER")) {
        return std::getenv("SDL_VIDEODRIVER");
    }
    if (isSet("WAYLAND_DISPLAY")) {
        return "x11,wayland";
    }
    return "x11";
}

Result<Subsystem> startVideo(const std::string& drivers) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Subsystem video(SDL_INIT_VIDEO);
    if (!video) {
        return Failure{fmt::format("no display: {}", SDL_GetError())};
    }
    return video;
}

Vec2 vectorOf(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

Result<Subsystem> Window::connect() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return startVideo(displayDrivers());
}

Result<Window> Window::open(Subsystem video, const HostOptions& options) {
    auto window = create(std::move(video), options.title, options.windowSize,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window) {
        SDL_SetWindowMinimumSize(window->window_.get(), static_cast<int>(SMALLEST_SIZE.x),
                                 static_cast<int>(SMALLEST_SIZE.y));
    }
    return window;
}

Result<Window> Window::openUnseen() {
    // With no event loop, a signal that became an event would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto video = startVideo(OFFSCREEN);
    return video ? create(std::move(*video), "", SMALLEST_SIZE, SDL_WINDOW_HIDDEN) : video.failure();
}

Result<Window> Window::create(Subsystem video, const std::string& title, Vec2 size, Uint32 flags) {
    Window made(std::move(video));
    // Asking for OpenGL at once spares the renderer from making the window a second time.
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        if (!made.window_) {
            made.window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                static_cast<int>(size.x), static_cast<int>(size.y),
                                                flags | drawing));
        }
    }
    if (made.window_) {
        made.renderer_.reset(SDL_CreateRenderer(made.window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    }
    if (!made.renderer_) {
        return Failure{fmt::format("cannot open a window: {}", SDL_GetError())};
    }
    return made;
}

Vec2 Window::pixelSize() const {
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return vectorOf(width, height);
}

Vec2 Window::toPixels(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return vectorOf(x, y) * pixelSize() / vectorOf(width, height);
}

Duration Window::refreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode.refresh_rate > 0 ? Duration(1s) / mode.refresh_rate : FRAME_TIME;
}

void Window::setIcon(const Bitmap& icon) {
    if (icon) {
        SDL_SetWindowIcon(window_.get(), icon.surface());
    }
}

void Window::awaitEvent(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    if (SDL_GetCurrentVideoDriver() == std::string_view(OFFSCREEN)) {
        // With no display to wait on, SDL would look for events a thousand times a second.
        while (steady_clock::now() < deadline && SDL_PollEvent(nullptr) == 0) {
            std::this_thread::sleep_until(std::min(deadline, steady_clock::now() + FRAME_TIME));
        }
    } else if (const auto left = ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
               left > 0ms) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
    }
}

} // namespace vorbela::host
