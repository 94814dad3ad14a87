#pragma once

#include "screens/hubs/LobbyScene.h"

namespace vorbela {

class ObjectivePanel;

/// The main screen between plays: the three ways to play, and the daily objective.
class HubScene final : public LobbyScene {
public:
    explicit HubScene(Context& context) : LobbyScene(context) {}

    /// Leads to a level of the match-three game, or to the energy store when no life is left.
    void onLevelPressed(int level);

private:
    void created() override;
    void willEnter() override;
    void entered() override;
    void willExit() override;
    void overlayClosed(std::string_view name) override;

    void onMenuPressed() override;
    void onPlaySoloGame();
    void onPlayWithTV();

    bool hasLife() const;
    void updateObjective();
    void refreshCountdown();
    void setPlayTVEnabled(bool enabled);

    Button* playTVButton_ = nullptr;
    ObjectivePanel* objectivePanel_ = nullptr;
};

} // namespace vorbela
