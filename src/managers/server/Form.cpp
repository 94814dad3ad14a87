/*
 * Collects pairs of name and value for a URL-encoded body. Plain text is escaped on entry, so
 * valueOf() and body() give the same spelling.
 */
#include "managers/server/Form.h"

#include "platform/data/Encoding.h"

#include <fmt/core.h>

namespace vorbela {

Form& Form::add(std::string_view name, std::string_view text) {
    return addEncoded(name, urlEscape(text));
}

Form& Form::addEncoded(std::string_view name, std::string_view value) {
    fields_.emplace_back(name, value);
    return *this;
}

std::string_view Form::valueOf(std::string_view name) const {
    // With a repeated name the first entry answers, though body() writes both.
    for (const auto& [key, value] : fields_) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

std::string Form::body() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", name, value);
    }
    return body;
}

} // namespace vorbela
