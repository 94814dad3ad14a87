/*
 * Wires the game together, brings it to the point where a scene can be shown, and tears it down
 * again. The constructor gathers the managers into one `Context`, which `defineScenes` passes on
 * to the screens. `start` has to come first: it registers the scenes and lets `application_`
 * initialise, and only then applies the stored sound settings and loads the fonts. `showMenu` goes
 * to a scene that is defined there.
 */
#include "app/Application.h"

#include "app/Scenes.h"
#include "managers/Events.h"
#include "managers/SceneIds.h"
#include "ui/Toast.h"

namespace vorbela {
namespace {

constexpr auto SPLASH_DELAY = 4s;

struct BitmapFont {
    const char* charset;
    const char* descriptor;
    // Set by charset name, so one descriptor can serve at two sizes: `fonts.grey` is `gf` at 0.6
    // and `small` at 0.2.
    float scale;
};

constexpr BitmapFont FONTS[] = {
    {"vro", "fonts.capturesmallz", 0.25F},  {"gf", "fonts.grey", 0.6F},
    {"ag", "fonts.agoldface", 0.3F},        {"ag_ro", "fonts.agoldface_ro", 0.25F},
    {"ag_bo", "fonts.agoldface_bo", 0.25F}, {"small", "fonts.grey", 0.2F},
    {"wnum", "fonts.digits", 0.3F},         {"wnump", "fonts.numbers", 0.3F},
};

} // namespace

// The initialisers in the header run between `settings_` and `context_`, so the managers exist by
// the time `context_` names them. The parameter `settings` has been moved from by then; use
// `settings_`.
Application::Application(Stage& stage, const Device& device, const Services& services, Settings settings)
    : runtime_(stage.runtime()),
      stage_(stage),
      device_(device),
      services_(services),
      settings_(std::move(settings)),
      context_{.runtime = runtime_,
               .stage = stage_,
               .device = device_,
               .services = services_,
               .settings = settings_,
               .session = session_,
               .scenes = scenes_,
               .sound = sound_,
               .sprites = sprites_,
               .text = text_,
               .particles = particles_,
               .language = language_,
               .navigation = navigation_,
               .pages = pages_,
               .sharing = sharing_,
               .application = application_,
               .data = data_,
               .time = time_,
               .questions = questions_,
               .objectives = objectives_,
               .challenges = challenges_,
               .usage = usage_,
               .ads = ads_,
               .facebook = facebook_,
               .gameNetwork = gameNetwork_,
               .purchases = purchases_,
               .notifications = notifications_} {}

Application::~Application() {
    // What is on the stage refers to the managers, so it goes first.
    scenes_.clear();
    // Runs before any member is destroyed, so what is collected here can still reach the managers.
    runtime_.collect();
}

std::optional<Failure> Application::start() {
    runtime_.log().setDiagnostics(false);
    defineScenes(context_);
    scope_.listen<ToastRequest>(
        [this](const ToastRequest& toast) { stage_.top().add<Toast>(toast.text, toast.duration); });
    services_.analytics.init(settings_.analytics.apiKey);
    // A failure returns with the scenes defined and toasts listened for, but with no sound
    // settings, sheet or fonts.
    if (auto failure = application_.init()) {
        return failure;
    }
    restoreSound();
    sprites_.loadSheet("gui");
    loadFonts();
    return std::nullopt;
}

void Application::showMenu() {
    scenes_.goTo(scenes::MENU, {}, SceneEffect::None);
    // The timer belongs to `scope_`, not to the menu, so a change of scene does not by itself call
    // it off.
    scope_.after(SPLASH_DELAY, [this] { ads_.showSplashPage(); });
}

void Application::restoreSound() {
    const SettingsStore& stored = data_.settings();
    sound_.musicOn = stored.isOn(Setting::MusicOn);
    sound_.soundFxOn = stored.isOn(Setting::SfxOn);
    sound_.setMusicVolume(static_cast<float>(stored.getSettingsData(Setting::MusicVolume)));
    sound_.setSfxVolume(static_cast<float>(stored.getSettingsData(Setting::SfxVolume)));
}

void Application::loadFonts() {
    for (const BitmapFont& font : FONTS) {
        text_.AddCharsetToImageSheet(font.charset, font.descriptor);
        text_.ScaleCharset(font.charset, font.scale);
    }
}

} // namespace vorbela
