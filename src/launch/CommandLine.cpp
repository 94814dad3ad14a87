/*
 * Reads a program's arguments into its launch options with CLI11. The constructor registers the
 * shared options, a program may add its own, and `parse` then writes to the variables bound to
 * them. After that `complete` turns the raw texts into typed values and reads the settings file.
 * Errors go to stderr as one line, and the status tells wrong options from other failures.
 */
#include "launch/CommandLine.h"

#include "launch/SettingsFile.h"
#include "platform/data/Files.h"
#include "server/OptionRules.h"
#include "server/SettingsRules.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace vorbela {
namespace {

constexpr int USAGE_STATUS = 2;
constexpr int LARGEST_SIDE = 8192;

std::optional<float> readSide(std::string_view text) {
    int pixels = 0;
    const char* end = text.data() + text.size();
    // The number must reach the end of the text, so "960px" is refused. Empty text, and a number
    // too large for an `int`, leave `pixels` at 0 and fail the lower bound.
    if (std::from_chars(text.data(), end, pixels).ptr != end || pixels < 1 || pixels > LARGEST_SIDE) {
        return std::nullopt;
    }
    return static_cast<float>(pixels);
}

std::optional<Vec2> readSize(std::string_view text) {
    const auto cross = text.find_first_of("xX");
    const auto width = readSide(text.substr(0, cross));
    // Without a cross the height is empty and so refused. In "960x640x2" it would be "640x2",
    // which is refused too.
    const auto height = readSide(cross == std::string_view::npos ? "" : text.substr(cross + 1));
    return width && height ? std::optional(Vec2{*width, *height}) : std::nullopt;
}

} // namespace

CommandLine::CommandLine(std::string program, std::string description)
    : parser_(std::make_unique<CLI::App>(std::move(description), std::move(program))) {
    parser_->add_option("--data-dir", dataFolder_, "Where the player's data is kept ($XDG_DATA_HOME/vorbela)")
        ->type_name("DIR")
        ->check(server::namesAFileOrFolder());
    parser_->add_option("--settings", settingsFile_, "The settings ($XDG_CONFIG_HOME/vorbela/settings.toml)")
        ->type_name("FILE")
        ->check(server::namesAFileOrFolder());
    // `complete` dereferences the lookup of this name, so the choices must be names that it knows.
    addChoice("--device", device_, {host::DEVICE_KIND_NAMES.begin(), host::DEVICE_KIND_NAMES.end()},
              "The device to act as (android)");
    parser_->add_option("--size", size_, "The window's size in pixels (960x640)")->type_name("WxH");
    addFlag("--fullscreen", options_.host.fullscreen, "Fill the screen");
    addNumber("--quit-after-frames", frames_, 0, std::numeric_limits<int>::max(),
              "Leave after drawing N frames");
}

// Defined here because the header only declares `CLI::App`, and the `unique_ptr` needs the full
// type to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::addFlag(const std::string& name, bool& value, const std::string& help) {
    parser_->add_flag(name, value, help);
}

void CommandLine::addNumber(const std::string& name, std::optional<std::int64_t>& value, std::int64_t lowest,
                            std::int64_t highest, const std::string& help) {
    parser_->add_option(name, value, help)->type_name("N")->transform(server::decimal(lowest, highest));
}

void CommandLine::needs(const std::string& name, const std::string& needed) {
    // Both options must have been added before, as CLI11 throws for a name it does not know.
    parser_->get_option(name)->needs(needed);
}

void CommandLine::addChoice(const std::string& name, std::string& value,
                            const std::vector<std::string>& choices, const std::string& help) {
    parser_->add_option(name, value, help)->type_name("NAME")->check(CLI::IsMember(choices));
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    try {
        parser_->parse(argc, argv);
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too. `Success` derives from `ParseError`, so
        // it must be caught first, or help would be reported as an error.
        return parser_->exit(request);
    } catch (const CLI::ParseError& error) {
        return complain(error.what(), USAGE_STATUS);
    }
    if (const auto failure = complete()) {
        return complain(failure->message, USAGE_STATUS);
    }
    return std::nullopt;
}

std::optional<Failure> CommandLine::complete() {
    const auto size = readSize(size_);
    if (!size) {
        return Failure{fmt::format("--size: {} is not a size such as 960x640, of at most {} pixels a side",
                                   size_, LARGEST_SIDE)};
    }
    options_.host.windowSize = *size;
    options_.host.dataFolder = dataFolder_.value_or(userDataFolder() / "vorbela");
    options_.host.device = *host::deviceKindNamed(device_);
    options_.host.quitAfterFrames = frames_;

    // A file named on the command line takes the place of the user's own. If there is neither,
    // nothing is read and that is no failure.
    const auto file = settingsFile_ ? *settingsFile_ : server::usersSettingsFile();
    return file ? readSettingsFile(*file, options_) : std::nullopt;
}

int CommandLine::fail(const Failure& failure) const {
    return complain(failure.message, EXIT_FAILURE);
}

int CommandLine::refuse(const Failure& failure) const {
    return complain(failure.message, USAGE_STATUS);
}

int CommandLine::complain(std::string message, int status) const {
    // Messages may span several lines, and this keeps each complaint to one.
    std::ranges::replace(message, '\n', ' ');
    fmt::print(stderr, "{}: {}\n", parser_->get_name(), message);
    return status;
}

} // namespace vorbela
