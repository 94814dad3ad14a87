#pragma once

#include "server/Endpoints.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace vorbela::server {

/// The endpoints on a new database, spoken to as a game does but without a socket.
class ServerFixture : public testing::Test {
protected:
    static constexpr auto KEY = "k3yK3yk3yK3yk3yK";
    static constexpr auto QUESTIONS = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21";
    /// A version of which the demo players have no questions, so they open nothing.
    static constexpr int PRIVATE_VERSION = 7;
    static constexpr int SHIPPED_VERSION = 2;
    static constexpr Climb PERFECT{100'000, 240, 21, true};
    static constexpr Climb HOPELESS{};

    ServerFixture();

    /// Forgets everything, and starts again from the same moment.
    void reset(std::uint64_t seed);
    void wait(std::chrono::seconds span) { now_ += span.count(); }

    Json send(std::string_view endpoint, const std::string& body);
    Json sendSigned(std::string_view endpoint, const std::string& fields, const std::string& covered);

    Json player(const std::string& device, const std::string& moreFields = "");
    int idOf(const std::string& device, const std::string& moreFields = "");
    Json logIn(const std::string& device, const std::string& user, const std::string& password);
    Json create(int player, int dbVersion = PRIVATE_VERSION, const std::string& moreFields = "");
    Json accept(int player, const Json& challenge, int dbVersion = PRIVATE_VERSION);
    /// On the challenge's questions once it has some, unless others are given.
    Json end(int player, const Json& challenge, const Climb& climb, std::string questions = "");
    Json list(int player);
    /// The state of the challenge that changed last.
    std::string stateFor(int player);

    /// Every stored value, as one text.
    std::string stored() const;

private:
    std::optional<TempFolder> folder_;
    std::optional<Endpoints> endpoints_;
    Timestamp now_ = 0;
};

/// The message of a refusal. Empty for any other reply.
std::string refusalIn(const Json& reply);

} // namespace vorbela::server
