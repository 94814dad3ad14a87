#pragma once

#include "drive/Drive.h"
#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "managers/player/PersistentDataManager.h"
#include "play/support/TestServer.h"

#include <gmock/gmock.h>

namespace vorbela {

/// The pixels of a picture of the screen, row by row.
struct Screenshot {
    std::vector<Color> pixels;
    int width = 0;
    Transform toPixels;

    /// The largest difference between the two in red, green or blue.
    static float difference(Color a, Color b);

    /// The rows of the pixels whose centres lie in an area of the screen, given in points.
    std::vector<std::vector<Color>> within(const Rect& area) const;
};

/// One player's device with the whole game on it. A fixture derives from it, or holds several.
///
///     Phone anna;
///     anna.start();
///     anna.tapOn("btn_play");
///     anna.waitFor(scenes::ACCOUNT);
class Phone {
public:
    /// With the game's own embedded server.
    Phone();
    /// On a server that must outlive it. Phones with different seeds have different luck.
    explicit Phone(const TestServer& server, std::uint64_t seed = 1);

    /// Used by the next start.
    LaunchOptions options;
    Drive::Subject subject;
    /// What the game has complained of, such as a missing picture.
    std::vector<std::string> warnings;

    /// Starts the game and lets its first request be answered.
    void start();
    void quit();
    /// Quits, lets this much time pass on the wall clock, and starts again.
    void restart(std::chrono::seconds away = {});

    Drive& drive() const { return *drive_; }
    host::HeadlessHost& host() const { return drive_->host(); }
    Context& game() const { return drive_->context(); }
    PersistentDataManager& data() const { return game().data; }
    const UserRecord& user() const { return game().session.user.value(); }

    void wait(Duration span) const { host().wait(span); }
    /// Runs frame by frame. False, and the test fails, if the limit comes first.
    bool waitUntil(const std::function<bool()>& condition, Duration limit = 10s) const;
    /// Until that screen or overlay shows and has come to rest.
    template <class Params>
    bool waitFor(SceneId<Params> id) const {
        return waitForScene(id.name);
    }
    /// Until a text or an image of that name shows.
    bool waitFor(std::string_view words, Duration limit = 10s) const;

    /// Taps the frontmost text or image of that name, or fails the test. No time passes.
    void tapOn(std::string_view words) const;
    void back() const { host().pressKey(KeyEvent::Key::Back); }
    /// Presses a button of the topmost dialog, or fails the test.
    void press(std::string_view label) const;
    /// From the start menu, without logging in.
    void reachHub() const;
    /// The same at once, past the login offer, while the opening advert still plays.
    void hurryToHub() const;
    /// Suspends, lets the wall clock move, resumes and lets the requests be answered.
    void leaveFor(Duration away) const;

    /// What shows, back to front.
    std::vector<std::string> texts() const { return captions(Caption::Kind::Text); }
    std::vector<std::string> images() const { return captions(Caption::Kind::Image); }
    /// The centre of the frontmost text or image of that name.
    std::optional<Vec2> find(std::string_view words) const;
    /// The frontmost text or image of that name, or null.
    Node* nodeOf(std::string_view words) const;
    /// The screen as drawn at the window's size.
    Screenshot shoot() const;
    /// How many pixels of `back` `front` hides: those that each changes when it is left out of the picture.
    int hiddenPixels(Node& front, Node& back) const;
    /// Empty when there is no dialog.
    Alert dialog() const { return host().topDialog().value_or(Alert()); }
    /// The events given to the analytics client since the last call.
    std::vector<std::string> usage() const { return drive_->standIns().analytics().takeEventNames(); }

private:
    bool waitForScene(std::string_view name) const;
    std::vector<std::string> captions(Caption::Kind kind) const;

    TempFolder folder_;
    std::unique_ptr<Drive> drive_;
};

} // namespace vorbela
