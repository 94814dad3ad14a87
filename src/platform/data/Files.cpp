#include "platform/data/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace vorbela {
namespace {

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    std::optional<std::string> read(std::size_t limit) const {
        struct stat status {};
        if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
            return std::nullopt;
        }
        std::string content(std::min(static_cast<std::size_t>(status.st_size), limit), '\0');
        return transfer(::read, content.data(), content.size()) ? std::optional(std::move(content))
                                                                : std::nullopt;
    }

    /// Reads until the end, however the bytes come. A pipe that nobody writes to yet ends at once.
    Result<std::string> readAll(std::size_t limit) const {
        if (descriptor_ < 0 || ::fcntl(descriptor_, F_SETFL, 0) != 0) {
            return Failure{"the file cannot be read"};
        }
        std::string content;
        constexpr std::size_t STEP = 64 * 1024;
        while (content.size() <= limit) {
            const std::size_t done = content.size();
            content.resize(done + std::min(STEP, limit + 1 - done));
            const ssize_t count = ::read(descriptor_, content.data() + done, content.size() - done);
            content.resize(done + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
            if (count == 0) {
                return content;
            }
            if (count < 0 && errno != EINTR) {
                return Failure{"the file cannot be read"};
            }
        }
        return Failure{fmt::format("the file holds more than {} bytes", limit)};
    }

    bool write(std::string_view content) const {
        return descriptor_ >= 0 && transfer(::write, content.data(), content.size());
    }

    bool sync() const { return ::fsync(descriptor_) == 0; }

private:
    bool transfer(auto step, auto* bytes, std::size_t size) const {
        for (std::size_t done = 0; done < size;) {
            const ssize_t count = step(descriptor_, bytes + done, size - done);
            if (count > 0) {
                done += static_cast<std::size_t>(count);
            } else if (count == 0 || errno != EINTR) {
                return false;
            }
        }
        return true;
    }

    int descriptor_;
};

std::filesystem::path userFolder(const char* variable, const char* belowHome) {
    if (const char* folder = std::getenv(variable); folder && *folder) {
        return folder;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / belowHome;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t limit) {
    return OpenFile(path, O_RDONLY).read(limit);
}

Result<std::string> readNamedFile(const std::filesystem::path& path, std::size_t limit) {
    return OpenFile(path, O_RDONLY).readAll(limit);
}

std::optional<std::string> dataFileProblem(const std::filesystem::path& path) {
    struct stat status {};
    // Nothing there, or a folder on the way that may not be searched, which the opening then names.
    if (::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    std::string what = "it is";
    if (S_ISLNK(status.st_mode)) {
        std::error_code ignored;
        const std::string target = std::filesystem::read_symlink(path, ignored).string();
        if (::stat(path.c_str(), &status) != 0) {
            if (errno == ELOOP) {
                return fmt::format("it is a link to {}, which leads round in a loop", target);
            }
            if (errno == ENOENT || errno == ENOTDIR) {
                return fmt::format("it is a link to {}, where there is nothing", target);
            }
            return std::nullopt;
        }
        what = fmt::format("it is a link to {}, which is", target);
    }
    if (S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    const char* kind = S_ISDIR(status.st_mode)                              ? "a folder"
                       : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "a device"
                       : S_ISFIFO(status.st_mode)                           ? "a pipe"
                       : S_ISSOCK(status.st_mode)                           ? "a socket"
                                                                            : "something else";
    return fmt::format("{} {}, not a file", what, kind);
}

std::optional<Failure> dataFileRefusal(const std::filesystem::path& path) {
    const auto reason = dataFileProblem(path);
    return reason ? std::optional(Failure{fmt::format("cannot open {}: {}", path.string(), *reason)})
                  : std::nullopt;
}

std::optional<FileIdentity> identityOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

bool writeFile(const std::filesystem::path& path, std::string_view content) {
    if (dataFileProblem(path)) {
        return false;
    }
    std::filesystem::path target = path;
    // The new content takes the place of the file where the link leads, and the link stays.
    if (std::error_code error; std::filesystem::is_symlink(path, error)) {
        target = std::filesystem::canonical(path, error);
        if (error) {
            return false;
        }
    }
    const std::filesystem::path draft = target.string() + ".part";
    // Always a new file: what an interrupted write left there, a link perhaps, is no way to anything else.
    ::unlink(draft.c_str());
    if (OpenFile(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW).write(content) &&
        replaceFile(draft, target)) {
        return true;
    }
    ::unlink(draft.c_str());
    return false;
}

bool makePrivateFolders(const std::filesystem::path& path, std::error_code& error) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        error =
            S_ISDIR(status.st_mode) ? std::error_code() : std::make_error_code(std::errc::not_a_directory);
        return !error;
    }
    const std::filesystem::path parent = path.parent_path();
    if (!parent.empty() && parent != path && !makePrivateFolders(parent, error)) {
        return false;
    }
    // Another program may have made it meanwhile.
    if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    error.clear();
    return true;
}

bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    if (!OpenFile(source, O_RDONLY).sync() || ::rename(source.c_str(), target.c_str()) != 0) {
        return false;
    }
    OpenFile(target.parent_path(), O_RDONLY | O_DIRECTORY).sync();
    return true;
}

std::filesystem::path installedResources() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() /
           "share/vorbela";
}

std::filesystem::path userDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path userConfigFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace vorbela
