#pragma once

#include "host/web/PageControls.h"
#include "platform/data/Sandbox.h"
#include "platform/display/Shapes.h"
#include "platform/widgets/ScrollView.h"

namespace vorbela::host {

/// One page of HTML as display objects, so that it is sharp at any size.
class PageView : public ScrollView {
public:
    using Navigate = std::function<void(const std::string& address)>;

    PageView(Runtime& runtime, const Sandbox& sandbox, std::string html, const Rect& frame,
             Navigate onNavigate);

    /// Sets the page anew for another size, keeping what was typed.
    void setFrame(const Rect& frame);

protected:
    void scrolled() override;

private:
    void layOut();
    void addGround(const PageLayout& layout);
    void addBox(const PageLayout::Box& box);
    void addRun(const PageLayout::Run& run);
    void reveal(const Rect& area);

    const Sandbox& sandbox_;
    std::string html_;
    Navigate onNavigate_;
    float height_ = 0;

    Node& ground_;
    Node& print_;
    Rectangle& thumb_;
    NodeRef<PageControls> controls_;
};

} // namespace vorbela::host
