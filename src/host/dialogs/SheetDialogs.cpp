/*
 * Keeps a stack of alerts, each with its callback and its sheet, and shows the newest. A touch on
 * a sheet's button, `press` and `back` all end in `answerTop`, which needs a stack that is not
 * empty.
 */
#include "host/dialogs/SheetDialogs.h"

#include "host/dialogs/SystemSheet.h"

#include <algorithm>
#include <ranges>

namespace vorbela::host {

void SheetDialogs::show(Alert alert, Callback<int> onButton) {
    stage_.cancelTouch();
    // Cut before it is stored, so that `top` reports the same text as the sheet shows.
    alert.text = SystemSheet::heldText(std::move(alert.text));
    Node& sheet = stage_.system().add<SystemSheet>(alert, [this](int button) { answerTop(button); });
    stack_.push_back({std::move(alert), std::move(onButton), &sheet});
    tidy();
}

void SheetDialogs::tidy() {
    for (auto entry = stack_.begin(); entry != stack_.end();) {
        if (entry->onButton.abandoned()) {
            entry->sheet->remove();
            entry = stack_.erase(entry);
        } else {
            ++entry;
        }
    }
    for (const Entry& entry : stack_) {
        entry.sheet->visible = &entry == &stack_.back();
    }
}

std::optional<Alert> SheetDialogs::top() const {
    for (const Entry& entry : stack_ | std::views::reverse) {
        if (!entry.onButton.abandoned()) {
            return entry.alert;
        }
    }
    return std::nullopt;
}

bool SheetDialogs::press(std::string_view label) {
    // Afterwards the alert that `top` finds is also the last of the stack, the one that
    // `answerTop` takes.
    tidy();
    const auto buttons = top().value_or(Alert{}).buttons;
    const auto button = std::ranges::find(buttons, label);
    if (button != buttons.end()) {
        answerTop(static_cast<int>(button - buttons.begin()));
    }
    return button != buttons.end();
}

bool SheetDialogs::back() {
    tidy();
    const auto alert = top();
    if (alert && alert->buttons.size() >= 2) {
        // Of three buttons this chooses index 2. A lone button is not pressed, yet the key counts
        // as used.
        answerTop(static_cast<int>(alert->buttons.size()) - 1);
    }
    return alert.has_value();
}

void SheetDialogs::answerTop(int button) {
    // Taken off the stack before the callback runs, as that may show another alert.
    const Entry answered = std::move(stack_.back());
    stack_.pop_back();
    answered.sheet->remove();
    answered.onButton(button);
    tidy();
}

} // namespace vorbela::host
