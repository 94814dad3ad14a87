/*
 * Shows web pages over the game beneath a bar with a title and a close button, and sends other
 * addresses to the system to open. openPage() puts the bar on the stage's top layer, opens the
 * device's web view and routes the page's requests to onRequest(). There obey() turns special
 * addresses such as "login:" into actions of the game. The session's closeCoveringPage is shared
 * with the application manager, whose back key handling calls it.
 */
#include "managers/HTMLPagesManager.h"

#include "managers/ApplicationManager.h"
#include "managers/Session.h"
#include "managers/Settings.h"
#include "platform/display/Shapes.h"
#include "platform/widgets/Button.h"

namespace vorbela {
namespace {

constexpr float BAR_HEIGHT = 80;
/// The page covers the rest of the bar.
constexpr float PAGE_TOP = 56;
constexpr Gradient BAR_FILL{Color::hex(0x8B62F0), Color::hex(0x512BB4)};

constexpr float TITLE_TOP = 30;
constexpr float TITLE_SIZE = 24;

constexpr float CLOSE_SIZE = 36;
constexpr float CLOSE_INSET = 28;
constexpr Gradient CLOSE_FILL{Color::hex(0xFF6B6B), Color::hex(0xDE3B54)};
constexpr Color CLOSE_PRESSED_LABEL = Color::hex(0x8F1D38);

// Where the broadcaster's pages are not set, the player learns what there is instead.
const Alert REGISTER_UNSET{
    "Registrati",
    "Non serve registrarsi: accedi con un nome utente nuovo e una password a tua scelta, "
    "e al primo accesso il tuo account viene creato.",
    {"OK"}};
const Alert FORGET_UNSET{"Password dimenticata",
                         "Il recupero della password non è disponibile in questa versione del gioco.",
                         {"OK"}};
const Alert REPORTS_UNSET{
    "Segnala un problema", "Le segnalazioni non sono disponibili in questa versione del gioco.", {"OK"}};
const Alert APPS_UNSET{
    "Le nostre app", "L'elenco delle nostre app non è disponibile in questa versione del gioco.", {"OK"}};

// The height shrinks by as much as the top moves down, so the page still ends at the bottom edge.
// A visible area 480 high from 0 gives a page from 56 with height 424, which hides the lowest 24
// units of the 80 unit bar.
Rect pageFrame(const Rect& visible) {
    return {visible.x, visible.y + PAGE_TOP, visible.width, visible.height - PAGE_TOP};
}

// The button is a child of the circle and takes its size. The circle is returned, so placing it
// moves both.
Node& addCloseButton(Node& bar, std::function<void()> onRelease) {
    auto& face = bar.add<Circle>(CLOSE_SIZE / 2);
    face.gradient = CLOSE_FILL;
    face.stroke = {1, WHITE.withAlpha(0.5F)};
    face.add<Button>(ButtonOptions{.size = face.size,
                                   .label = "X",
                                   .labelStyle = {.font = SYSTEM_FONT_BOLD, .size = 18},
                                   .pressedLabelColor = CLOSE_PRESSED_LABEL,
                                   .onRelease = std::move(onRelease)});
    return face;
}

} // namespace

Node& HTMLPagesManager::openPage(const std::string& address, std::string_view title,
                                 const std::optional<utils::Query>& params) {
    // There is one web view for all pages, so an earlier page and its bar go before the new ones
    // are set up.
    closePage();
    Node& bar = addBar(title);
    topbar_ = bar;
    // The back key handler looks at this before the screen's own handler, so a press closes the
    // page first.
    links_.session.closeCoveringPage = bar.bind([this] { closePage(); });

    WebView& view = links_.device.webView;
    view.open(utils::composeURL(address, params), pageFrame(bar.runtime().screen().visible),
              bar.bind([this](PageRequest& request) { onRequest(request); }));
    // The lambda refers to the device's web view itself, not to a local object, so it can be used
    // after this method returns.
    bar.followScreen([&view](const Rect& visible) { view.setFrame(pageFrame(visible)); });
    return bar;
}

void HTMLPagesManager::closePage() {
    removeBar();
    links_.device.webView.close();
}

// An empty address means that the page is not set, and the player then gets the given alert
// instead.
void HTMLPagesManager::openBrowserPage(const std::string& address, const Alert& unset) const {
    if (address.empty()) {
        links_.device.dialogs.tell(unset);
    } else {
        links_.device.system.openUrl(address);
    }
}

void HTMLPagesManager::openAppsPage() const {
    openBrowserPage(links_.settings.pages.appsUrl, APPS_UNSET);
}

Node& HTMLPagesManager::addBar(std::string_view title) {
    auto& bar = links_.stage.top().add<Group>();
    // Created without a size, which the screen callback below supplies.
    auto& ground = bar.add<Rectangle>(Vec2{});
    ground.anchor = anchors::TOP_LEFT;
    ground.gradient = BAR_FILL;
    // The screen's own buttons lie below the bar.
    ground.onTap = [] {};
    auto& heading =
        bar.add<Text>(title, TextStyle{.font = SYSTEM_FONT_BOLD, .size = TITLE_SIZE, .embossed = true});
    Node& close = addCloseButton(bar, [this] { closePage(); });

    // The captured names are references to nodes held by the bar, so they stay valid after this
    // method returns. In a visible area 320 wide from 0, the close button's x is 320 - 28 = 292.
    bar.followScreen([&](const Rect& visible) {
        ground.position = visible.topLeft();
        ground.size = {visible.width, BAR_HEIGHT};
        heading.position = {SCREEN_CENTER.x, visible.y + TITLE_TOP};
        close.position = {visible.right() - CLOSE_INSET, visible.y + CLOSE_INSET};
    });
    return bar;
}

// An obeyed address removes the bar and is refused as a page to load. One with the internal scheme
// that is not obeyed is refused too, but the bar stays. Other addresses are left to load in the
// page.
void HTMLPagesManager::onRequest(PageRequest& request) {
    const bool obeyed = obey(request.address);
    if (obeyed) {
        removeBar();
    }
    request.refused = obeyed || request.address.starts_with(WebView::INTERNAL_SCHEME);
}

bool HTMLPagesManager::obey(const std::string& address) {
    const Settings& settings = links_.settings;
    if (address.starts_with("login:")) {
        links_.application.doPalvessaLogin(utils::parseQuery(address));
    } else if (address.starts_with("register:")) {
        const std::string page = settings.registerURL();
        // The platform is appended only to a page that is set. Otherwise the result would be just
        // "ios" or "android", which is not empty, and it would be opened in place of the alert.
        openBrowserPage(page.empty() ? page : page + (links_.session.isAndroid ? "android" : "ios"),
                        REGISTER_UNSET);
    } else if (address.starts_with("forget:")) {
        openBrowserPage(settings.forgetURL(), FORGET_UNSET);
    } else if (address.starts_with("segnalazioni:")) {
        openBrowserPage(settings.segnalazioniURL(), REPORTS_UNSET);
    } else {
        // The close address needs no action here, since onRequest() removes the bar for any true
        // result. Any other address is an ordinary page and gives false.
        return address == URL_CLOSE;
    }
    return true;
}

} // namespace vorbela
