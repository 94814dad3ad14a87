/*
 * Makes a uniquely named folder under the system's temporary one and deletes it, contents
 * included, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace vorbela {

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder() {
        // `mkdtemp` writes the real name over the six X, so the pattern must be a writable string.
        std::string pattern = std::filesystem::temp_directory_path() / "vorbela-XXXXXX";
        path_ = ::mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace vorbela
