#pragma once

#include "platform/scenes/Scene.h"
#include "screens/Context.h"

namespace vorbela {

/// A full screen with a way back. It holds the back key whenever no overlay does.
class FullScene : public Scene {
protected:
    explicit FullScene(Context& context) : Scene(context.runtime), context_(context) {}

    virtual void onBackPressed() = 0;

    void entered() override { takeBackKey(); }
    void overlayClosed(std::string_view /*name*/) override { takeBackKey(); }

    Context& context_;

private:
    void takeBackKey();
};

} // namespace vorbela
