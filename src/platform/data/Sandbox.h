#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorbela {

enum class Folder { Resources, Documents, Temporary };

/// A file by its place in the sandbox.
struct FileRef {
    std::string name;
    Folder folder = Folder::Resources;

    bool operator==(const FileRef&) const = default;
};

/// The three folders that an application may touch. No name can lead out of them, and resources are
/// read-only.
class Sandbox {
public:
    Sandbox(std::filesystem::path resources, std::filesystem::path documents,
            std::filesystem::path temporary);

    /// Absent for a name that is empty or absolute, or has a ".." step.
    std::optional<std::filesystem::path> pathOf(const FileRef& file) const;
    /// As `pathOf`, and absent for a resource.
    std::optional<std::filesystem::path> writablePathOf(const FileRef& file) const;

    bool exists(const FileRef& file) const;
    std::optional<std::string> read(const FileRef& file) const;
    /// Atomic, as `writeFile` is.
    [[nodiscard]] bool write(const FileRef& file, std::string_view content) const;
    /// Atomic, as `replaceFile` is.
    [[nodiscard]] bool move(const FileRef& source, const FileRef& target) const;
    /// True when the file is not there afterwards.
    bool remove(const FileRef& file) const;

private:
    std::filesystem::path resources_;
    std::filesystem::path documents_;
    std::filesystem::path temporary_;
};

} // namespace vorbela
