/*
 * Drives the host from SDL's event queue and the steady clock. The window opens on the calling
 * thread while a helper prepares the application and its first picture. After that, each round of
 * the loop advances time, handles input, delivers replies, draws if something changed, and sleeps
 * until the next frame is due or an event arrives. News from the network or the worker pushes an
 * event to cut that sleep short.
 */
#include "host/WindowedHost.h"

#include "host/audio/DesktopAudio.h"
#include "host/graphics/DesktopGraphics.h"
#include "host/network/CurlNetwork.h"
#include "host/system/Clocks.h"
#include "host/system/DataFolder.h"
#include "host/system/DesktopSystem.h"
#include "host/system/WorkerThread.h"

#include <thread>

namespace vorbela::host {
namespace {

using std::chrono::steady_clock;

constexpr float POINTS_PER_NOTCH = 36;
/// A signal that another thread takes does not wake the loop, so it looks up now and then.
constexpr Duration LONGEST_SLEEP = 1s;

// SDL lets any thread push events. No handler acts on this one; its arrival is what ends the wait.
void wakeEventLoop() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

std::optional<KeyEvent::Key> keyOf(const SDL_KeyboardEvent& event) {
    using enum KeyEvent::Key;
    // A key held down counts once, except Backspace, which goes on deleting.
    if (event.repeat != 0 && event.keysym.sym != SDLK_BACKSPACE) {
        return std::nullopt;
    }
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Enter;
    case SDLK_TAB: return Tab;
    case SDLK_BACKSPACE: return Backspace;
    default: return std::nullopt;
    }
}

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

} // namespace

Result<std::unique_ptr<WindowedHost>> WindowedHost::open(const HostOptions& options) {
    auto folder = DataFolder::open(options);
    if (!folder) {
        return folder.failure();
    }
    auto video = Window::connect();
    if (!video) {
        return video.failure();
    }
    return std::unique_ptr<WindowedHost>(new WindowedHost(options, std::move(*folder), std::move(*video)));
}

WindowedHost::WindowedHost(const HostOptions& options, DataFolder folder, Subsystem video)
    : Host(options, std::move(folder), std::make_shared<SystemClock>()),
      options_(options),
      video_(std::make_unique<Subsystem>(std::move(video))),
      framesLeft_(options.quitAfterFrames) {
    audio().openDevice();
    network().onNews = wakeEventLoop;
    worker().onNews = wakeEventLoop;
    // Loading libcurl would hold up the window's graphics driver, and the first frame.
    network().deferLibrary();
    system().browser = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
    // The window does not exist yet, but `openWindow` renders the first picture before it does and
    // needs a screen to fit.
    runtime().setScreen(Screen::fittedTo(options.windowSize));
}

WindowedHost::~WindowedHost() = default;

std::optional<Failure> WindowedHost::openWindow(const std::function<void()>& meanwhile) {
    std::jthread helper([&] {
        meanwhile();
        stage().render(next_);
        DesktopGraphics::decodeAhead(next_, runtime().screen());
    });
    auto window = Window::open(std::move(*video_), options_);
    // Joined before the result is looked at, so on failure too the helper is done with the host
    // when this returns. Only then may this thread use the graphics again.
    helper.join();
    if (!window) {
        return window.failure();
    }
    window_ = &graphics().attach(std::move(*window));
    if (const auto icon = PictureFile::open(device().sandbox, {options_.icon})) {
        window_->setIcon(icon->decode(""));
    }
    // The window's real size in pixels can differ from the one asked for.
    fitScreen();
    return std::nullopt;
}

void WindowedHost::run() {
    announce({SystemEvent::Kind::Start});
    // Without a frame limit the count stands at 1 and never ends the run. With a limit of 1, the
    // first frame brings it to 0 and the loop below is skipped.
    const auto goesOn = [this] { return !isOver() && framesLeft_.value_or(1) > 0; };
    // The first frame does not wait for the replies that came while the window opened.
    if (goesOn()) {
        draw();
    }
    network().openLibrary();
    // Taken after the library has loaded, so that the loading time does not count as elapsed.
    Instant lastFrame = steady_clock::now();
    while (goesOn()) {
        // Time comes first, so that what the input starts does not begin in the past.
        const auto elapsed = std::chrono::floor<Duration>(steady_clock::now() - lastFrame);
        // Adding the rounded value, not the present time, carries the fraction that was cut off
        // into the next round. It moves on during a suspension too, so the application does not
        // leap ahead on resuming.
        lastFrame += elapsed;
        if (!isSuspended()) {
            advance(elapsed);
        }
        for (SDL_Event event; !isOver() && SDL_PollEvent(&event) != 0;) {
            handle(event);
        }
        if (!isOver() && !isSuspended()) {
            // Replies come before drawing so that their effects show in this frame.
            deliverReplies();
            draw();
        }
        if (!isOver()) {
            sleep(lastFrame);
        }
    }
    announce({SystemEvent::Kind::Exit});
}

void WindowedHost::sleep(Instant lastFrame) {
    // Holds the loop to the refresh rate. Events do not interrupt this part.
    std::this_thread::sleep_until(lastFrame + window_->refreshPeriod());
    // Suspension is tested first: nothing is drawn then, so `stale_` may stay set and would keep
    // the loop turning at full rate. Otherwise an idle time of 200 ms waits until 200 ms after the
    // last frame, and one of 5 s is cut to 1 s.
    const Duration idle = isSuspended() ? LONGEST_SLEEP
                          : stale_      ? 0us
                                        : runtime().idleTime().value_or(LONGEST_SLEEP);
    Window::awaitEvent(lastFrame + std::min(idle, LONGEST_SLEEP));
}

void WindowedHost::handle(const SDL_Event& event) {
    switch (event.type) {
    // Only asks for the end; the loop then stops and `run` announces the exit.
    case SDL_QUIT: system().requestExit(); break;
    case SDL_WINDOWEVENT: handleWindow(event); break;
    case SDL_KEYDOWN: handleKey(event); break;
    case SDL_TEXTINPUT: type(event.text.text); break;
    default: handlePointer(event);
    }
}

// SDL reports the first finger on a touch screen as a mouse.
void WindowedHost::handlePointer(const SDL_Event& event) {
    const auto point = [this](int x, int y) {
        // From window coordinates to pixels, and from there back through the screen's transform to
        // the application's points.
        return runtime().screen().toPixels().inverse().apply(window_->toPixels(x, y));
    };
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (isButton && event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 place = point(event.button.x, event.button.y);
        // A release counts wherever it happens, so a touch that began inside can end outside. Only
        // a press must lie in the visible area.
        if (event.type == SDL_MOUSEBUTTONUP) {
            touch(Touch::Phase::Ended, place);
        } else if (runtime().screen().visible.contains(place)) {
            touch(Touch::Phase::Began, place);
        }
    } else if (event.type == SDL_MOUSEMOTION) {
        touch(Touch::Phase::Moved, point(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        // Half a notch scrolls 18 points.
        stage().wheel(point(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY * POINTS_PER_NOTCH);
    }
}

void WindowedHost::handleKey(const SDL_Event& event) {
    if (const auto key = keyOf(event.key)) {
        pressKey(*key);
    } else if (isPaste(event.key.keysym)) {
        // SDL allocates the text, and the handle frees it with `SDL_free`.
        const Handle<char, SDL_free> text(SDL_GetClipboardText());
        type(text ? text.get() : "");
    }
}

void WindowedHost::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: announce({SystemEvent::Kind::Suspend}); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // Several of these can arrive for one change, or without a suspension before them;
        // `announce` drops the surplus.
        announce({SystemEvent::Kind::Resume});
        stale_ = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: fitScreen(); break;
    case SDL_WINDOWEVENT_EXPOSED: stale_ = true; break;
    default: break;
    }
}

void WindowedHost::fitScreen() {
    runtime().setScreen(Screen::fittedTo(window_->pixelSize()));
    stale_ = true;
}

void WindowedHost::draw() {
    stage().render(next_);
    if (stale_ || next_ != shown_) {
        std::swap(shown_, next_);
        // After the swap `shown_` is the new picture and `next_` the one before it, and both are
        // passed on. A false result leaves the window stale, so it is drawn again next round.
        const bool final = graphics().present(shown_, next_, runtime().screen());
        // A run that counts its frames would never end on a screen that stands still.
        stale_ = !final || framesLeft_;
        if (framesLeft_) {
            --*framesLeft_;
        }
    }
    next_.commands.clear();
}

} // namespace vorbela::host
