#pragma once

#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/runtime/Owner.h"
#include "platform/services/GameNetwork.h"

#include <set>

namespace vorbela::host {

/// A network of one player, who is always signed in. The best scores are kept among the documents, and
/// the achievements until the application ends.
class StandInGameNetwork final : public GameNetwork {
public:
    StandInGameNetwork(Runtime& runtime, const Device& device) : scope_(runtime), device_(device) {}

    void init(Provider provider, Callback<bool> onReady) override;
    void login() override {}
    void setHighScore(const std::string& leaderboardId, std::int64_t score) override;
    void showLeaderboards(const std::vector<Leaderboard>& boards) override;
    void unlockAchievement(const AchievementUnlock& unlock, Callback<const std::string&> onUnlocked) override;
    void showAchievements() override;

private:
    /// By leaderboard id.
    Json bestScores() const;

    Scope scope_;
    Device device_;
    std::set<std::string> achievements_;
};

} // namespace vorbela::host
