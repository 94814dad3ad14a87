#include "host/system/DataFolder.h"

#include "platform/core/Random.h"
#include "platform/data/Encoding.h"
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

} // namespace

Result<std::string> DataFolder::keepDeviceId(const fs::path& file) {
    if (const auto reason = dataFileProblem(file)) {
        return Failure{fmt::format("its {} cannot serve: {}", DEVICE_ID, *reason)};
    }
    std::error_code error;
    const bool found = fs::exists(fs::symlink_status(file, error));
    if (found) {
        // Enough for the longest id that a server takes and the end of its line, however large the file.
        const auto start = readFile(file, MAX_FORM_TEXT_BYTES + 2);
        if (!start) {
            // A fresh id would part the player from all that the server keeps for him.
            return Failure{fmt::format("its {} cannot be read", DEVICE_ID)};
        }
        std::string id = start->substr(0, start->find('\n'));
        if (id.ends_with('\r')) {
            id.pop_back();
        }
        // Whatever a server takes is the player's identity there, in whatever shape an older game made it.
        if (isFormText(id)) {
            return id;
        }
    }
    // Not from the seed: two devices that play the same run must still differ to a server.
    std::string id = Random(freshSeed()).uuid();
    if (!writeFile(file, id + '\n')) {
        return Failure{fmt::format("its {} cannot be written", DEVICE_ID)};
    }
    // The documents, which hold the coins and the progress, stay as they are.
    if (found) {
        notice_ =
            fmt::format("{}: not a device id that a server takes; a fresh one replaces it", file.string());
    }
    return id;
}

Result<DataFolder> DataFolder::open(const HostOptions& options) {
    const auto failure = [&options](std::string_view reason) {
        return Failure{fmt::format("cannot use the data folder {}: {}", options.dataFolder.string(), reason)};
    };
    DataFolder folder;
    std::error_code error;
    folder.path_ = fs::absolute(options.dataFolder, error);
    // What the player owns is no one else's business, nor are the names of the files that hold it.
    for (const char* part : {DOCUMENTS, TEMPORARY}) {
        if (error || !makePrivateFolders(folder.path_ / part, error)) {
            return failure(error.message());
        }
    }

    folder.lock_.reset(::opendir(folder.path_.c_str()));
    // A file system that has no locks is no reason not to play.
    if (folder.lock_ && ::flock(::dirfd(folder.lock_.get()), LOCK_EX | LOCK_NB) != 0 &&
        errno == EWOULDBLOCK) {
        return failure("another running game holds it");
    }

    const Result<std::string> id =
        options.deviceId ? Result(*options.deviceId) : folder.keepDeviceId(folder.path_ / DEVICE_ID);
    if (!id) {
        return failure(id.failure().message);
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
