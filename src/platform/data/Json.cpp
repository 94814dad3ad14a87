#include "platform/data/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorbela {
namespace {

constexpr std::size_t MAX_DEPTH = 64;

/// Builds a Json from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json take() { return std::move(root_); }

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(std::int64_t value) override { return add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? add(value) : add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(std::string& name) override {
        open_.back().members.emplace_back().first = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

private:
    struct Container {
        bool isObject = false;
        Json::Object members;
        Json::Array items;
    };

    bool open(bool isObject) {
        open_.push_back({.isObject = isObject});
        return open_.size() <= MAX_DEPTH;
    }

    bool close() {
        Container done = std::move(open_.back());
        open_.pop_back();
        return done.isObject ? add(std::move(done.members)) : add(std::move(done.items));
    }

    bool add(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (open_.back().isObject) {
            open_.back().members.back().second = std::move(value);
        } else {
            open_.back().items.push_back(std::move(value));
        }
        return true;
    }

    Json root_;
    std::vector<Container> open_;
};

std::string dumpScalar(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class List, class Dump>
std::string dumpList(char open, const List& list, Dump dump, char close) {
    std::string text(1, open);
    for (const auto& entry : list) {
        text += text.size() > 1 ? "," : "";
        text += dump(entry);
    }
    return text + close;
}

template <class T, class Variant>
std::optional<T> held(const Variant& variant) {
    const T* value = std::get_if<T>(&variant);
    return value ? std::optional(*value) : std::nullopt;
}

template <class T, class Variant>
const T& heldOrEmpty(const Variant& variant) {
    static const T empty;
    const T* value = std::get_if<T>(&variant);
    return value ? *value : empty;
}

} // namespace

std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) {
        return std::nullopt;
    }
    return builder.take();
}

std::string Json::dump() const {
    return std::visit(
        []<class T>(const T& value) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<T, Array>) {
                return dumpList('[', value, std::mem_fn(&Json::dump), ']');
            } else if constexpr (std::is_same_v<T, Object>) {
                const auto dumpMember = [](const auto& m) {
                    return dumpScalar(m.first) + ':' + m.second.dump();
                };
                return dumpList('{', value, dumpMember, '}');
            } else {
                return dumpScalar(value);
            }
        },
        value_);
}

std::optional<bool> Json::boolean() const {
    return held<bool>(value_);
}

std::optional<std::int64_t> Json::integer() const {
    constexpr double LARGEST_EXACT = 1LL << std::numeric_limits<double>::digits;
    if (const auto real = held<double>(value_);
        real && *real == std::trunc(*real) && std::abs(*real) <= LARGEST_EXACT) {
        return static_cast<std::int64_t>(*real);
    }
    return held<std::int64_t>(value_);
}

std::optional<int> Json::smallInteger() const {
    const auto whole = integer();
    return whole && std::in_range<int>(*whole) ? std::optional(static_cast<int>(*whole)) : std::nullopt;
}

std::optional<double> Json::number() const {
    const auto whole = held<std::int64_t>(value_);
    return whole ? static_cast<double>(*whole) : held<double>(value_);
}

std::optional<std::string> Json::text() const {
    return held<std::string>(value_);
}

const Json::Array& Json::items() const {
    return heldOrEmpty<Array>(value_);
}

const Json::Object& Json::members() const {
    return heldOrEmpty<Object>(value_);
}

bool Json::has(std::string_view name) const {
    return std::ranges::find(members(), name, &Object::value_type::first) != members().end();
}

const Json& Json::operator[](std::string_view name) const {
    static const Json missing;
    const auto member = std::ranges::find(members(), name, &Object::value_type::first);
    return member != members().end() ? member->second : missing;
}

void Json::set(std::string name, Json value) {
    auto& object = isObject() ? std::get<Object>(value_) : value_.emplace<Object>();
    if (const auto member = std::ranges::find(object, name, &Object::value_type::first);
        member != object.end()) {
        member->second = std::move(value);
    } else {
        object.emplace_back(std::move(name), std::move(value));
    }
}

} // namespace vorbela
