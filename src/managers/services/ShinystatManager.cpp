/*
 * Builds audience hits as query strings and sends them to the collector. The public methods
 * assemble key and value pairs, and send adds the account, the time and a random value before
 * handing the finished address to the network. Hits are tied together by a session identifier,
 * which startSession renews and session() creates on demand.
 */
#include "managers/services/ShinystatManager.h"

#include "platform/data/Encoding.h"

#include <fmt/format.h>

namespace vorbela {
namespace {

constexpr std::string_view COLLECTOR_PATH = "/cgi-bin/shinystatm.cgi";
constexpr std::string_view ACCOUNT = "lmejfus_6627";

/// Nothing for an absent value.
std::string pair(std::string_view key, const std::optional<std::string>& value) {
    // The leading ampersand lets pairs be joined freely after an earlier parameter: the key "END"
    // with "1" gives "&END=1". The value is escaped, the key is not.
    return value ? fmt::format("&{}={}", key, urlEscape(*value)) : "";
}

std::string timeText(Duration sinceEpoch) {
    // Fourteen significant digits leave one decimal on a 13-digit count of milliseconds, as in
    // 1700000000123.4; a whole number is written without a decimal point.
    return fmt::format("{:.14g}", std::chrono::duration<double, std::milli>(sinceEpoch).count());
}

} // namespace

// A single draw is taken from the shared generator, and mixing in the clock makes the seed depend
// on the starting time too.
ShinystatManager::ShinystatManager(Runtime& runtime, const Device& device, std::string collectorUrl)
    : scope_(runtime),
      device_(device),
      collectorUrl_(std::move(collectorUrl)),
      random_(runtime.random().bits() ^ static_cast<std::uint64_t>(device.clock.sinceEpoch().count())) {}

void ShinystatManager::install() {
    send(pair("NEW", "1") + pair("GUID", device_.system.info().id));
}

void ShinystatManager::startSession() {
    session_ = random_.uuid();
    const DeviceInfo& info = device_.system.info();
    send(pair("SESSION", session_) + pair("GUID", info.id) + pair("DEV", info.model) +
         pair("OS", info.platformName) + pair("FIR", info.platformVersion));
}

void ShinystatManager::endSession() {
    // The identifier is kept after the end, so later hits still carry it until startSession
    // replaces it.
    send(pair("SESSION", session()) + pair("END", "1"));
}

void ShinystatManager::event(std::string_view name, const std::optional<std::string>& value) {
    if (!name.empty()) {
        send(pair("SESSION", session()) + pair("EVENT", std::string(name)), pair("VALUE", value));
    }
}

void ShinystatManager::page(const std::optional<std::string>& view, const std::optional<std::string>& page) {
    send(pair("SESSION", session()), pair("VIEW", view) + pair("PAG", page));
}

const std::string& ShinystatManager::session() {
    // Hits sent before any startSession share the identifier made here.
    if (!session_) {
        session_ = random_.uuid();
    }
    return *session_;
}

void ShinystatManager::send(const std::string& head, const std::string& tail) {
    if (collectorUrl_.empty()) {
        return;
    }
    // The account fills both USER and APP. `head` follows with no separator because its pairs
    // bring their own ampersands, and so does `tail`.
    std::string url =
        fmt::format("{0}{1}?USER={2}&APP={2}{3}&TIME={4}&RND={5}{6}", collectorUrl_, COLLECTOR_PATH, ACCOUNT,
                    head, timeText(device_.clock.sinceEpoch()), random_.uuid(), tail);
    device_.network.send({.url = std::move(url)}, scope_.bind([this](const HttpResponse& response) {
        scope_.runtime().log().print(response.isError ? "Audience hit lost" : "Audience hit delivered");
    }));
}

} // namespace vorbela
