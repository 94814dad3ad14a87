#pragma once

#include "screens/PopupScene.h"

namespace vorbela {

/// The game's version, who made it, and the way to the page that teaches it.
class CreditsScene final : public PopupScene {
public:
    explicit CreditsScene(Context& context) : PopupScene(context) {}

private:
    void build() override;
    void entered() override;
};

} // namespace vorbela
