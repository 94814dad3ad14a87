#include "host/system/DataFolder.h"

#include "platform/core/Random.h"
#include "platform/data/Files.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <random>

namespace vorbela::host {
namespace {

namespace fs = std::filesystem;

constexpr const char* DOCUMENTS = "documents";
constexpr const char* TEMPORARY = "temporary";
constexpr const char* DEVICE_ID = "device-id";

/// The shape of the identifiers that `Random::uuid` makes: `x` a lower-case hexadecimal digit, `v` the
/// variant.
constexpr std::string_view DEVICE_ID_SHAPE = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";

bool isMadeHere(std::string_view id) {
    const auto fits = [](char shape, char given) {
        switch (shape) {
        case 'x': return (given >= '0' && given <= '9') || (given >= 'a' && given <= 'f');
        case 'v': return given == '8' || given == '9' || given == 'a' || given == 'b';
        default: return given == shape;
        }
    };
    return std::ranges::equal(DEVICE_ID_SHAPE, id, fits);
}

} // namespace

std::optional<std::string> DataFolder::keepDeviceId(const fs::path& file) {
    std::error_code error;
    const bool found = fs::exists(fs::symlink_status(file, error));
    if (const auto kept = readFile(file)) {
        std::string id = kept->substr(0, kept->find('\n'));
        if (isMadeHere(id)) {
            return id;
        }
    }
    // Not from the seed: two devices that play the same run must still differ to a server.
    std::string id = Random(freshSeed()).uuid();
    if (!writeFile(file, id + '\n')) {
        return std::nullopt;
    }
    // A server may refuse an id of any other shape at every start, and the player could not mend it. The
    // documents, which hold the coins and the progress, stay as they are.
    if (found) {
        notice_ =
            fmt::format("{}: not a device id that this game made; a fresh one replaces it", file.string());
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

    const auto id = options.deviceId ? options.deviceId : folder.keepDeviceId(folder.path_ / DEVICE_ID);
    if (!id) {
        return failure(fmt::format("its {} cannot be written", DEVICE_ID));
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
