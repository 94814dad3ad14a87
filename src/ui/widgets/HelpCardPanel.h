#pragma once

#include "ui/widgets/HelpCard.h"

namespace vorbela {

/// The three help cards, one above the other around its origin. They start disabled.
class HelpCardPanel : public Group {
public:
    static constexpr float WIDTH = 66;

    HelpCardPanel(Runtime& runtime, Kit kit);

    /// A used card stays disabled.
    void setEnabled(bool enabled);
    void clear();

    HelpCard& card(VROHelp help) const { return *cards_.at(static_cast<std::size_t>(help) - 1); }

private:
    std::vector<HelpCard*> cards_;
};

} // namespace vorbela
