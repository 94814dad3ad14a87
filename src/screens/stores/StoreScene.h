#pragma once

#include "screens/PopupScene.h"

namespace vorbela {

/// An overlay that a resume must not disturb: while it is open, none brings an advert or a new configuration.
class StoreScene : public PopupScene {
protected:
    using PopupScene::PopupScene;

    void entered() override;
    void closing() final;
    void willExit() final;
};

} // namespace vorbela
