#pragma once

#include "platform/core/Result.h"
#include "platform/device/Clock.h"
#include "server/Options.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vorbela::server {

/// The game server, answering HTTP on threads of its own for as long as this object lives.
/// It does nothing between requests: whatever depends on time is worked out when one arrives.
class LocalServer {
public:
    /// Listens by the time it returns. The clock must outlive the server.
    static Result<LocalServer> start(const Options& options, const Clock& clock);

    LocalServer(LocalServer&&) noexcept;
    LocalServer& operator=(LocalServer&&) noexcept;
    ~LocalServer();

    /// Such as "http://127.0.0.1:41873".
    const std::string& baseUrl() const;
    const std::string& signingKey() const;
    /// Where the key is kept. Absent when the options gave one.
    const std::optional<std::filesystem::path>& signingKeyFile() const;
    /// What the start mended, for the user to be told in one line.
    const std::optional<std::string>& notice() const;

private:
    struct Running;

    explicit LocalServer(std::unique_ptr<Running> running);

    std::unique_ptr<Running> running_;
};

} // namespace vorbela::server
