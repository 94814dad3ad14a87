#pragma once

#include "launch/LaunchOptions.h"
#include "platform/core/Result.h"

#include <memory>

namespace CLI {
class App;
}

namespace vorbela {

/// The options that every program with a game inside takes, to which each may add its own.
class CommandLine {
public:
    CommandLine(std::string program, std::string description);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;
    ~CommandLine();

    /// Each writes to `value` during `parse`, if the option is given.
    void addFlag(const std::string& name, bool& value, const std::string& help);
    void addNumber(const std::string& name, std::optional<std::int64_t>& value, std::int64_t lowest,
                   std::int64_t highest, const std::string& help);
    void addChoice(const std::string& name, std::string& value, const std::vector<std::string>& choices,
                   const std::string& help);
    /// Refuses the option `name` without the option `needed`, which alone gives it a meaning.
    void needs(const std::string& name, const std::string& needed);

    /// Reads the arguments and the settings file. When the program is to end instead, because help was asked
    /// for or something is wrong, this has said so and gives the exit status.
    [[nodiscard]] std::optional<int> parse(int argc, const char* const* argv);
    LaunchOptions& options() { return options_; }

    /// Writes why the program cannot go on, and gives the exit status for that.
    int fail(const Failure& failure) const;
    /// The same, for options that turn out to be wrong once they have been read.
    int refuse(const Failure& failure) const;

private:
    std::optional<Failure> complete();
    int complain(std::string message, int status) const;

    std::unique_ptr<CLI::App> parser_;
    LaunchOptions options_;
    std::optional<std::string> dataFolder_;
    std::optional<std::string> settingsFile_;
    std::string device_ = "android";
    std::string size_ = "960x640";
    std::optional<std::int64_t> frames_;
};

} // namespace vorbela
