#pragma once

#include <string>
#include <vector>

namespace vorbela {

/// Every address, key and identifier that the game uses; settings.example.toml explains each. Empty means
/// not set. An address is a base without a final "/", and a service that has none is sent nothing.
struct Settings {
    struct Server {
        std::string url;
        std::string signingKey;
    };

    /// The broadcaster's web pages.
    struct Pages {
        std::string accountUrl;
        std::string mobileAccountUrl;
        std::string mobileSiteUrl;
        /// The whole address of the page that lists its apps.
        std::string appsUrl;
    };

    /// Each group has one placement for each kind of device.
    struct Ads {
        std::vector<std::string> splashPlacements{"splash_iphone", "splash_android", "splash_ipad",
                                                  "splash_tablet"};
        std::vector<std::string> poweredByPlacements{"poweredby_iphone", "poweredby_android",
                                                     "poweredby_ipad", "poweredby_tablet"};
        std::vector<std::string> videoSponsorPlacements{"video_iphone", "video_android", "video_ipad",
                                                        "video_tablet"};
    };

    struct Analytics {
        std::string apiKey;
    };

    struct Audience {
        std::string url;
    };

    struct Facebook {
        std::string appId = "000000000000000";
    };

    struct Leaderboards {
        std::string iosSolo = "example.vorbela.solo";
        std::string iosChallenge = "example.vorbela.challenge";
        std::string androidSolo = "vorbela-solo";
        std::string androidChallenge = "vorbela-challenge";
    };

    struct Push {
        std::string senderId;
        std::string broadcasterUrl;
        std::string checkConstant;
        std::string parseUrl;
        std::string parseAppId;
        std::string parseRestKey;
        std::string pushwooshUrl;
        std::string pushwooshAppCode;
        /// What a local notification plays.
        std::string sound;
    };

    struct Store {
        std::string appId = "example.vorbela";
    };

    Server server;
    Pages pages;
    Ads ads;
    Analytics analytics;
    Audience audience;
    Facebook facebook;
    Leaderboards leaderboards;
    Push push;
    Store store;

    /// The broadcaster's pages; empty while their host is not set. `registerURL` wants "ios" or "android"
    /// appended.
    std::string registerURL() const {
        return below(pages.accountUrl, "/Customer/quillet/access.jsp?portal=newmobile&srvc=154&os=");
    }
    std::string forgetURL() const {
        return below(pages.mobileAccountUrl,
                     "/Customer/Servizi/front-end/portal_newmobile/rememberPassword.jsp?portal=newmobile");
    }
    std::string segnalazioniURL() const { return below(pages.mobileSiteUrl, "/crm/index.shtml?vro"); }

private:
    static std::string below(const std::string& base, const char* path) {
        return base.empty() ? base : base + path;
    }
};

} // namespace vorbela
