#pragma once

#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "utilities/utils.h"

namespace vorbela {

class ApplicationManager;
struct Session;
struct Settings;

/// Shows a page of the resources under a title bar, and carries out the commands that the page gives by
/// navigating to a few special addresses.
class HTMLPagesManager {
public:
    /// The address with which a page closes itself.
    static constexpr std::string_view URL_CLOSE = "close";

    struct Links {
        Stage& stage;
        Device device;
        const Settings& settings;
        Session& session;
        ApplicationManager& application;
    };

    explicit HTMLPagesManager(const Links& links) : links_(links) {}
    ~HTMLPagesManager() { closePage(); }

    /// Replaces any open page, and returns the title bar. The back key closes the page.
    Node& openPage(const std::string& address, std::string_view title,
                   const std::optional<utils::Query>& params = std::nullopt);
    void closePage();
    void removeBar() { topbar_.remove(); }
    /// For an address that is not set the player is told `unset` instead, so that no button seems dead.
    void openBrowserPage(const std::string& address, const Alert& unset) const;
    /// The broadcaster's page of its apps.
    void openAppsPage() const;

private:
    Node& addBar(std::string_view title);
    void onRequest(PageRequest& request);
    /// False when the address is no command.
    bool obey(const std::string& address);

    Links links_;
    NodeRef<> topbar_;
};

} // namespace vorbela
