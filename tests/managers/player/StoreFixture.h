#pragma once

#include "managers/player/PersistentDataManager.h"
#include "support/FakeHost.h"

#include <fmt/core.h>

namespace vorbela {

/// A data store after its first launch, and a way into its file from behind.
struct StoreFixture : testing::Test, FakeHost {
    StoreFixture() { restart(); }

    void restart() { EXPECT_FALSE(data.emplace(runtime, device).init()); }

    Database file() const {
        return std::move(*Database::open(documents.path() / "data.db", Database::Mode::ReadWrite));
    }

    /// From now on a statement such as "UPDATE ON QB_USER" fails.
    void sabotage(std::string_view statement) const {
        ASSERT_TRUE(file().run(fmt::format(
            "CREATE TRIGGER sabotage BEFORE {} BEGIN SELECT RAISE(ABORT, 'no room'); END", statement)));
    }
    void repair() const { ASSERT_TRUE(file().run("DROP TRIGGER sabotage")); }

    std::optional<PersistentDataManager> data;
    Scope scope{runtime};
};

} // namespace vorbela
