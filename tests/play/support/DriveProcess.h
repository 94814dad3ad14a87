#pragma once

#include "platform/data/Json.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorbela {

/// vorbela-drive in a process of its own, which a test can talk to line by line, or kill.
class DriveProcess {
public:
    /// Runs `prepare` in the child before the program starts, such as to limit what it may write.
    explicit DriveProcess(const std::vector<std::string>& arguments,
                          const std::function<void()>& prepare = {});
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    ~DriveProcess();

    /// Sends one command and reads its answer. Absent once the program has gone.
    std::optional<Json> run(const std::string& line);
    /// Sends a command and reads nothing back.
    void post(const std::string& line);
    /// Dies at once, as by a power cut.
    void kill();
    /// Ends the input and waits: the exit status, or 128 plus the signal that ended it.
    int finish();
    /// What the program wrote on its error stream, once it has gone.
    std::string errors() const;
    int pid() const { return pid_; }

private:
    int wait();

    int pid_ = -1;
    int input_ = -1;
    FILE* output_ = nullptr;
    std::filesystem::path errorFile_;
    std::optional<int> status_;
};

} // namespace vorbela
