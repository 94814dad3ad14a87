/*
 * Packs a message into a flat JSON record and unpacks it again. Texts keep their own names, and
 * actions become numbered pairs of fields, so the field names built by labelField and urlField
 * must serve both directions.
 */
#include "managers/spare/NewsMessage.h"

#include <fmt/format.h>

namespace vorbela {
namespace {

std::string labelField(int number) {
    return fmt::format("actionLabel_{}", number);
}

std::string urlField(int number) {
    return fmt::format("actionURL_{}", number);
}

} // namespace

std::string NewsMessage::textOf(const std::string& element) const {
    const auto entry = texts.find(element);
    return entry != texts.end() ? entry->second : "";
}

Json NewsMessage::toJson() const {
    Json record = Json::Object(texts.begin(), texts.end());
    record.set("id", id);
    record.set("ver_gte", verGte);
    record.set("ver_lt", verLt);
    if (schedule) {
        record.set("schedule", *schedule);
    }
    // Two actions give numActions 2 and the fields actionLabel_1, actionURL_1, actionLabel_2 and
    // actionURL_2.
    record.set("numActions", actions.size());
    for (int number = 1; const Action& action : actions) {
        record.set(labelField(number), action.label);
        record.set(urlField(number), action.url);
        ++number;
    }
    return record;
}

std::optional<NewsMessage> NewsMessage::fromJson(const Json& record) {
    const auto numActions = record["numActions"].smallInteger();
    // The count and the id mark a record as a message; anything else is refused.
    if (!numActions || !record["id"].text()) {
        return std::nullopt;
    }
    NewsMessage message{.schedule = record["schedule"].integer()};
    // Collects every text member first. The fixed fields are then taken out again, so that only
    // the message's own elements remain in texts.
    for (const auto& [name, value] : record.members()) {
        if (const auto text = value.text()) {
            message.texts[name] = *text;
        }
    }
    const auto take = [&message](const std::string& field) {
        const auto entry = message.texts.extract(field);
        return entry ? entry.mapped() : "";
    };
    message.id = take("id");
    message.verGte = take("ver_gte");
    message.verLt = take("ver_lt");
    // Stops at the first number without a URL: a count of 3 with only actionURL_1 present gives
    // one action.
    for (int number = 1; number <= *numActions && record.has(urlField(number)); ++number) {
        message.actions.push_back({take(labelField(number)), take(urlField(number))});
    }
    return message;
}

} // namespace vorbela
