/*
 * Ties the lifetime of all the managers to one object and fixes the order in which they are built.
 * Low-level pieces such as the scenes, sound and stored data come first, then the quiz and the
 * outside services, then `application_`, which is given most of them, and last what the screens
 * use. The managers share one session, one settings object and one data store. C++ destroys
 * members in reverse, so a manager is gone before those it was built from. Moving a declaration
 * changes both orders.
 */
#pragma once

#include "managers/ApplicationManager.h"
#include "managers/HTMLPagesManager.h"
#include "managers/LanguageManager.h"
#include "managers/Session.h"
#include "managers/objectives/ObjectivesManager.h"
#include "managers/player/TimeManager.h"
#include "managers/presentation/SoundManager.h"
#include "managers/presentation/SpritesManager.h"
#include "managers/quiz/ChallengesManager.h"
#include "managers/quiz/QuestionsManager.h"
#include "managers/server/GameServer.h"
#include "managers/services/AdsManager.h"
#include "managers/services/FacebookManager.h"
#include "managers/services/GameNetworkManager.h"
#include "managers/services/InAppPurchaseManager.h"
#include "managers/services/NotificationManager.h"
#include "managers/services/ShinystatManager.h"
#include "managers/services/Usage.h"
#include "platform/particles/ParticleSystem.h"
#include "screens/Context.h"
#include "ui/Navigation.h"
#include "ui/SocialSharing.h"
#include "ui/text/TextEngine.h"

namespace vorbela {

/// The whole game on whatever host: it owns every manager, and hands each what it needs.
class Application {
public:
    Application(Stage& stage, const Device& device, const Services& services, Settings settings);
    // A copy would go wrong: callbacks in here capture `this`, and the scene factories keep a
    // reference to `context_`, so both would still point at the first object.
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Makes everything ready for a first scene. Fails when the player's data cannot be used.
    [[nodiscard]] std::optional<Failure> start();
    /// Shows the start menu, and the splash advert a little later.
    void showMenu();

    Context& context() { return context_; }

private:
    void restoreSound();
    void loadFonts();

    // Each is built from those above it.
    Runtime& runtime_;
    Stage& stage_;
    // The device, services and settings are held by value, while the stage and its runtime are
    // references and have to outlive this object.
    Device device_;
    Services services_;
    Settings settings_;
    Session session_;
    // Stands ahead of the managers because sound, questions, adverts and others take it in their
    // constructors.
    SceneManager scenes_{stage_};

    LanguageManager language_;
    SoundManager sound_{runtime_, device_.audio, scenes_};
    SpritesManager sprites_{runtime_, device_.sandbox, sound_};
    TextEngine text_{runtime_, device_.sandbox, device_.audio};
    ParticleSystem particles_{runtime_};

    // Reads `settings_` while it is being built, so `settings_` has to stay above it.
    ShinystatManager shinystat_{runtime_, device_, settings_.audience.url};
    Usage usage_{services_.analytics, shinystat_};
    GameServer server_{runtime_, device_, settings_};
    PersistentDataManager data_{runtime_, device_};
    TimeManager time_{runtime_, device_.clock, data_};

    QuestionsManager questions_{runtime_, device_, scenes_, usage_};
    ObjectivesManager objectives_{runtime_, device_, session_, server_, data_};
    ChallengesManager challenges_{
        {runtime_, device_.dialogs, session_, server_, data_, questions_, objectives_}};

    FacebookManager facebook_{{runtime_, services_.facebook, settings_, session_, server_, data_, scenes_}};
    GameNetworkManager gameNetwork_{{runtime_, services_.gameNetwork, settings_, session_, data_, usage_}};
    // The lambda puts off the question: `objectives_` is asked when the adverts need the answer,
    // not while they are built.
    AdsManager ads_{{runtime_, services_.adPlugin, settings_, session_, scenes_, sound_, gameNetwork_, usage_,
                     [this] { return objectives_.isPlayingObjectiveOfTheDay(); }}};
    InAppPurchaseManager purchases_{
        {runtime_, device_, services_.store, settings_, data_, language_, usage_}};
    // Here too the challenges are reached through a callback, so this manager does not depend on
    // their type.
    NotificationManager notifications_{{runtime_, device_, services_.notifications, settings_, session_,
                                        [this] { challenges_.getUpdatedChallenges(); }}};

    ApplicationManager application_{{runtime_, device_, session_, scenes_, server_, data_, time_, sound_,
                                     shinystat_, usage_, gameNetwork_, ads_, purchases_, notifications_,
                                     objectives_, questions_}};
    HTMLPagesManager pages_{{stage_, device_, settings_, session_, application_}};
    Navigation navigation_{scenes_, usage_, pages_};
    SocialSharing sharing_{runtime_, services_.sharing, device_.dialogs, session_, usage_};
    // Has no initialiser here because the constructor fills it in by field name. It comes after
    // everything it refers to. `server_` and `shinystat_` are not among its fields, so screens
    // reach them only through other managers.
    Context context_;
    // Declared last and so destroyed first, before the managers that its callbacks use.
    Scope scope_{runtime_};
};

} // namespace vorbela
