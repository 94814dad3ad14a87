/*
 * Plays a Facebook account with made-up people, all worked out from the device's id and a fixed
 * list of friends. login() keeps the handler through which every later report goes, so it has to
 * come before request() and the dialog. What needs no answer from the player is reported through a
 * timer of 0 ms, not inside the call; the dialogs report when the player answers.
 */
#include "host/standins/StandInFacebook.h"

#include "host/standins/Confirmation.h"
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vorbela::host {
namespace {

using Kind = FacebookReport::Kind;

struct Person {
    std::string id;
    // A view, so it must point to text that outlives the person, as the literals below do.
    std::string_view firstName;

    // Reads the same as the first and last name in profileOf() put together: "Giulia (demo)".
    std::string name() const { return fmt::format("{} (demo)", firstName); }
};

std::array<Person, 4> friends() {
    return {{{"900000000000001", "Giulia"},
             {"900000000000002", "Marco"},
             {"900000000000003", "Sofia"},
             {"900000000000004", "Luca"}}};
}

/// The id has fifteen digits and begins with 1, so it is never a friend's.
Person playerOf(const DeviceInfo& device) {
    constexpr std::array FIRST_NAMES{"Alex", "Andrea", "Dani", "Fede", "Gabri", "Michi", "Sam", "Vale"};
    constexpr std::size_t HEX_DIGITS = 11;
    // Eleven hex digits are 44 bits, at most 17592186044415, which fits the fourteen digits below;
    // a twelfth could overflow them. The hash makes the same device give the same player each
    // time.
    const std::uint64_t number = std::stoull(sha1Hex(device.id).substr(0, HEX_DIGITS), nullptr, 16);
    // The number 42 gives the id "100000000000042" and, as 42 % 8 is 2, the name "Dani".
    return {fmt::format("1{:014}", number), FIRST_NAMES[number % FIRST_NAMES.size()]};
}

Json profileOf(const Person& person) {
    return Json::Object{{"id", person.id},
                        {"name", person.name()},
                        {"first_name", person.firstName},
                        {"last_name", "(demo)"}};
}

Json friendList(const std::string& serverUrl) {
    Json::Array entries;
    for (const Person& person : friends()) {
        const Json picture = Json::Object{{"url", fmt::format("{}/pictures/{}.png", serverUrl, person.id)}};
        // The reference holds only until the next emplace_back(), so the entry is completed within
        // its round.
        Json& entry = entries.emplace_back(profileOf(person));
        entry.set("installed", true);
        entry.set("picture", Json::Object{{"data", picture}});
    }
    return Json::Object{{"data", entries}};
}

std::string recipientOf(const AppRequest& request) {
    // friends() builds a new array at each call; this copy keeps the iterator valid.
    const auto all = friends();
    const auto found =
        std::ranges::find_if(all, [&](const Person& person) { return person.id == request.to; });
    // An id that is not in the list, or none, is addressed as the friends in general.
    return found != all.end() ? found->name() : "i tuoi amici";
}

} // namespace

void StandInFacebook::login(const std::string& /*appId*/, const std::vector<std::string>& /*permissions*/,
                            Handler onReport) {
    onReport_ = std::move(onReport);
    // A login that still holds is reported again without asking.
    if (loggedIn_) {
        reportLater(loginReport());
        return;
    }
    confirm(device_.dialogs, scope_,
            {.title = "Facebook simulato",
             .text = fmt::format("Vuoi continuare come {}?\nL'accesso è simulato: non serve un vero account.",
                                 playerOf(device_.system.info()).firstName),
             .accept = "Continua"},
            [this](bool accepted) {
                // A refusal is reported too, as a login without success or token.
                loggedIn_ = accepted;
                onReport_(loginReport());
            });
}

void StandInFacebook::request(const std::string& path, const std::string& /*fields*/) {
    // Only these two paths have an answer, and only after a login. The fields are ignored, so the
    // answer holds the same entries whatever was asked for.
    if (!loggedIn_ || (path != "me" && path != "me/friends")) {
        reportLater({.kind = Kind::Request});
        return;
    }
    const Json answer = path == "me" ? profileOf(playerOf(device_.system.info())) : friendList(serverUrl_);
    reportLater({.kind = Kind::Request, .succeeded = true, .response = answer.dump()});
}

void StandInFacebook::showAppRequestDialog(const AppRequest& request) {
    confirm(device_.dialogs, scope_,
            {.title = "Facebook simulato",
             .text = fmt::format("Per {}:\n{}\n\nRichiesta simulata: non viene inviato nulla.",
                                 recipientOf(request), request.message),
             .accept = "Invia"},
            [this](bool accepted) { onReport_({.kind = Kind::Dialog, .succeeded = accepted}); });
}

FacebookReport StandInFacebook::loginReport() const {
    if (!loggedIn_) {
        return {.kind = Kind::Login};
    }
    return {.kind = Kind::Login,
            .succeeded = true,
            .accessToken = "simulated" + playerOf(device_.system.info()).id};
}

void StandInFacebook::reportLater(FacebookReport report) {
    // The handler is looked up when the timer fires, so a report under way goes to the one from
    // the latest login().
    scope_.after(0ms, [this, report = std::move(report)] { onReport_(report); });
}

} // namespace vorbela::host
