#pragma once

#include "host/HostOptions.h"
#include "platform/core/Handle.h"
#include "platform/core/Result.h"
#include "platform/data/Sandbox.h"

#include <dirent.h>

namespace vorbela::host {

/// The folder in which a device keeps its files, locked against other hosts for as long as this lives.
class DataFolder {
public:
    /// Makes what is missing, the device's identifier included.
    static Result<DataFolder> open(const HostOptions& options);

    Sandbox sandbox() const;
    const std::string& deviceId() const { return deviceId_; }
    /// A line for the log about what the opening mended, if anything.
    const std::optional<std::string>& notice() const { return notice_; }

private:
    DataFolder() = default;

    /// The identifier on the first line of `file`, or a fresh one written there when the file holds none that
    /// a server would take. A file that cannot be read is left alone.
    Result<std::string> keepDeviceId(const std::filesystem::path& file);

    std::filesystem::path path_;
    Handle<DIR, closedir> lock_;
    std::string deviceId_;
    std::optional<std::string> notice_;
};

/// Other numbers at each call, from the machine.
std::uint64_t freshSeed();

} // namespace vorbela::host
