#pragma once

#include "screens/PopupScene.h"

namespace vorbela {

/// The message overlay: a title, a text and "OK".
class AlertScene final : public PopupScene {
public:
    explicit AlertScene(Context& context) : PopupScene(context, 100ms) {}

private:
    void build() override;
    void dismissed() override;
};

} // namespace vorbela
