#include "launch/SettingsFile.h"

#include "platform/data/Encoding.h"
#include "platform/data/WebAddress.h"
#include "server/SettingsRules.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>

namespace vorbela {
namespace {

using Reader = server::SettingReader;

/// A text that `rule` takes, or an empty one, which stands for none.
template <class Text>
Reader formed(Text& target, bool (*rule)(std::string_view), std::string form) {
    return [&target, rule, form = std::move(form)](const toml::node& node) -> std::optional<std::string> {
        const auto value = node.value_exact<std::string>();
        if (!value || !(value->empty() || rule(*value))) {
            return form;
        }
        target = *value;
        return std::nullopt;
    };
}

/// An address that is opened as it is written.
Reader wholeAddress(std::string& target) {
    return formed(target, isWebAddress, std::string(server::WEB_ADDRESS_FORM));
}

/// An address to which the game adds the paths.
Reader address(std::string& target) {
    return [&target, read = wholeAddress(target)](const toml::node& node) {
        auto problem = read(node);
        target.erase(target.find_last_not_of('/') + 1);
        return problem;
    };
}

/// What goes into a request's line or a header must not end it.
bool isOneLine(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

Reader oneLine(std::string& target) {
    return formed(target, isOneLine, "a text on one line, without control characters");
}

/// A notification's sound is a file of the sounds folder, perhaps in a folder of its own there.
bool staysInTheSoundsFolder(std::string_view text) {
    const std::filesystem::path path = std::filesystem::path(text).lexically_normal();
    return !path.has_root_path() && *path.begin() != "..";
}

Reader placements(std::vector<std::string>& target) {
    return [&target](const toml::node& node) -> std::optional<std::string> {
        const toml::array* list = node.as_array();
        if (list == nullptr || list->size() != target.size() || !list->is_homogeneous<std::string>()) {
            return fmt::format("a list of {} texts", target.size());
        }
        std::ranges::transform(*list, target.begin(),
                               [](const toml::node& item) { return item.as_string()->get(); });
        return std::nullopt;
    };
}

Reader adMode(host::AdMode& target) {
    return [&target](const toml::node& node) -> std::optional<std::string> {
        using enum host::AdMode;
        for (const auto& [name, mode] : {std::pair{"quiet", Quiet}, {"demo", Demo}, {"absent", Absent}}) {
            if (node.value<std::string>() == name) {
                target = mode;
                return std::nullopt;
            }
        }
        return R"("quiet", "demo" or "absent")";
    };
}

/// Identifiers and keys are any text: only the real services know their forms, and nothing here breaks on
/// another one.
server::SettingReaders readersFor(LaunchOptions& options) {
    using server::textSetting;
    Settings& settings = options.settings;
    return {
        // Checked together once the file is read, by the rule that the server applies too.
        {"server.url", textSetting(settings.server.url)},
        {"server.signing_key", textSetting(settings.server.signingKey)},
        {"device.id", formed(options.host.deviceId, isFormText,
                             fmt::format("a text of at most {} bytes on one line", MAX_FORM_TEXT_BYTES))},
        {"pages.account_url", address(settings.pages.accountUrl)},
        {"pages.mobile_account_url", address(settings.pages.mobileAccountUrl)},
        {"pages.mobile_site_url", address(settings.pages.mobileSiteUrl)},
        {"pages.apps_url", wholeAddress(settings.pages.appsUrl)},
        {"ads.plugin", adMode(options.ads)},
        {"ads.splash_placements", placements(settings.ads.splashPlacements)},
        {"ads.powered_by_placements", placements(settings.ads.poweredByPlacements)},
        {"ads.video_sponsor_placements", placements(settings.ads.videoSponsorPlacements)},
        {"analytics.api_key", textSetting(settings.analytics.apiKey)},
        {"audience.url", address(settings.audience.url)},
        {"facebook.app_id", textSetting(settings.facebook.appId)},
        {"leaderboards.ios_solo", textSetting(settings.leaderboards.iosSolo)},
        {"leaderboards.ios_challenge", textSetting(settings.leaderboards.iosChallenge)},
        {"leaderboards.android_solo", textSetting(settings.leaderboards.androidSolo)},
        {"leaderboards.android_challenge", textSetting(settings.leaderboards.androidChallenge)},
        {"push.sender_id", textSetting(settings.push.senderId)},
        {"push.broadcaster_url", address(settings.push.broadcasterUrl)},
        // Only its digest is sent.
        {"push.check_constant", textSetting(settings.push.checkConstant)},
        {"push.parse_url", address(settings.push.parseUrl)},
        {"push.parse_app_id", oneLine(settings.push.parseAppId)},
        {"push.parse_rest_key", oneLine(settings.push.parseRestKey)},
        {"push.pushwoosh_url", address(settings.push.pushwooshUrl)},
        {"push.pushwoosh_app_code", oneLine(settings.push.pushwooshAppCode)},
        {"push.sound", formed(settings.push.sound, staysInTheSoundsFolder, "a file in the sounds folder")},
        {"store.app_id", oneLine(settings.store.appId)},
    };
}

} // namespace

std::optional<Failure> readSettingsFile(const std::filesystem::path& file, LaunchOptions& options) {
    Settings::Server& server = options.settings.server;
    auto problem = server::readSettings(file, readersFor(options));
    if (!problem) {
        problem = server::serverSettingsProblem(server.url, server.signingKey);
    }
    if (problem) {
        return Failure{fmt::format("{}: {}", file.string(), *problem)};
    }
    if (options.host.deviceId == "") {
        options.host.deviceId.reset();
    }
    // The game adds the paths.
    server.url.erase(server.url.find_last_not_of('/') + 1);
    return std::nullopt;
}

} // namespace vorbela
