/*
 * Turns a line of text into an action on the game and a JSON answer. `carryOut` splits off the
 * name, finds it in the table of commands, reads the rest as that command wants it and runs it. A
 * failure at any of these steps comes back as an Outcome, which `runCommand` turns into the "ok"
 * and "error" of the answer. The usage and help texts come from the same table.
 */
#include "drive/Commands.h"

#include "platform/core/Utf8.h"
#include "utilities/utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace vorbela {
namespace {

/// Keeps every time and position far from overflowing, and is still some thirty years in seconds.
constexpr double LARGEST_NUMBER = 1e9;

/// What follows a command's name.
struct Arguments {
    // All that follows the name and one space, with broken UTF-8 repaired.
    std::string text;
    // Stays empty for a command that takes text.
    std::vector<double> numbers;

    // `first` counts numbers, not points: a swipe has its start at 0 and its end at 2. The bounds
    // are not checked here, because `readArguments` has already matched the count to the usage.
    Vec2 point(std::size_t first) const {
        return {static_cast<float>(numbers[first]), static_cast<float>(numbers[first + 1])};
    }
};

/// The members to add to the answer.
using Outcome = Result<Json>;

struct Command {
    enum class Takes { Numbers, Text };

    // The views in a command point to string literals, so they do not depend on the vector that
    // `commands` returns.
    std::string_view name;
    /// One word for each argument.
    std::string_view usage;
    // With Numbers, the words of `usage` set how many numbers are required. With Text, anything
    // but an empty text will do.
    Takes takes;
    std::string_view help;
    std::function<Outcome(Drive&, const Arguments&)> run;
};

/// For a command that cannot fail and answers nothing.
template <class Action>
auto always(Action action) {
    // The action is captured by copy, since the function returned here outlives this call.
    return [action](Drive& drive, const Arguments& arguments) -> Outcome {
        action(drive, arguments);
        return Json();
    };
}

auto announcing(SystemEvent::Kind kind) {
    return always([kind](Drive& drive, const Arguments&) { drive.host().announce({kind}); });
}

Outcome wait(Drive& drive, const Arguments& arguments) {
    if (arguments.numbers[0] < 0) {
        return Failure{"cannot wait for a negative time"};
    }
    drive.host().wait(milliseconds(arguments.numbers[0]));
    return Json();
}

// Asks for the dialog first, so that a missing dialog and a missing button get different errors.
Outcome press(Drive& drive, const Arguments& arguments) {
    if (!drive.host().topDialog()) {
        return Failure{"there is no dialog"};
    }
    if (!drive.host().press(arguments.text)) {
        return Failure{fmt::format("the dialog has no button {}", arguments.text)};
    }
    return Json();
}

Outcome shoot(Drive& drive, const Arguments& arguments) {
    const auto failure = drive.host().screenshot(arguments.text);
    // What `screenshot` returns is true when it failed, the reverse of a Result.
    return failure ? Outcome(*failure) : Outcome(Json());
}

std::vector<Command> commands() {
    using enum Command::Takes;
    using In = const Arguments&;
    // A command without arguments takes Numbers with an empty usage, which demands exactly none:
    // "back 3" is refused. As Text it would be refused for having no text.
    return {
        {"wait", "MS", Numbers, "run the game for this long", wait},
        {"tap", "X Y", Numbers, "tap a point of the 480 x 320 screen",
         always([](Drive& drive, In in) { drive.host().tap(in.point(0)); })},
        {"swipe", "X1 Y1 X2 Y2", Numbers, "drag from one point to another",
         always([](Drive& drive, In in) { drive.host().swipe(in.point(0), in.point(2)); })},
        {"back", "", Numbers, "press the back key",
         always([](Drive& drive, In) { drive.host().pressKey(KeyEvent::Key::Back); })},
        {"type", "TEXT", Text, "type on the keyboard",
         always([](Drive& drive, In in) { drive.host().type(in.text); })},
        {"press", "LABEL", Text, "press a button of the topmost dialog", press},
        {"suspend", "", Numbers, "leave for another application", announcing(SystemEvent::Kind::Suspend)},
        {"resume", "", Numbers, "come back", announcing(SystemEvent::Kind::Resume)},
        {"open", "URL", Text, "hand an address to the game", always([](Drive& drive, In in) {
             drive.host().announce({SystemEvent::Kind::Open, in.text});
         })},
        {"away", "SECONDS", Numbers, "move the wall clock only",
         always([](Drive& drive, In in) { drive.host().moveClock(milliseconds(in.numbers[0] * 1000)); })},
        {"token", "TOKEN", Text, "deliver the push registration",
         always([](Drive& drive, In in) { drive.standIns().notifications().deliverToken(in.text); })},
        {"push", "TEXT", Text, "deliver a remote notification",
         always([](Drive& drive, In in) { drive.standIns().notifications().deliverPush(in.text); })},
        {"look", "", Numbers, "list what is on the screen", [](Drive& drive, In) { return drive.look(); }},
        {"log", "", Numbers, "list what was reported, played and opened",
         [](Drive& drive, In) { return drive.log(); }},
        {"stats", "", Numbers, "count what is alive", [](Drive& drive, In) { return drive.stats(); }},
        {"shot", "FILE", Text, "write the screen as a PNG", shoot},
    };
}

// Dropping the empty words lets several spaces count as one, and gives no words for an empty text.
std::vector<std::string> wordsOf(std::string_view text) {
    auto words = utils::split(text, " ");
    std::erase(words, "");
    return words;
}

std::optional<Arguments> readArguments(const Command& command, std::string_view text) {
    Arguments arguments{utf8::repaired(text)};
    if (command.takes == Command::Takes::Text) {
        return text.empty() ? std::nullopt : std::optional(arguments);
    }
    for (const std::string& word : wordsOf(text)) {
        // from_chars leaves the number alone when the value is out of range, as for "1e999", so it
        // must start as one that the check below refuses.
        double number = NAN;
        const char* end = word.data() + word.size();
        // A word must be used up to its end, so "12px" is refused. The comparison is negated
        // because NaN fails every comparison: asking for a number above the limit would let it
        // through.
        if (std::from_chars(word.data(), end, number).ptr != end || !(std::abs(number) <= LARGEST_NUMBER)) {
            return std::nullopt;
        }
        arguments.numbers.push_back(number);
    }
    // "X Y" has two words, so "tap 240" is refused. A change to the wording of a usage changes the
    // number of arguments.
    return arguments.numbers.size() == wordsOf(command.usage).size() ? std::optional(arguments)
                                                                     : std::nullopt;
}

std::string synopsis(const Command& command) {
    return fmt::format("{}{}{}", command.name, command.usage.empty() ? "" : " ", command.usage);
}

Outcome carryOut(Drive& drive, std::string_view line) {
    // On a blank line the search finds nothing and gives npos, which is cut to the size so that
    // the whole line goes.
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    // A line from a file with Windows line ends still has its carriage return, which would become
    // part of the name or the text.
    line.remove_suffix(line.ends_with('\r') ? 1 : 0);
    const std::string_view name = line.substr(0, line.find(' '));
    const auto all = commands();
    // Points into `all`, which must live until the command has run.
    const auto command = std::ranges::find(all, name, &Command::name);
    if (command == all.end()) {
        return Failure{fmt::format("there is no command \"{}\"", utf8::repaired(name))};
    }
    // Skips just one space, so "type  a" with two spaces types a space and an "a". For "back" the
    // place after the space would be 5 in a line of 4 characters, where substr throws, hence the
    // limit.
    const auto arguments = readArguments(*command, line.substr(std::min(name.size() + 1, line.size())));
    if (!arguments) {
        return Failure{"usage: " + synopsis(*command)};
    }
    return command->run(drive, *arguments);
}

} // namespace

Json runCommand(Drive& drive, std::string_view line) {
    const Outcome outcome = carryOut(drive, line);
    // Done after a failed command too.
    drive.host().runtime().collect();
    if (!outcome) {
        return Json::Object{{"ok", false}, {"error", outcome.failure().message}};
    }
    Json::Object answer{{"ok", true}};
    // The command's own members follow "ok". An empty Json adds none.
    std::ranges::copy(outcome->members(), std::back_inserter(answer));
    return answer;
}

std::string describeCommands() {
    std::string text;
    for (const Command& command : commands()) {
        // The synopsis is padded to 20 characters: "swipe X1 Y1 X2 Y2" has 17, so three spaces
        // follow it. One of 20 or more would run into its help text.
        text += fmt::format("  {:<20}{}\n", synopsis(command), command.help);
    }
    return text;
}

} // namespace vorbela
