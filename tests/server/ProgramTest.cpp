#include "platform/data/Files.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

#include <cstdio>

namespace vorbela::server {
namespace {

/// vorbela-server, started as a user would start it.
struct Program : testing::Test {
    /// Each of these runs stops at the start; one that does not is stopped.
    static constexpr auto RUN_AT_MOST = std::chrono::seconds(20);

    /// The exit status, with what the program said on its standard error in `said`.
    int run(const std::string& arguments) {
        const auto errors = folder.path() / "errors.txt";
        const std::string command = fmt::format(
            "timeout {} {} --data-dir {} --settings {} {} 2>{} >/dev/null", RUN_AT_MOST.count(),
            VORBELA_SERVER, folder.path().string(), settings.string(), arguments, errors.string());
        const int status = std::system(command.c_str());
        said = readFile(errors).value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempFolder folder;
    std::filesystem::path settings = folder.path() / "settings.toml";
    std::string said;
};

TEST_F(Program, NamesWhatStopsItInOneLine) {
    struct Case {
        const char* settings;
        const char* arguments;
        int status;
        const char* culprit;
    };
    const auto damagedDatabase = folder.path() / "server" / "server.db";
    for (const auto& [settingsText, arguments, status, culprit] : {
             Case{"[server]\nsigning_key = 'abc'", "", 2, "server.signing_key"},
             Case{"[server]\nsigning_key = 'k3yK3yk3yK3yk3yK3'", "", 2, "server.signing_key"},
             Case{"[server]\nsigning_key = 'k3yK3yk3y-3yk3yK'", "", 2, "server.signing_key"},
             Case{"", "--listen nowhere", 2, "nowhere"},
             Case{"", "--listen 300.1.2.3", 2, "300.1.2.3"},
             Case{"", "--port 0", 1, "server.db"},
         }) {
        SCOPED_TRACE(culprit);
        ASSERT_TRUE(writeFile(settings, settingsText));
        std::filesystem::create_directories(damagedDatabase.parent_path());
        ASSERT_TRUE(
            writeFile(damagedDatabase, std::string("SQLite format 3\0", 16) + std::string(8192, 'Z')));
        EXPECT_EQ(run(arguments), status);
        EXPECT_THAT(said, testing::HasSubstr(culprit));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_THAT(said, testing::Not(testing::HasSubstr("k3y")));
    }
}

} // namespace
} // namespace vorbela::server
