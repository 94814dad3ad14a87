#pragma once

#include "platform/display/Stage.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace vorbela {

/// The real runtime, stage and resources on a machine of fakes. A fixture derives from it.
struct FakeHost {
    FakeHost();

    /// Runs frames for this long, moving the wall clock too. The worker finishes its work before each.
    void wait(Duration span);
    void tap(Vec2 point) { swipe(point, point); }
    void swipe(Vec2 from, Vec2 to);

    /// What shows, back to front.
    std::vector<std::string> texts() const { return captions(Caption::Kind::Text); }
    std::vector<std::string> images() const { return captions(Caption::Kind::Image); }
    /// The centre of the frontmost text or image of that name.
    std::optional<Vec2> find(std::string_view words) const;
    /// Taps the frontmost text or image of that name, or fails the test.
    void tapOn(std::string_view words);

    TempFolder documents;
    TempFolder temporary;
    Sandbox sandbox;
    std::vector<std::string> logLines;
    Log log{[this](std::string_view line) { logLines.emplace_back(line); }};
    FakeGraphics graphics{sandbox};
    FakeSystem system;
    FakeClock clock;
    FakeAudio audio;
    FakeNetwork network;
    FakeDialogs dialogs;
    FakeWebView webView;
    FakeWorker worker;
    Device device{system, clock, sandbox, audio, network, dialogs, webView, worker};
    Runtime runtime{graphics, log, 1};
    Stage stage{runtime};

private:
    std::vector<Stage::Sight> sights() const { return stage.look(*stage.scenes().parent()); }
    std::vector<std::string> captions(Caption::Kind kind) const;
};

} // namespace vorbela
