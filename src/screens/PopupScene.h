#pragma once

#include "platform/scenes/Scene.h"
#include "screens/Context.h"
#include "ui/Popup.h"

namespace vorbela {

/// What every overlay shares: a dim layer under its panel, the back key, and closing exactly once.
class PopupScene : public Scene {
protected:
    /// `closeDelay` lets the pressed button be seen and heard before the fade.
    explicit PopupScene(Context& context, Duration closeDelay = 200ms)
        : Scene(context.runtime), context_(context), closeDelay_(closeDelay) {}

    /// Adds the content, above the dim layer.
    virtual void build() = 0;
    /// When closing is asked for. An overlay that another one replaces gets neither this nor `dismissed`.
    virtual void closing() {}
    /// When the fade begins: the moment to go elsewhere.
    virtual void dismissed() {}

    void created() final;
    /// Takes the back key.
    void entered() override;

    /// In the middle of the screen's width.
    Popup& addPopup(float top, PopupOptions options);

    /// From now on the overlay takes no touch.
    void close();
    std::function<void()> closeAction() {
        return [this] { close(); };
    }

    Context& context_;

private:
    Duration closeDelay_;
    bool closing_ = false;
};

} // namespace vorbela
