/*
 * Turns the reply to a news request into messages or a single error. A failed request gives the
 * network error, and a body that is not one document with the root "messages" gives the format
 * error. Otherwise each "message" element is read by itself, so a bad one is dropped without
 * losing the rest. Names, attributes and texts pass through utf8::repaired on the way.
 */
#include "managers/spare/NewsFeed.h"

#include "platform/core/Ascii.h"
#include "platform/core/Utf8.h"

#include <pugixml.hpp>

#include <cmath>

namespace vorbela {
namespace {

/// Far beyond any date, and far from overflowing.
constexpr double LATEST_SCHEDULE = 1e15;

std::string lowerCaseName(pugi::xml_node element) {
    return ascii::lowerCase(utf8::repaired(element.name()));
}

std::string attributeOf(pugi::xml_node element, const char* name) {
    return utf8::repaired(element.attribute(name).value());
}

std::optional<Timestamp> readTime(std::string_view text) {
    // Text that does not parse becomes an empty Json, which holds no number, so it ends in the
    // same nullopt as a value of another kind.
    const auto seconds = Json::parse(text).value_or(Json()).number();
    // Checked before the cast, because converting a double that the integer type cannot hold is
    // undefined.
    if (!seconds || std::abs(*seconds) > LATEST_SCHEDULE) {
        return std::nullopt;
    }
    return static_cast<Timestamp>(*seconds);
}

void readChild(pugi::xml_node child, NewsMessage& message) {
    const std::string name = lowerCaseName(child);
    const std::string text = utf8::repaired(child.text().get());
    if (name == "action") {
        message.actions.push_back(
            {attributeOf(child, "label"), text.empty() ? NewsMessage::Action::CLOSE : text});
    } else {
        // Elements called "Title" and "title" share one entry, and the later one wins.
        message.texts[name] = text;
    }
}

std::optional<NewsMessage> readMessage(pugi::xml_node element) {
    NewsMessage message{.id = attributeOf(element, "id"),
                        .verGte = attributeOf(element, "ver_gte"),
                        .verLt = attributeOf(element, "ver_lt"),
                        .schedule = readTime(attributeOf(element, "schedule"))};
    // A missing schedule is fine and means the message goes to the queue. One that is present but
    // unreadable drops the message.
    if (element.attribute("schedule") && !message.schedule) {
        return std::nullopt;
    }
    for (const auto child : element.children()) {
        if (child.type() == pugi::node_element) {
            readChild(child, message);
        }
    }
    return message;
}

/// Null unless the text is a whole document.
pugi::xml_node loadRoot(pugi::xml_document& document, std::string_view text) {
    // Read as a fragment, whatever stands beside the document element is kept, and so can be refused.
    constexpr unsigned OPTIONS = pugi::parse_default | pugi::parse_trim_pcdata | pugi::parse_fragment;
    // The declaration itself is not kept under the default options, so a proper document has
    // exactly one top node, its root element.
    const bool read = text.starts_with("<?xml") && document.load_buffer(text.data(), text.size(), OPTIONS);
    return read && document.first_child() == document.last_child() ? document.document_element()
                                                                   : pugi::xml_node();
}

} // namespace

NewsFeed NewsFeed::parse(const HttpResponse& reply) {
    if (!reply.succeeded()) {
        return {.errors = {NETWORK_ERROR}};
    }
    // Owns the tree that root and the elements only point into, so it must outlive the loop below.
    pugi::xml_document document;
    const auto root = loadRoot(document, reply.body);
    // A null root has an empty name, so everything that loadRoot refuses ends here too.
    if (lowerCaseName(root) != "messages") {
        return {.errors = {FORMAT_ERROR}};
    }
    NewsFeed feed;
    for (const auto element : root.children("message")) {
        if (auto message = readMessage(element)) {
            feed.messages.push_back(std::move(*message));
        }
    }
    return feed;
}

} // namespace vorbela
