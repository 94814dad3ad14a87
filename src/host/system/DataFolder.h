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

private:
    DataFolder() = default;

    std::filesystem::path path_;
    Handle<DIR, closedir> lock_;
    std::string deviceId_;
};

/// Other numbers at each call, from the machine.
std::uint64_t freshSeed();

} // namespace vorbela::host
