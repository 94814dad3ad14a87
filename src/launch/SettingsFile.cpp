#include "launch/SettingsFile.h"

#include "platform/data/Files.h"
#include "server/Secrets.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <map>

namespace vorbela {
namespace {

/// Takes one setting's value, or says what it must be.
using Reader = std::function<std::optional<std::string>(const toml::node&)>;
using Readers = std::map<std::string, Reader>;

template <class Text>
Reader text(Text& target) {
    return [&target](const toml::node& node) -> std::optional<std::string> {
        if (!node.is_string()) {
            return "a text in quotes";
        }
        target = node.as_string()->get();
        return std::nullopt;
    };
}

Reader address(std::string& target) {
    return [&target](const toml::node& node) -> std::optional<std::string> {
        if (text(target)(node) ||
            !(target.empty() || target.starts_with("http://") || target.starts_with("https://"))) {
            return "an address that begins with http:// or https://";
        }
        target.erase(target.find_last_not_of('/') + 1);
        return std::nullopt;
    };
}

Reader signingKey(std::string& target) {
    return [&target](const toml::node& node) -> std::optional<std::string> {
        // Empty is the same as absent.
        if (text(target)(node) || !(target.empty() || server::isSigningKey(target))) {
            return "16 letters and digits";
        }
        return std::nullopt;
    };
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

Readers readersFor(LaunchOptions& options) {
    Settings& settings = options.settings;
    return {
        {"server.url", address(settings.server.url)},
        {"server.signing_key", signingKey(settings.server.signingKey)},
        {"device.id", text(options.host.deviceId)},
        {"pages.account_url", address(settings.pages.accountUrl)},
        {"pages.mobile_account_url", address(settings.pages.mobileAccountUrl)},
        {"pages.mobile_site_url", address(settings.pages.mobileSiteUrl)},
        {"pages.apps_url", address(settings.pages.appsUrl)},
        {"ads.plugin", adMode(options.ads)},
        {"ads.splash_placements", placements(settings.ads.splashPlacements)},
        {"ads.powered_by_placements", placements(settings.ads.poweredByPlacements)},
        {"ads.video_sponsor_placements", placements(settings.ads.videoSponsorPlacements)},
        {"analytics.api_key", text(settings.analytics.apiKey)},
        {"audience.url", address(settings.audience.url)},
        {"facebook.app_id", text(settings.facebook.appId)},
        {"leaderboards.ios_solo", text(settings.leaderboards.iosSolo)},
        {"leaderboards.ios_challenge", text(settings.leaderboards.iosChallenge)},
        {"leaderboards.android_solo", text(settings.leaderboards.androidSolo)},
        {"leaderboards.android_challenge", text(settings.leaderboards.androidChallenge)},
        {"push.sender_id", text(settings.push.senderId)},
        {"push.broadcaster_url", address(settings.push.broadcasterUrl)},
        {"push.check_constant", text(settings.push.checkConstant)},
        {"push.parse_url", address(settings.push.parseUrl)},
        {"push.parse_app_id", text(settings.push.parseAppId)},
        {"push.parse_rest_key", text(settings.push.parseRestKey)},
        {"push.pushwoosh_url", address(settings.push.pushwooshUrl)},
        {"push.pushwoosh_app_code", text(settings.push.pushwooshAppCode)},
        {"push.sound", text(settings.push.sound)},
        {"store.app_id", text(settings.store.appId)},
    };
}

std::optional<std::string> readTable(const toml::table& table, const std::string& prefix,
                                     const Readers& readers) {
    for (const auto& [key, node] : table) {
        const std::string name = prefix + std::string(key.str());
        if (const auto reader = readers.find(name); reader != readers.end()) {
            if (const auto expected = reader->second(node)) {
                return fmt::format("{} must be {}", name, *expected);
            }
        } else if (!node.is_table()) {
            return fmt::format("there is no setting {}", name);
        } else if (auto problem = readTable(*node.as_table(), name + ".", readers)) {
            return problem;
        }
    }
    return std::nullopt;
}

std::optional<std::string> readText(const std::string& content, LaunchOptions& options) {
    try {
        return readTable(toml::parse(content), "", readersFor(options));
    } catch (const toml::parse_error& error) {
        // The library's own description may quote a key.
        return fmt::format("line {} is not valid TOML", error.source().begin.line);
    }
}

} // namespace

std::optional<Failure> readSettingsFile(const std::filesystem::path& file, LaunchOptions& options) {
    const auto content = readFile(file);
    auto problem = content ? readText(*content, options) : "the file cannot be read";
    const Settings::Server& server = options.settings.server;
    if (!problem && !server.url.empty() && server.signingKey.empty()) {
        problem = "server.url needs server.signing_key, the key of that server";
    }
    if (problem) {
        return Failure{fmt::format("{}: {}", file.string(), *problem)};
    }
    if (options.host.deviceId == "") {
        options.host.deviceId.reset();
    }
    return std::nullopt;
}

} // namespace vorbela
