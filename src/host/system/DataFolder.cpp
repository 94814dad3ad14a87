#include "host/system/DataFolder.h"

#include "platform/core/Random.h"
#include "platform/data/Files.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <random>

namespace vorbela::host {
namespace {

namespace fs = std::filesystem;

constexpr const char* DOCUMENTS = "documents";
constexpr const char* TEMPORARY = "temporary";
constexpr const char* DEVICE_ID = "device-id";

std::optional<std::string> keptDeviceId(const fs::path& file) {
    if (const auto kept = readFile(file); kept && !kept->empty() && kept->front() != '\n') {
        return kept->substr(0, kept->find('\n'));
    }
    // Not from the seed: two devices that play the same run must still differ to a server.
    std::string id = Random(freshSeed()).uuid();
    return writeFile(file, id + '\n') ? std::optional(id) : std::nullopt;
}

} // namespace

Result<DataFolder> DataFolder::open(const HostOptions& options) {
    const auto failure = [&options](std::string_view reason) {
        return Failure{fmt::format("cannot use the data folder {}: {}", options.dataFolder.string(), reason)};
    };
    DataFolder folder;
    std::error_code error;
    folder.path_ = fs::absolute(options.dataFolder, error);
    for (const char* part : {DOCUMENTS, TEMPORARY}) {
        if (!error) {
            fs::create_directories(folder.path_ / part, error);
        }
    }
    if (error) {
        return failure(error.message());
    }

    folder.lock_.reset(::opendir(folder.path_.c_str()));
    // A file system that has no locks is no reason not to play.
    if (folder.lock_ && ::flock(::dirfd(folder.lock_.get()), LOCK_EX | LOCK_NB) != 0 &&
        errno == EWOULDBLOCK) {
        return failure("another running game holds it");
    }

    const auto id = options.deviceId ? options.deviceId : keptDeviceId(folder.path_ / DEVICE_ID);
    if (!id) {
        return failure("nothing can be written there");
    }
    folder.deviceId_ = *id;
    return folder;
}

Sandbox DataFolder::sandbox() const {
    return {installedResources(), path_ / DOCUMENTS, path_ / TEMPORARY};
}

std::uint64_t freshSeed() {
    std::random_device machine;
    return std::uniform_int_distribution<std::uint64_t>()(machine);
}

} // namespace vorbela::host
