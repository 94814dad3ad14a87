#pragma once

#include "platform/device/Dialogs.h"
#include "platform/display/Stage.h"

namespace vorbela::host {

/// Alerts as `SystemSheet`s in the stage's system layer, of which only the newest shows.
class SheetDialogs final : public Dialogs {
public:
    explicit SheetDialogs(Stage& stage) : stage_(stage) {}

    void show(Alert alert, Callback<int> onButton) override;

    /// Removes the alerts whose owners have ended.
    void tidy();
    std::optional<Alert> top() const;
    /// False when the topmost alert has no such button.
    bool press(std::string_view label);
    /// The back key: chooses the last button of the topmost alert when it has two or more, the one that
    /// cancels. False when no alert shows.
    bool back();

private:
    struct Entry {
        Alert alert;
        Callback<int> onButton;
        Node* sheet;
    };

    void answerTop(int button);

    Stage& stage_;
    std::vector<Entry> stack_;
};

} // namespace vorbela::host
