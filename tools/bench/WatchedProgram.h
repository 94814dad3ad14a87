#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Time.h"

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace vorbela {

/// One of our programs, running in its window until this object goes. With no display, its window is off
/// screen and its sound device a dummy.
class WatchedProgram {
public:
    /// What the program has told, with the time and the processor time since its start.
    struct Mark {
        std::string label;
        Duration time;
        Duration cpuTime;
    };

    /// `path` is from the folder of the running program.
    explicit WatchedProgram(const std::string& path, std::vector<std::string> arguments = {});
    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;
    ~WatchedProgram();

    /// Waits for the next one. Absent when the program has ended.
    std::optional<Mark> nextMark();
    double peakMebibytes() const;

private:
    pid_t process_ = 0;
    Handle<std::FILE, std::fclose> marks_;
    Duration start_{};
};

} // namespace vorbela
