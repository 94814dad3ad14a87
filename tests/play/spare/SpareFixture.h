/*
 * Starts the whole game on an empty scene, and gives tests short ways to the runtime and the top
 * layer. The opening must be set before start(), which hands it to the game.
 */
#pragma once

#include "platform/scenes/SceneManager.h"
#include "play/support/Phone.h"

namespace vorbela {

/// The whole game, started on an empty screen.
struct SpareFixture : testing::Test, Phone {
    static constexpr SceneId<> EMPTY_SCENE{"screens.EmptyScene"};

    SpareFixture() {
        subject.opening = [](Context& context) { showEmptyScene(context, EMPTY_SCENE); };
        start();
        waitFor(EMPTY_SCENE);
        // Drops the sounds of the start, so that a test counts its own.
        host().takeSounds();
    }

    static void showEmptyScene(Context& context, SceneId<> id) {
        struct EmptyScene : Scene {
            using Scene::Scene;
            void created() override {}
        };
        context.scenes.define(id, [&context] { return std::make_unique<EmptyScene>(context.runtime); });
        context.scenes.goTo(id);
    }

    Runtime& runtime() const { return host().runtime(); }
    Node& root() const { return host().stage().top(); }
};

} // namespace vorbela
