#include "server/OptionRules.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace vorbela::server {

CLI::Validator namesAFileOrFolder() {
    return CLI::Validator(
        [](const std::string& value) {
            return value.empty() ? "an empty name names no file or folder" : std::string();
        },
        "");
}

CLI::Validator decimal(std::int64_t lowest, std::int64_t highest) {
    return CLI::Validator(
        [lowest, highest](std::string& text) {
            std::int64_t number = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, number);
            if (error != std::errc() || stop != end || number < lowest || number > highest) {
                return fmt::format("{} is not a whole number from {} to {}", text, lowest, highest);
            }
            text = std::to_string(number);
            return std::string();
        },
        fmt::format("{} to {}", lowest, highest));
}

} // namespace vorbela::server
