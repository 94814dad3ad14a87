/*
 * Draws simulated adverts on one layer of its own and reports them as events. Strips and pages
 * first ask declines(), which outside the demo mode answers with an event instead of a card; the
 * sponsor's video skips that question. A page closes when its bar is full or, except for the
 * video, at a tap on its button, and then raises OnClose. Events go through raiseLater(), so
 * listeners do not run inside the call that caused them.
 */
#include "host/standins/StandInAds.h"

#include "platform/display/Shapes.h"
#include "platform/display/Text.h"

namespace vorbela::host {
namespace {

using Type = AdsEvent::Type;

constexpr auto PAGE_TIME = 3s;
constexpr Color CARD_COLOR = Color::hex(0x1B2447);
constexpr Color NOTE_COLOR = Color::hex(0xB4BEE6);
constexpr Color BAR_COLOR = Color::hex(0xFFC83C);
constexpr Vec2 BAR_SIZE{200, 6};

/// The stand-in is the same on every kind of device.
std::string firstOf(const std::vector<std::string>& placements) {
    // A kind without placements still gets its card, and its events carry an empty name.
    return placements.empty() ? "" : placements.front();
}

/// A card over the whole screen, with a bar that fills until it is time for `onEnd`.
Node& addPage(Node& layer, std::string_view title, std::function<void()> onEnd) {
    auto& page = layer.add<Group>();
    page.add<TouchBlocker>();
    page.addAt<Rectangle>(SCREEN_CENTER, BACKDROP.size(), CARD_COLOR);
    page.addAt<Text>(SCREEN_CENTER - Vec2{0, 30}, title, TextStyle{.size = 26});
    page.addAt<Text>(SCREEN_CENTER + Vec2{0, 4}, "Su un telefono qui vedresti una vera pubblicità.",
                     TextStyle{.color = NOTE_COLOR});

    auto& track = page.addAt<Rectangle>(SCREEN_CENTER + Vec2{0, 44}, BAR_SIZE, NOTE_COLOR.withAlpha(0.25F));
    // Positions count from the track's centre, so -100 is the left end of its 200 units. Anchored
    // there, the bar grows to the right only, from width 0 to 200.
    auto& bar = track.addAt<Rectangle>({-BAR_SIZE.x / 2, 0}, Vec2{0, BAR_SIZE.y}, BAR_COLOR);
    bar.anchor = anchors::LEFT;
    bar.animateTo({.width = BAR_SIZE.x}, {.time = PAGE_TIME, .onComplete = std::move(onEnd)});
    return page;
}

} // namespace

StandInAds::StandInAds(Stage& stage, Dialogs& dialogs, AdMode mode)
    : scope_(stage.runtime()), dialogs_(dialogs), mode_(mode), layer_(stage.system().add<Group>()) {
    // Dialogs share the system's layer, and must stay in front.
    layer_->toBack();
}

void StandInAds::init(const AdPlacements& placements, Callback<const std::string&> onMessage) {
    placements_ = placements;
    scope_.after(0ms, [onMessage = std::move(onMessage)] { onMessage("adverts are simulated"); });
}

void StandInAds::showSplashPage() {
    showPage(splash_, "Annuncio di apertura simulato", firstOf(placements_.splash));
}

void StandInAds::showPoweredBy(const Rect& area) {
    showStrip(area, "Offerto da uno sponsor simulato", firstOf(placements_.poweredBy));
}

void StandInAds::showVideoSponsor() {
    // A second call while the video shows must not raise SoundOff again, as only one SoundOn will
    // follow.
    if (video_) {
        return;
    }
    raiseLater({Type::SoundOff});
    video_ = addPage(*layer_, "Spot simulato dello sponsor", [this] {
        // Removed before the events go out, so that a listener that asks for the next video is not
        // turned away by the check above.
        video_.remove();
        raiseLater({Type::OnClose, firstOf(placements_.videoSponsor)});
        raiseLater({Type::SoundOn});
    });
}

void StandInAds::launchConnect(const std::string& /*token*/) {
    dialogs_.tell(
        {"Quillet simulato", "Su un telefono ora si aprirebbe Quillet, per giocare con la TV.", {"OK"}});
}

void StandInAds::showStrip(const Rect& area, std::string_view title, const std::string& placement) {
    if (declines(placement)) {
        return;
    }
    strip_.remove();
    // An area that was meant for a larger screen is brought onto this one.
    const Rect visible = scope_.runtime().screen().visible;
    // Scaled by width, keeping the proportions: 960 by 100 on a screen 480 wide becomes 480 by 50.
    // The corner is then pulled back as far as needed for the right and bottom edges to fit, here
    // to x = 0 at most.
    const Vec2 size = area.width > visible.width ? area.size() * (visible.width / area.width) : area.size();
    const Vec2 corner{std::min(area.x, visible.width - size.x), std::min(area.y, visible.height - size.y)};

    // The area counts from the visible corner, while a node is placed by its centre, hence the
    // half size.
    auto& strip = layer_->addAt<Rectangle>(visible.topLeft() + corner + size / 2, size, CARD_COLOR);
    strip.add<Text>(title, TextStyle{.size = 16});
    // Keeps the strip behind a page that is already open on the same layer.
    strip.toBack();
    strip_ = strip;
}

void StandInAds::showPage(NodeRef<>& page, std::string_view title, const std::string& placement) {
    // The open page is checked first, so a repeated call raises no event.
    if (page || declines(placement)) {
        return;
    }
    // Shared by the full bar and the button. It holds `page` by reference, so callers must pass a
    // member of this object, not a local.
    const auto close = [this, &page, placement] {
        page.remove();
        raiseLater({Type::OnClose, placement});
    };
    page = addPage(*layer_, title, close);
    auto& skip =
        page->addAt<Text>(SCREEN_CENTER + Vec2{0, 84}, "Chiudi", TextStyle{.size = 18, .color = BAR_COLOR});
    skip.onTap = close;
}

bool StandInAds::declines(const std::string& placement) {
    if (mode_ == AdMode::Demo) {
        return false;
    }
    // More than a query: each call that declines also raises an event, so ask once per advert.
    raiseLater({Type::ClosedByNoAdv, placement});
    return true;
}

void StandInAds::raiseLater(AdsEvent event) {
    scope_.after(0ms, [this, event = std::move(event)] { scope_.runtime().events().raise(event); });
}

} // namespace vorbela::host
