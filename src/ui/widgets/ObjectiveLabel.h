/*
 * Two texts meet at the label's origin and are rewritten separately.
 */
#pragma once

#include "platform/display/Text.h"

#include <fmt/format.h>

namespace vorbela {

/// A goal in red and, on a second line, its percentage in blue.
class ObjectiveLabel : public Group {
public:
    ObjectiveLabel(Runtime& runtime, std::string_view description, int percentage)
        : Group(runtime),
          description_(add<Text>(description, TextStyle{.color = {1, 0, 0}})),
          percentage_(add<Text>("", TextStyle{.color = {0, 0, 1}})) {
        // The goal ends and the percentage begins at the origin, so neither pushes into the other
        // when its text gets taller.
        description_.anchor = anchors::BOTTOM;
        percentage_.anchor = anchors::TOP;
        // Goes through the update so that the percent sign is added in one place.
        updatePercentage(percentage);
    }

    void updateDescription(std::string_view description) { description_.setText(description); }
    void updatePercentage(int percentage) { percentage_.setText(fmt::format("{}%", percentage)); }

private:
    Text& description_;
    Text& percentage_;
};

} // namespace vorbela
