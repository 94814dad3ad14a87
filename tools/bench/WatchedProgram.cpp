/*
 * Starts a program with its standard output on a pipe and reads back the lines it prints as timed
 * marks. The constructor takes the start time and spawns the child, with the tap library preloaded
 * through its environment. Each read of a mark then blocks until a line comes or the pipe closes,
 * and the destructor stops the child by way of the same pipe.
 */
#include "WatchedProgram.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vorbela {
namespace {

// Resolved from the running executable, so the working directory plays no part.
std::filesystem::path besideUs(const std::string& path) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / path;
}

// The two settings at the front win over inherited ones of the same name.
std::vector<std::string> environment() {
    std::vector<std::string> variables{"LD_PRELOAD=" + besideUs("../bench/frame-tap.so").string(),
                                       "XDG_CONFIG_HOME=/nonexistent"};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
    }
    // Of two variables with one name the first counts, so these yield to the user's choice.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        variables.insert(variables.end(), {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    }
    return variables;
}

// The pointers borrow the strings' own buffers, so `words` must outlive them unchanged. The null
// at the end is how posix_spawn finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

WatchedProgram::WatchedProgram(const std::string& path, std::vector<std::string> arguments) {
    int ends[2] = {};
    // Close-on-exec keeps both ends out of the child, except for the copy that dup2 makes as its
    // standard output. When the pipe fails, `marks_` and `process_` stay empty: no mark ever comes
    // and the destructor has nothing to stop.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    marks_.reset(::fdopen(ends[0], "r"));
    arguments.insert(arguments.begin(), besideUs(path));
    std::vector<std::string> variables = environment();

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    start_ = std::chrono::floor<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    ::posix_spawn(&process_, arguments[0].c_str(), &actions, nullptr, pointersTo(arguments).data(),
                  pointersTo(variables).data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
}

WatchedProgram::~WatchedProgram() {
    if (process_ > 0) {
        ::kill(process_, SIGTERM);
        // Reading on to the end keeps the child from blocking on a full pipe while it shuts down;
        // only then is it reaped.
        while (nextMark()) {
        }
        ::waitpid(process_, nullptr, 0);
    }
}

std::optional<WatchedProgram::Mark> WatchedProgram::nextMark() {
    char label[16];
    long time = 0;
    long cpuTime = 0;
    if (!marks_ || std::fscanf(marks_.get(), "%15s %ld %ld", label, &time, &cpuTime) != 3) {
        return std::nullopt;
    }
    // The child prints its steady clock, which counts from the same origin as `start_`: 5000250
    // with a start of 5000000 gives 250. Its processor time already counts from its own start.
    return Mark{label, Duration(time) - start_, Duration(cpuTime)};
}

// What the kernel reports at a child's end would count this program's own memory too.
double WatchedProgram::peakMebibytes() const {
    // Ask while the program still runs: afterwards the entry is gone and the result is 0. A value
    // of 81920 kB gives 80.
    std::ifstream status(fmt::format("/proc/{}/status", process_));
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

} // namespace vorbela
