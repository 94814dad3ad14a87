#pragma once

#include "managers/Session.h"
#include "managers/player/TimeManager.h"
#include "ui/Kit.h"
#include "ui/Navigation.h"

namespace vorbela {

/// The player's lives, coins and diamonds, along the top of the window. Each display opens its store or its
/// note.
class TopBar : public Group {
public:
    struct Sources {
        const Session& session;
        const PersistentDataManager& data;
        const TimeManager& time;
    };

    TopBar(Runtime& runtime, Kit kit, Sources sources, Navigation& navigation);

    void refresh();
    void refreshEnergy();
    /// Between these two the bar follows the energy and counts down to the next life.
    void start();
    void stop();

private:
    Node& addDisplay(Kit kit, float x, std::function<void()> action);
    void fillEnergyDisplay(Kit kit, Node& display);

    Sources sources_;
    Scope running_;
    std::vector<Node*> lives_;
    Text* timerLabel_ = nullptr;
    FXText* coinsLabel_ = nullptr;
    FXText* diamondsLabel_ = nullptr;
};

} // namespace vorbela
