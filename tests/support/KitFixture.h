/*
 * Builds the sprite and text machinery on the fake host and loads its charsets, so that a test can
 * draw at once. The members are ready before the constructor's body uses them.
 */
#pragma once

#include "managers/presentation/SoundManager.h"
#include "support/FakeHost.h"
#include "ui/Kit.h"

namespace vorbela {

/// The real sheets and the three charsets that the quiz draws in.
struct KitFixture : testing::Test, FakeHost {
    KitFixture() {
        sound.init();
        addCharset("vro", "fonts.capturesmallz", 0.25F);
        addCharset("wnum", "fonts.digits", 0.3F);
        addCharset("wnump", "fonts.numbers", 0.3F);
    }

    void addCharset(const char* name, const char* descriptor, float scale) {
        engine.AddCharsetToImageSheet(name, descriptor);
        engine.ScaleCharset(name, scale);
    }

    // Keep this order: `sound` takes `scenes`, `sprites` takes `sound`, and `kit` takes `sprites`
    // and `engine`.
    SceneManager scenes{stage};
    SoundManager sound{runtime, audio, scenes};
    SpritesManager sprites{runtime, sandbox, sound};
    TextEngine engine{runtime, sandbox, audio};
    Kit kit{sprites, engine};
    Node& root = stage.top();
};

} // namespace vorbela
