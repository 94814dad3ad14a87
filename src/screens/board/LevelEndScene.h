#pragma once

#include "screens/board/LevelScene.h"

namespace vorbela {

/// The stars and scores of a level that was won. Closing it selects the next level and leads to the map.
class LevelEndScene final : public LevelScene {
public:
    explicit LevelEndScene(Context& context) : LevelScene(context) {}

private:
    void build() override;
    void dismissed() override;

    void addStars(int earned);
    /// Rows are counted from 1.
    void addRow(int row, std::string_view labelKey, int value);
    void report() const;
};

} // namespace vorbela
