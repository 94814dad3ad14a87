#pragma once

#include "host/web/PageLayout.h"
#include "platform/widgets/TextField.h"

namespace vorbela::host {

/// The links, buttons and fields of a page, laid over what shows of them. Tab moves the focus through them,
/// and Enter works the one that has it.
class PageControls : public Group {
public:
    using Control = PageLayout::Control;

    struct Handlers {
        std::function<void(const std::string& address)> onNavigate;
        /// The focus has moved to this part of the page.
        std::function<void(const Rect& area)> onFocus;
    };

    PageControls(Runtime& runtime, std::vector<Control> controls, Handlers handlers);

    /// Takes over what was typed, and the focus, from an earlier layout of the same page.
    void continueFrom(const PageControls& earlier);
    void focusFirstChoice();

private:
    struct Entry {
        Control control;
        Node* ring = nullptr;
        TextField* field = nullptr;
        Node* placeholder = nullptr;
    };

    void addButton(std::size_t index);
    void addField(std::size_t index);
    void onKey(KeyEvent::Key key);
    void focus(std::size_t index);
    void activate(std::size_t index);
    void submit(const Control& submitter);
    /// Points at a required field that was left empty, until it is typed into or the focus moves.
    void showMissing(std::size_t index);
    void dismissMissing();
    /// Covers no control and no label.
    bool hidesNothing(const Rect& area) const;

    Handlers handlers_;
    std::vector<Entry> entries_;
    std::optional<std::size_t> focused_;
    NodeRef<> missing_;
};

} // namespace vorbela::host
