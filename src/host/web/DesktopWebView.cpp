/*
 * Shows one page at a time, read from the resources or fetched over the network. open and navigate
 * lead to load, which finds the HTML, and show replaces the page with a new PageView whose links
 * come back to navigate.
 */
#include "host/web/DesktopWebView.h"

#include "host/network/Url.h"

namespace vorbela::host {
namespace {

constexpr auto ERROR_PAGE = R"(<p style="margin: 4em; text-align: center">Impossibile aprire la pagina.</p>)";

} // namespace

void DesktopWebView::open(const std::string& address, const Rect& frame, Callback<PageRequest&> onRequest) {
    stage_.cancelTouch();
    frame_ = frame;
    onRequest_ = std::move(onRequest);
    load(address);
}

void DesktopWebView::setFrame(const Rect& frame) {
    frame_ = frame;
    if (page_) {
        page_->setFrame(frame);
    }
}

void DesktopWebView::navigate(const std::string& address) {
    // Remembers the page that asked, because the listener can change page_ during the call.
    const NodeRef<PageView> asker = page_;
    PageRequest request{address};
    onRequest_(request);
    // The listener may have closed the page itself, or opened another.
    if (request.refused) {
        asker.remove();
    } else if (asker) {
        load(address);
    }
}

void DesktopWebView::load(const std::string& address) {
    // A resource is looked up without its query and fragment: "help.html?x=1#top" becomes
    // "help.html". The network request below still gets the full address.
    address_ = address.substr(0, address.find_first_of("?#"));
    if (!isWebUrl(address)) {
        show(sandbox_.read({address_}).value_or(ERROR_PAGE));
        return;
    }
    // The blank page has to come first, as the request's callback is bound to it.
    show("");
    network_.send({.url = address}, page_->bind([this](const HttpResponse& response) {
        show(response.succeeded() ? response.body : ERROR_PAGE);
    }));
}

void DesktopWebView::show(std::string html) {
    page_.remove();
    page_ = stage_.system().add<PageView>(sandbox_, std::move(html), frame_,
                                          [this](const std::string& address) { navigate(address); });
    page_->toBack();
}

} // namespace vorbela::host
