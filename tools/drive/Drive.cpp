/*
 * Starts the game on a headless host, and reports as JSON what it shows, did and keeps alive. The
 * host is opened first because the game is started on it, and the Start event follows once both
 * exist. `look` and `stats` only read, while `log` takes what has gathered, so a second call does
 * not repeat it.
 */
#include "drive/Drive.h"

#include "platform/scenes/SceneManager.h"

namespace vorbela {
namespace {

Json nameOrNull(std::string_view name) {
    return name.empty() ? Json() : Json(name);
}

Json describe(const std::optional<Alert>& dialog) {
    if (!dialog) {
        return {};
    }
    return Json::Object{
        {"title", dialog->title}, {"text", dialog->text}, {"buttons", Json::listOf(dialog->buttons)}};
}

/// To a hundredth of a point, which spares the reader a float's noise.
double rounded(float points) {
    // Widened to double first, since a division in float would bring the noise back. 240.333
    // becomes 24033 and then 240.33.
    return std::round(double{points} * 100) / 100;
}

// Keeps only the sights of one kind, in the order given. `label` is the key under which the words
// appear.
Json describe(const std::vector<Stage::Sight>& sights, Caption::Kind kind, const char* label) {
    Json::Array list;
    for (const auto& [caption, center] : sights) {
        if (caption.kind == kind) {
            list.emplace_back(
                Json::Object{{label, caption.words}, {"x", rounded(center.x)}, {"y", rounded(center.y)}});
        }
    }
    return list;
}

} // namespace

Result<std::unique_ptr<Drive>> Drive::start(const LaunchOptions& options, Subject subject) {
    auto host = host::HeadlessHost::open(options.host);
    if (!host) {
        return host.failure();
    }
    // The opening is read from the subject here, before the subject is moved into the Drive below.
    auto game = Game::start(**host, options, subject.opening);
    if (!game) {
        return game.failure();
    }
    (*host)->announce({SystemEvent::Kind::Start});
    // Moving the pointer leaves the host at its address, so the reference given to the game stays
    // good. The constructor is private, which rules out make_unique.
    return std::unique_ptr<Drive>(new Drive(std::move(*host), std::move(*game), std::move(subject)));
}

Drive::~Drive() {
    // The members still exist here. They go afterwards in reverse order, the game before the host
    // it was started on.
    host_->announce({SystemEvent::Kind::Exit});
}

// With no page open, the search starts at the parent of the scenes. With one, only the top and the
// system parts are searched, in this order, which keeps the list back to front.
std::vector<Stage::Sight> Drive::sights() const {
    const Stage& stage = host_->stage();
    if (!host_->device().webView.address()) {
        return stage.look(*stage.scenes().parent());
    }
    // A page and its bar hide the scenes.
    auto sights = stage.look(stage.top());
    std::ranges::copy(stage.look(stage.system()), std::back_inserter(sights));
    return sights;
}

Json Drive::look() const {
    const SceneManager& scenes = context().scenes;
    // Taken once, so that the texts and the images describe the same moment.
    const auto visible = sights();
    Json look = Json::Object{{"scene", nameOrNull(scenes.currentName())},
                             {"overlay", nameOrNull(scenes.overlayName())},
                             {"dialog", describe(host_->topDialog())},
                             {"page", nameOrNull(host_->device().webView.address().value_or(""))},
                             {"texts", describe(visible, Caption::Kind::Text, "text")},
                             {"images", describe(visible, Caption::Kind::Image, "name")}};
    // Empty for the default subject, and calling an empty std::function throws.
    if (subject_.describe) {
        subject_.describe(look);
    }
    return look;
}

Json Drive::log() {
    return Json::Object{{"usage", Json::listOf(standIns().analytics().takeEventNames())},
                        {"sounds", Json::listOf(host_->takeSounds())},
                        {"opened", Json::listOf(host_->takeOpenedUrls())}};
}

Json Drive::stats() const {
    Runtime& runtime = host_->runtime();
    return Json::Object{{"objects", host_->stage().objectCount()},
                        {"timers", runtime.scheduler().timerCount()},
                        {"transitions", runtime.animator().transitionCount()},
                        {"listeners", runtime.events().listenerCount()}};
}

} // namespace vorbela
