#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorbela {

/// The body of a request: fields in their order, whose values cannot add further fields.
class Form {
public:
    /// A plain text, which is percent-encoded.
    Form& add(std::string_view name, std::string_view text);

    /// A whole number in decimal, or a flag as "true" or "false".
    template <std::integral Value>
    Form& add(std::string_view name, Value value) {
        if constexpr (std::same_as<Value, bool>) {
            return add(name, value ? "true" : "false");
        } else {
            return add(name, std::to_string(value));
        }
    }

    /// A value that is in URL form already, such as a field of a query. It passes as it is.
    Form& addEncoded(std::string_view name, std::string_view value);

    /// As it stands in the body; empty when there is no such field.
    std::string_view valueOf(std::string_view name) const;
    std::string body() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace vorbela
