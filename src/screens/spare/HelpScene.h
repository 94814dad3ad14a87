#pragma once

#include "platform/scenes/Scene.h"
#include "screens/Context.h"

namespace vorbela {

struct HelpParams {
    /// Not shown.
    std::string title;
    std::string text;
    /// Of the panel's middle piece.
    float height = 250;
    /// The help code that the box records.
    std::string gamename;
};

namespace scenes {

/// Whoever opens it defines it.
inline constexpr SceneId<HelpParams> HELP{"screens.HelpScene"};

} // namespace scenes

/// An overlay with one help text, and a box that records that it need not be shown again.
class HelpScene final : public Scene {
public:
    /// The panel is made of the sheet "tuts", which `kit` must hold.
    HelpScene(Context& context, Kit kit) : Scene(context.runtime), context_(context), kit_(kit) {}

private:
    void created() override;
    void entered() override;
    void hide();
    void onSwitchPressed(bool isOn);

    Context& context_;
    Kit kit_;
    bool closing_ = false;
};

} // namespace vorbela
