#pragma once

#include "platform/core/Callback.h"

#include <optional>
#include <string>
#include <vector>

namespace vorbela {

struct FacebookReport {
    enum class Kind { Login, Request, Dialog };

    Kind kind = Kind::Login;
    /// The login opened, the request was answered or the dialog's request was sent.
    bool succeeded = false;
    /// With an opened login.
    std::string accessToken;
    /// With an answered request: a JSON document.
    std::string response;
};

struct AppRequest {
    std::string message;
    /// A user id. Absent: the player picks the recipients.
    std::optional<std::string> to;
};

/// The Facebook client. Each call is answered later by one report, to the handler of the latest login.
class Facebook {
public:
    using Handler = Callback<const FacebookReport&>;

    virtual ~Facebook() = default;

    virtual void login(const std::string& appId, const std::vector<std::string>& permissions,
                       Handler onReport) = 0;
    /// A Graph GET of a path such as "me", for a comma-separated list of fields.
    virtual void request(const std::string& path, const std::string& fields) = 0;
    virtual void showAppRequestDialog(const AppRequest& request) = 0;
};

} // namespace vorbela
