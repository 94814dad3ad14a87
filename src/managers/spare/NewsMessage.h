#pragma once

#include "platform/core/Time.h"
#include "platform/data/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vorbela {

/// One message of the news feed.
struct NewsMessage {
    /// A button of its alert.
    struct Action {
        static constexpr const char* CLOSE = "#";

        std::string label;
        std::string url = CLOSE;

        bool onlyCloses() const { return url == CLOSE; }
        bool operator==(const Action&) const = default;
    };

    /// Also its code among the helps that have been shown.
    std::string id;
    /// The versions that it is meant for. Carried, and not looked at.
    std::string verGte;
    std::string verLt;
    std::optional<Timestamp> schedule;
    /// The text of each element, such as "title" and "text", under its name in lower case.
    std::map<std::string, std::string> texts;
    std::vector<Action> actions;

    /// Empty when the message has no such element.
    std::string textOf(const std::string& element) const;

    /// A flat record, in which it travels with a local notification.
    Json toJson() const;
    /// Absent for a record that is no message.
    static std::optional<NewsMessage> fromJson(const Json& record);

    bool operator==(const NewsMessage&) const = default;
};

} // namespace vorbela
