#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vorbela {

/// The whole of a regular file, or as much of its start as `limit` allows.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::size_t limit = std::numeric_limits<std::size_t>::max());

/// The whole of a file that the user names, read to its end as it comes: a pipe or a device as well as a
/// regular file. Refused when it cannot be read, or when it holds more than `limit` bytes.
Result<std::string> readNamedFile(const std::filesystem::path& path, std::size_t limit);

/// The one rule for each file that a program keeps in its data folder: the file may be missing, to be made,
/// or be a regular file, there or where its links lead. Absent when it may serve; otherwise why it cannot, in
/// a few words: a link to something that is not there, such as a file on a disk that is not mounted yet (what
/// were made through it would be lost from sight), or a folder, a device, a pipe or a socket, directly or
/// through a link. What cannot serve is neither opened nor changed.
std::optional<std::string> dataFileProblem(const std::filesystem::path& path);
/// The same rule, as the refusal that names the file: "cannot open FILE: why".
std::optional<Failure> dataFileRefusal(const std::filesystem::path& path);

/// What tells one file from another on this machine, whatever its name, for as long as it exists.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

/// Absent when there is nothing at `path`.
std::optional<FileIdentity> identityOf(const std::filesystem::path& path);

/// Replaces a file in one durable step: whatever happens, it holds either its old or its new content.
/// Only the user can read the new file. A link to a regular file is written where it leads; a file that
/// `dataFileProblem` refuses is not written.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view content);

/// Makes a folder, and those missing above it, each open to the user alone. A folder that exists keeps its
/// mode.
[[nodiscard]] bool makePrivateFolders(const std::filesystem::path& path, std::error_code& error);

/// Puts `source` in the place of `target`, on the same file system, in one durable step.
[[nodiscard]] bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& target);

/// The resource folder that belongs to the running program, whatever the working folder.
std::filesystem::path installedResources();

/// Where the user's programs keep their data, and their settings.
std::filesystem::path userDataFolder();
std::filesystem::path userConfigFolder();

} // namespace vorbela
