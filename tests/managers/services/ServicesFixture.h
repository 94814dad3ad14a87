/*
 * Sets up what the service tests share: fake host and services, a session, settings, player data
 * and a scene manager with placeholder scenes. The fakes are base classes, so they exist before
 * the members that refer to them, and those members are declared in the order they need each
 * other. Tests derive from it, add the manager they examine, and move between scenes with enter().
 */
#pragma once

#include "managers/SceneIds.h"
#include "managers/Session.h"
#include "managers/Settings.h"
#include "managers/player/PersistentDataManager.h"
#include "managers/services/Usage.h"
#include "platform/display/Text.h"
#include "platform/scenes/SceneManager.h"
#include "support/FakeHost.h"
#include "support/FakeServices.h"

namespace vorbela {

/// What the links to the outside services stand on: a fresh player on an Android phone, and blank scenes.
struct ServicesFixture : testing::Test, FakeHost, FakeServices {
    struct BlankScene : Scene {
        using Scene::Scene;
        void created() override {}
    };

    /// Shows its message and nothing else.
    struct MessageScene : Scene {
        using Scene::Scene;
        void created() override { view().add<Text>(params(scenes::ALERT).text); }
    };

    ServicesFixture() {
        // A constructor can use only the EXPECT_ form, because a failed ASSERT_ returns from the
        // function.
        EXPECT_FALSE(data.init());
        const auto blank = [this] { return std::make_unique<BlankScene>(runtime); };
        // Only these scenes and the alert can be shown at once; a test that opens another has to
        // define it first.
        for (const SceneId<> id : {scenes::MENU, scenes::HUB, scenes::SOLO_GAME, scenes::DAILY_OBJECTIVE}) {
            sceneManager.define(id, blank);
        }
        sceneManager.define(scenes::ALERT, [this] { return std::make_unique<MessageScene>(runtime); });
    }

    void enter(SceneId<> scene) {
        sceneManager.goTo(scene, {}, SceneEffect::None);
        // Gives the scene change time to take effect, so that callers find the new scene in place.
        wait(50ms);
    }

    Scope scope{runtime};
    Settings settings{.server = {.url = "http://server", .signingKey = "key"}};
    Session session{.isAndroid = true};
    SceneManager sceneManager{stage};
    PersistentDataManager data{runtime, device};
    // The empty address keeps usage hits off the fake network, so a test's pending requests are
    // only those it is about.
    ShinystatManager shinystat{runtime, device, ""};
    Usage usage{analytics, shinystat};
};

} // namespace vorbela
