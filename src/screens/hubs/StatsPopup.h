#pragma once

#include "screens/PopupScene.h"

namespace vorbela {

/// The player's challenge figures, as the game server keeps them.
class StatsPopup final : public PopupScene {
public:
    explicit StatsPopup(Context& context) : PopupScene(context) {}

private:
    void build() override;
    void entered() override;

    void addRow(Node& popup, float y, const char* label, std::int64_t figure) const;
};

} // namespace vorbela
