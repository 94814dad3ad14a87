#include "platform/data/Sandbox.h"

#include "platform/data/Files.h"

#include <algorithm>

namespace vorbela {

namespace fs = std::filesystem;

Sandbox::Sandbox(fs::path resources, fs::path documents, fs::path temporary)
    : resources_(std::move(resources)), documents_(std::move(documents)), temporary_(std::move(temporary)) {}

std::optional<fs::path> Sandbox::pathOf(const FileRef& file) const {
    const fs::path name(file.name);
    const bool climbs = std::ranges::any_of(name, [](const fs::path& step) { return step == ".."; });
    if (name.empty() || name.is_absolute() || climbs || file.name.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    switch (file.folder) {
    case Folder::Resources: return resources_ / name;
    case Folder::Documents: return documents_ / name;
    case Folder::Temporary: return temporary_ / name;
    }
    return std::nullopt;
}

std::optional<fs::path> Sandbox::writablePathOf(const FileRef& file) const {
    return file.folder == Folder::Resources ? std::nullopt : pathOf(file);
}

bool Sandbox::exists(const FileRef& file) const {
    std::error_code error;
    const auto path = pathOf(file);
    return path && fs::is_regular_file(*path, error);
}

std::optional<std::string> Sandbox::read(const FileRef& file) const {
    const auto path = pathOf(file);
    return path ? readFile(*path) : std::nullopt;
}

bool Sandbox::write(const FileRef& file, std::string_view content) const {
    const auto path = writablePathOf(file);
    return path && writeFile(*path, content);
}

bool Sandbox::move(const FileRef& source, const FileRef& target) const {
    const auto from = writablePathOf(source);
    const auto to = writablePathOf(target);
    return from && to && replaceFile(*from, *to);
}

bool Sandbox::remove(const FileRef& file) const {
    const auto path = writablePathOf(file);
    if (!path) {
        return false;
    }
    std::error_code error;
    fs::remove(*path, error);
    return !error;
}

} // namespace vorbela
