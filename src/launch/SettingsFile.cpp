#include "launch/SettingsFile.h"

#include "platform/core/Utf8.h"
#include "platform/data/Encoding.h"
#include "platform/data/WebAddress.h"
#include "server/SettingsRules.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>

namespace vorbela {
namespace {

constexpr std::size_t API_KEY_LENGTH = 20;
constexpr std::size_t FACEBOOK_ID_LENGTH = 15;
constexpr std::size_t SENDER_ID_LENGTH = 13;
constexpr std::size_t CHECK_CONSTANT_LENGTH = 8;

using Reader = server::SettingReader;

/// Whether an empty text stands for none.
enum class Empty { None, Refused };

/// A text that `rule` takes.
template <class Text>
Reader formed(Text& target, bool (*rule)(std::string_view), std::string form, Empty empty = Empty::None) {
    return
        [&target, rule, form = std::move(form), empty](const toml::node& node) -> std::optional<std::string> {
            const auto value = node.value_exact<std::string>();
            if (!value || !((value->empty() && empty == Empty::None) || rule(*value))) {
                return form;
            }
            target = *value;
            return std::nullopt;
        };
}

Reader address(std::string& target) {
    return [&target, read = formed(target, isWebAddress, std::string(server::WEB_ADDRESS_FORM))](
               const toml::node& node) {
        auto problem = read(node);
        // The game adds the paths.
        target.erase(target.find_last_not_of('/') + 1);
        return problem;
    };
}

template <std::size_t COUNT>
bool isDigits(std::string_view text) {
    return text.size() == COUNT && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool isApiKey(std::string_view text) {
    return text.size() == API_KEY_LENGTH &&
           std::ranges::all_of(text, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

bool isCheckConstant(std::string_view text) {
    return isFormText(text) && utf8::length(text) == CHECK_CONSTANT_LENGTH;
}

/// A notification names its sound by the file alone, which the system looks for among the game's sounds.
bool isFileName(std::string_view text) {
    return isFormText(text) && text.find('/') == std::string_view::npos && text != "." && text != "..";
}

/// The coin packs' names are this followed by a suffix.
bool isStoreId(std::string_view text) {
    return isFormText(text) && text.find(' ') == std::string_view::npos;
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
        {"pages.apps_url", address(settings.pages.appsUrl)},
        {"ads.plugin", adMode(options.ads)},
        {"ads.splash_placements", placements(settings.ads.splashPlacements)},
        {"ads.powered_by_placements", placements(settings.ads.poweredByPlacements)},
        {"ads.video_sponsor_placements", placements(settings.ads.videoSponsorPlacements)},
        {"analytics.api_key", formed(settings.analytics.apiKey, isApiKey, "20 capitals and digits")},
        {"audience.url", address(settings.audience.url)},
        {"facebook.app_id", formed(settings.facebook.appId, isDigits<FACEBOOK_ID_LENGTH>, "15 digits")},
        {"leaderboards.ios_solo", textSetting(settings.leaderboards.iosSolo)},
        {"leaderboards.ios_challenge", textSetting(settings.leaderboards.iosChallenge)},
        {"leaderboards.android_solo", textSetting(settings.leaderboards.androidSolo)},
        {"leaderboards.android_challenge", textSetting(settings.leaderboards.androidChallenge)},
        {"push.sender_id", formed(settings.push.senderId, isDigits<SENDER_ID_LENGTH>, "13 digits")},
        {"push.broadcaster_url", address(settings.push.broadcasterUrl)},
        {"push.check_constant", formed(settings.push.checkConstant, isCheckConstant, "8 characters")},
        {"push.parse_url", address(settings.push.parseUrl)},
        {"push.parse_app_id", textSetting(settings.push.parseAppId)},
        {"push.parse_rest_key", textSetting(settings.push.parseRestKey)},
        {"push.pushwoosh_url", address(settings.push.pushwooshUrl)},
        {"push.pushwoosh_app_code", textSetting(settings.push.pushwooshAppCode)},
        {"push.sound", formed(settings.push.sound, isFileName, "the name of a file in the sounds folder")},
        {"store.app_id", formed(settings.store.appId, isStoreId, "a name without spaces", Empty::Refused)},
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
