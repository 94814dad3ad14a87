/*
 * Runs the windowed host against SDL's own event queue. The tests push raw SDL events or set a
 * frame limit, let `run` turn until the host quits, and then compare what nodes and scopes heard.
 * The video driver is chosen through the environment, so no real display is needed.
 */
#include "host/WindowedHost.h"

#include "platform/display/Shapes.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

namespace vorbela::host {
namespace {

using testing::ElementsAre;

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void click(int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
}

struct WindowedHostTest : testing::Test {
    // The variables are set before `open`, since SDL reads its driver names from them on starting.
    // A host that fails to open skips the window and is left for the caller to judge.
    Result<std::unique_ptr<WindowedHost>> openOn(const char* videoDriver, HostOptions options = {}) const {
        ::setenv("SDL_VIDEODRIVER", videoDriver, 1);
        ::setenv("SDL_AUDIODRIVER", "none", 1);
        options.dataFolder = folder.path();
        auto host = WindowedHost::open(options);
        EXPECT_FALSE(host && (*host)->openWindow([] {}));
        return host;
    }

    TempFolder folder;
};

TEST_F(WindowedHostTest, TurnsTheDesktopsEventsIntoAPhonesUntilItIsTerminated) {
    auto opened = openOn("offscreen", {.windowSize = {1400, 640}});
    ASSERT_TRUE(opened) << opened.failure().message;
    WindowedHost& host = **opened;
    std::vector<std::string> heard;
    Node& corner = host.stage().scenes().add<Rectangle>(Vec2{20, 20});
    corner.onTap = [&heard] { heard.emplace_back("tap"); };
    corner.listen<TextInputEvent>([&heard](const TextInputEvent& event) { heard.push_back(event.text); });
    corner.listen<KeyEvent>([&heard](const KeyEvent& event) {
        if (event.key == KeyEvent::Key::Back && event.phase == KeyEvent::Phase::Up) {
            heard.emplace_back("back");
        }
    });
    // The kind's number picks the name, so the array must keep the order of the enumerators.
    corner.listen<SystemEvent>([&heard](const SystemEvent& event) {
        heard.emplace_back(
            std::array{"start", "suspend", "resume", "exit"}.at(static_cast<std::size_t>(event.kind)));
    });
    corner.after(30ms, [] {
        click(5, 5);
        // A window of 1400 x 640 shows the 480 x 320 screen at scale 2 with 220 pixels spare at
        // each side. The click at 5 therefore misses the corner, and this one lands 2.5 points
        // from its centre.
        click(225, 5);
        push({.text = {.type = SDL_TEXTINPUT, .text = "è"}});
        SDL_SetClipboardText("Niccolò");
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
        // Pressing the key is enough to bring the up phase of Back, with no SDL_KEYUP pushed. The
        // repeat that follows must add nothing, so `back` is heard once.
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
        push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
        push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
        push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
        std::raise(SIGTERM);
    });
    host.run();
    EXPECT_THAT(heard, ElementsAre("start", "tap", "è", "Niccolò", "back", "suspend", "resume", "exit"));
}

TEST_F(WindowedHostTest, CountsFramesEvenWhenNothingMoves) {
    auto host = openOn("offscreen", {.quitAfterFrames = 3});
    ASSERT_TRUE(host) << host.failure().message;
    Scope scope((*host)->runtime());
    // The first is drawn before any time passes.
    int frames = 1;
    // Two events come before the limit of 3 ends the run, and 1 + 2 makes the 3 expected.
    scope.listen<FrameEvent>([&frames](const FrameEvent&) { ++frames; });
    (*host)->run();
    EXPECT_EQ(frames, 3);
}

TEST_F(WindowedHostTest, SaysSoWhenThereIsNoDisplay) {
    EXPECT_THAT(openOn("none").failure().message, testing::StartsWith("no display"));
}

} // namespace
} // namespace vorbela::host
